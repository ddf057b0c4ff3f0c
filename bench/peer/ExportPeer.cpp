// The smallest program writing what `VEX players export` writes: reads
// PLAYER.DAT whole and prints every record as JSON or CSV, byte for byte
// the command's output, through the format's description and nothing of
// the command line. The peer of the command line's benchmark.
//   export-peer json|csv PLAYER.DAT > out
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/players/PlayerFormat.h"
#include "text/Cp437.h"
#include "text/Utf8Encode.h"

namespace {

// Turns each CP437 byte into its Unicode character and appends that as UTF-8: byte 0x82, an e with
// acute accent, becomes C3 A9. The cast keeps bytes from 0x80 up from going negative where char is
// signed.
std::string Utf8(const std::string& cp437) {
    std::string out;
    for (const char b : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(b)));
    return out;
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // A quote or a backslash gets a backslash in front.
            out += c;
        } else if (static_cast<uint8_t>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string CsvCell(const std::string& text) {
    // Text without a comma, quote or line break goes out bare.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    // Quotes inside are doubled: say "hi" becomes "say ""hi""".
    for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// A field's value: a number, a text or a word, as JSON writes it; CSV
// writes texts bare and true and false as yes and no.
struct Value {
    std::string text;
    // Also lets the CSV branch of main tell a toggle's true from a text that happens to read
    // "true".
    bool quoted = false;
};

Value ValueOf(const RecordField& field, std::span<const uint8_t> record) {
    switch (field.kind) {
        case FieldKind::Text:
            return {Utf8(TextIn(record, field.text)), true};
        case FieldKind::Toggle: {
            const bool yes = ToggleIsYes(record, field);
            // A toggle without words of its own becomes a bare true or false; one with words gives
            // the second for yes and the first for no.
            if (field.words[0].empty()) return {yes ? "true" : "false", false};
            return {std::string(field.words[yes ? 1 : 0]), true};
        }
        case FieldKind::Number:
        case FieldKind::Cycle:
            break;
    }
    // Numbers and cycles both end here, so a cycle is exported as its stored number.
    return {std::to_string(NumberIn(record, field.number)), false};
}

// The export's order: a field whose bound is another's comes behind it.
std::vector<const RecordField*> Order() {
    std::vector<const RecordField*> order;
    for (const RecordField& field : kPlayerFormat.fields) order.push_back(&field);
    for (size_t i = 0; i < order.size(); ++i) {
        if (!order[i]->HasHighFrom()) continue;
        // Searches behind field i alone, as a bound that already stands ahead needs no move.
        for (size_t j = i + 1; j < order.size(); ++j) {
            if (order[j]->kind != FieldKind::Number || order[j]->number.offset != order[i]->highFrom.offset) continue;
            // Brings field j to place i and shifts those between back by one: with A bounded by C,
            // the order A B C D becomes C A B D. The next round meets A again and finds its bound
            // no longer behind it.
            std::rotate(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j),
                        order.begin() + static_cast<std::ptrdiff_t>(j) + 1);
            break;
        }
    }
    return order;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    // Any first argument other than "csv" gives JSON.
    const bool csv = std::string(argv[1]) == "csv";
    std::ifstream in(argv[2], std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    const size_t size = kPlayerFormat.recordSize;
    const std::vector<const RecordField*> fields = Order();
    std::string out;
    if (csv) {
        out += "record,position,deleted";
        for (const RecordField* field : fields) out += "," + CsvCell(std::string(field->name));
        out += ",raw\r\n";
    }
    int position = 0;
    static constexpr char kDigits[] = "0123456789abcdef";
    // Stops at the last whole record: with records of 100 bytes, a file of 250 gives two and the
    // last 50 bytes are passed over.
    for (size_t i = 0; i * size + size <= file.size(); ++i) {
        const std::span<const uint8_t> record(file.data() + i * size, size);
        const bool deleted = IsDeleted(kPlayerFormat, record);
        // Counts from 0 and skips deleted records, while the record number counts them all from 1.
        // Three records with the second deleted get positions 0, none and 1.
        const std::string where = deleted ? "" : std::to_string(position++);
        std::string raw;
        for (const uint8_t b : record) {
            // High half first: byte 0xA7 becomes "a7".
            raw += kDigits[b >> 4];
            raw += kDigits[b & 15];
        }
        if (csv) {
            out += std::to_string(i + 1) + "," + where + "," + (deleted ? "yes" : "no");
            for (const RecordField* field : fields) {
                const Value value = ValueOf(*field, record);
                // Bare true and false turn into yes and no here; everything else passes through
                // CsvCell.
                out += "," + (value.text == "true" && !value.quoted    ? "yes"
                              : value.text == "false" && !value.quoted ? "no"
                                                                       : CsvCell(value.text));
            }
            out += "," + raw + "\r\n";
        } else {
            // The separator goes before a record, so none trails the last. The test is on i, since
            // out is also empty after being written away below.
            out += (i == 0 ? "[\n" : ",\n");
            out += "  {\n    \"record\": " + std::to_string(i + 1) +
                   ",\n    \"position\": " + (deleted ? "null" : where) +
                   ",\n    \"deleted\": " + (deleted ? "true" : "false") + ",\n";
            for (const RecordField* field : fields) {
                const Value value = ValueOf(*field, record);
                // A comma can follow every field because "raw" always comes last.
                out += "    " + JsonString(std::string(field->name)) + ": " +
                       (value.quoted ? JsonString(value.text) : value.text) + ",\n";
            }
            out += "    \"raw\": \"" + raw + "\"\n  }";
        }
        // Written away once past 65536 bytes, so the text of a long file does not pile up in
        // memory.
        if (out.size() > (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    // With no whole record the loop never wrote the opening bracket, so both brackets are written
    // here.
    if (!csv) out += file.size() < size ? "[]\n" : "\n]\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Flushing here lets a failure to write what stdio still holds show in the exit code.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
