#include "formats/menus/MenuSaver.h"

#include <algorithm>

#include "formats/menus/MenuLoader.h"
#include "text/AnsiColours.h"
#include "text/ColourCodes.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kCsi = "\x1B[";

// What the estimate adds for a colour change in each format.
constexpr int kColourCodeCost = 3;
constexpr int kSgrCost = 14;

void AppendCsi(std::string& out, std::string_view rest) {
    out += kCsi;
    out += rest;
}

// The colour in force, written again between an "@" and a "#".
void AppendCharacter(std::string& out, uint8_t character, std::string_view colourAgain) {
    if (character == kLiteralBackquote) {
        out += "``";
        return;
    }
    if (character == '#' && !out.empty() && out.back() == '@') out += colourAgain;
    out += character == static_cast<uint8_t>(kEndOfFile) ? ' ' : static_cast<char>(character);
}

// ";3c" for a foreground, ";4c" for a background: c in ANSI's colour order.
void AppendSgrColour(std::string& out, char kind, int pcColour) {
    out += ';';
    out += kind;
    out += static_cast<char>('0' + AnsiColourOfPc(pcColour));
}

// The whole sequence for an attribute, also for black on black.
std::string SgrSequence(uint8_t attribute) {
    std::string sequence = std::string(kCsi) + "0";
    if (attribute & 0x80) sequence += ";5";
    if ((attribute & 0x0F) > 7) sequence += ";1";
    AppendSgrColour(sequence, '3', attribute & 0x07);
    AppendSgrColour(sequence, '4', (attribute >> 4) & 0x07);
    return sequence + "m";
}

}  // namespace

std::string SgrSequenceFor(uint8_t attribute, uint8_t previous) {
    return attribute == previous ? std::string() : SgrSequence(attribute);
}

std::string ColourCodeFor(uint8_t attribute, uint8_t previous) {
    const int foreground = attribute & 0x0F;
    if (attribute == previous || foreground == 0) return {};
    return {static_cast<char>(kBackquote), ColourCodeSelector(foreground)};
}

int ClampedLastLine(int lastLine) { return std::clamp(lastLine, 0, kCanvasLines); }

std::string ColourCodeBody(const MenuCanvas& canvas, int lastLine) {
    std::string out = "`2`c";
    for (int line = 1; line <= ClampedLastLine(lastLine); ++line) {
        uint8_t previous = 0;
        int outputCount = 0;
        std::string code = "`.";
        out += code;
        // Column 80 is left out: a full line would wrap before its line end.
        for (int column = 1; column < kCanvasColumns; ++column) {
            const CanvasCell& cell = canvas.At(column, line);
            ++outputCount;
            if (cell.Attribute != previous) {
                const std::string change = ColourCodeFor(cell.Attribute, previous);
                if (!change.empty()) code = change;
                out += change;
                outputCount += kColourCodeCost;
            }
            previous = cell.Attribute;
            AppendCharacter(out, cell.Character, code);
            if (outputCount > kOutputCountLimit) {
                AppendCsi(out, "s");
                out += kLineEnd;
                AppendCsi(out, "u");
                outputCount = 0;
            }
        }
        out += kLineEnd;
    }
    return out;
}

std::string AnsiBody(const MenuCanvas& canvas, int lastLine) {
    std::string out;
    AppendCsi(out, "40m");
    AppendCsi(out, "2J");
    int outputCount = 0;
    for (int line = 1; line <= ClampedLastLine(lastLine); ++line) {
        uint8_t previous = 0;
        for (int column = 1; column <= kCanvasColumns; ++column) {
            const CanvasCell& cell = canvas.At(column, line);
            ++outputCount;
            // Each line starts with its whole colour, black on black too.
            if (column == 1)
                out += SgrSequence(cell.Attribute);
            else
                out += SgrSequenceFor(cell.Attribute, previous);
            if (cell.Attribute != previous || column == 1) outputCount += kSgrCost;
            previous = cell.Attribute;
            AppendCharacter(out, cell.Character, SgrSequence(cell.Attribute));
            // Never right behind column 80: a DOS display has wrapped there
            // already, a terminal only when the next character comes, and
            // one line up would then be a different line on each.
            if (outputCount > kOutputCountLimit && column < kCanvasColumns) {
                // A line end, one line up and across brings the display back
                // behind the last character; then its colour again.
                AppendCsi(out, "0m");
                out += kLineEnd;
                AppendCsi(out, "A");
                AppendCsi(out, std::to_string(column) + "C");
                out += SgrSequence(cell.Attribute);
                outputCount = 0;
            }
        }
    }
    return out;
}

std::string SectionBody(SaveFormat format, const MenuCanvas& canvas, int lastLine) {
    return format == SaveFormat::Ansi ? AnsiBody(canvas, lastLine) : ColourCodeBody(canvas, lastLine);
}

namespace {

// The bare "@#" lines that end the text, the old trailer among them.
std::string_view WithoutBareMarksAtEnd(std::string_view text) {
    for (;;) {
        size_t end = text.size();
        while (end > 0 && (text[end - 1] == '\r' || text[end - 1] == '\n')) --end;
        if (end < kHeaderMark.size() || text.substr(end - kHeaderMark.size(), kHeaderMark.size()) != kHeaderMark)
            return text;
        const size_t start = end - kHeaderMark.size();
        if (start > 0 && text[start - 1] != '\r' && text[start - 1] != '\n') return text;
        text = text.substr(0, start);
    }
}

// The file is built where it is written from, in one go.
void Append(std::vector<uint8_t>& out, std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    out.insert(out.end(), bytes, bytes + text.size());
}

void AppendLines(std::vector<uint8_t>& out, std::string_view lines) {
    Append(out, lines);
    if (!lines.empty() && lines.back() != '\r' && lines.back() != '\n') Append(out, kLineEnd);
}

}  // namespace

std::vector<uint8_t> RewrittenMenuBytes(std::string_view file, const MenuFileIndex& index, std::string_view name,
                                        int occurrence, std::string_view body) {
    const std::string_view text = file.substr(0, index.Readable);
    const MenuSection* section = FindSection(index, name, occurrence);
    const size_t cut = section ? section->Header : text.size();
    const size_t resume = section ? section->End : text.size();
    std::vector<uint8_t> out;
    out.reserve(text.size() + body.size() + 64);
    // Only a section that comes new goes behind the old trailer's place.
    AppendLines(out, section ? text.substr(0, cut) : WithoutBareMarksAtEnd(text));
    Append(out, kHeaderMark);
    Append(out, section ? section->Name : name);
    Append(out, kLineEnd);
    Append(out, body);
    Append(out, kLineEnd);
    AppendLines(out, WithoutBareMarksAtEnd(text.substr(resume)));
    Append(out, kTrailerLine);
    return out;
}

std::string RewrittenMenuFile(std::string_view file, std::string_view name, SaveFormat format, const MenuCanvas& canvas,
                              int lastLine, int occurrence) {
    const std::vector<uint8_t> bytes =
        RewrittenMenuBytes(file, IndexMenuFile(file), name, occurrence, SectionBody(format, canvas, lastLine));
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
