#include "formats/menus/MenuSaver.h"

#include <algorithm>

#include "console/core/AnsiColours.h"
#include "console/core/ColourCodes.h"
#include "formats/menus/MenuFileText.h"
#include "formats/menus/MenuLoader.h"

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

void AppendCharacter(std::string& out, uint8_t character) {
    if (character == kLiteralBackquote)
        out += "``";
    else
        out += static_cast<char>(character);
}

// ";3c" for a foreground, ";4c" for a background: c in ANSI's colour order.
void AppendSgrColour(std::string& out, char kind, int pcColour) {
    out += ';';
    out += kind;
    out += static_cast<char>('0' + AnsiColourOfPc(pcColour));
}

}  // namespace

std::string SgrSequenceFor(uint8_t attribute, uint8_t previous) {
    if (attribute == previous) return {};
    std::string sequence = std::string(kCsi) + "0";
    if (attribute & 0x80) sequence += ";5";
    if ((attribute & 0x0F) > 7) sequence += ";1";
    AppendSgrColour(sequence, '3', attribute & 0x07);
    AppendSgrColour(sequence, '4', (attribute >> 4) & 0x07);
    return sequence + "m";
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
        out += "`.";
        // Column 80 is left out: a full line would wrap before its line end.
        for (int column = 1; column < kCanvasColumns; ++column) {
            const CanvasCell& cell = canvas.At(column, line);
            ++outputCount;
            if (cell.Attribute != previous) {
                out += ColourCodeFor(cell.Attribute, previous);
                outputCount += kColourCodeCost;
            }
            previous = cell.Attribute;
            AppendCharacter(out, cell.Character);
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
            if (cell.Attribute != previous || column == 1) {
                out += SgrSequenceFor(cell.Attribute, previous);
                outputCount += kSgrCost;
            }
            previous = cell.Attribute;
            AppendCharacter(out, cell.Character);
            if (outputCount > kOutputCountLimit) {
                // A line end, one line up and across brings the display back
                // behind the last character; then its colour again.
                AppendCsi(out, "0m");
                out += kLineEnd;
                AppendCsi(out, "A");
                if (column < kCanvasColumns) AppendCsi(out, std::to_string(column) + "C");
                out += SgrSequenceFor(cell.Attribute, 0);
                outputCount = 0;
            }
        }
    }
    return out;
}

std::string RewrittenMenuFile(std::string_view file, std::string_view name, SaveFormat format, const MenuCanvas& canvas,
                              int lastLine) {
    const std::string header = HeaderFor(name);
    std::string out;
    out.reserve(file.size() + 16384);
    bool copying = true;
    for (const MenuFileLine& line : MenuFileLines(file)) {
        if (line.Text == header)
            copying = false;
        else if (IsHeader(line.Text))
            copying = true;
        if (!copying || line.Text == kHeaderMark) continue;
        out += line.Text;
        out += line.End.empty() ? kLineEnd : line.End;
    }
    out += header;
    out += kLineEnd;
    out += format == SaveFormat::Ansi ? AnsiBody(canvas, lastLine) : ColourCodeBody(canvas, lastLine);
    out += kLineEnd;
    out += kTrailerLine;
    return out;
}
