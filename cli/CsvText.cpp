/*
 * Turns rows into CSV text and back through libcsv, whose functions are looked up at run time and
 * reached through Csv(). Reading is driven by callbacks: the parser hands over fields and row
 * ends, which gather in a Collected until the whole text is taken. Writing needs the library only
 * for a field that must be quoted.
 */
#include "cli/CsvText.h"

#include <csv.h>

#include <memory>
#include <string>

#include "cli/CommandError.h"
#include "files/LateLibrary.h"

namespace {

// libcsv is loaded for the first CSV: every start of the editor, which
// never needs it, maps one shared library fewer.
struct CsvCalls {
    decltype(&csv_init) init = nullptr;
    decltype(&csv_set_space_func) setSpaceFunc = nullptr;
    decltype(&csv_parse) parse = nullptr;
    decltype(&csv_fini) fini = nullptr;
    decltype(&csv_free) free = nullptr;
    decltype(&csv_error) error = nullptr;
    decltype(&csv_strerror) strerror = nullptr;
    decltype(&csv_write) write = nullptr;
};

const CsvCalls& Csv() {
    // The major number comes from the header compiled against, so the library loaded has the
    // interface these pointer types describe.
    static const std::string name = "libcsv.so." + std::to_string(CSV_MAJOR);
    static const CsvCalls calls = [] {
        CsvCalls found;
        if (void* library = OpenLateLibrary(name)) {
            FindCall(library, found.init, "csv_init");
            FindCall(library, found.setSpaceFunc, "csv_set_space_func");
            FindCall(library, found.parse, "csv_parse");
            FindCall(library, found.fini, "csv_fini");
            FindCall(library, found.free, "csv_free");
            FindCall(library, found.error, "csv_error");
            FindCall(library, found.strerror, "csv_strerror");
            FindCall(library, found.write, "csv_write");
        }
        return found;
    }();
    // Tested on each call: the load is tried once, and after a failed one every later call throws
    // as well.
    const bool whole = calls.init && calls.setSpaceFunc && calls.parse && calls.fini && calls.free && calls.error &&
                       calls.strerror && calls.write;
    if (!whole) throw CommandError(name + " cannot be loaded, which reads and writes CSV");
    return calls;
}

bool NeedsQuotes(std::string_view field) { return field.find_first_of(",\"\r\n") != std::string_view::npos; }

struct Collected {
    std::vector<CsvRow> rows;
    CsvRow row;
};

void TakeField(void* data, size_t size, void* to) {
    static_cast<Collected*>(to)->row.emplace_back(static_cast<const char*>(data), size);
}

void TakeRow(int, void* to) {
    auto* collected = static_cast<Collected*>(to);
    collected->rows.push_back(std::move(collected->row));
    // A moved-from vector has no promised content; clearing it makes the next row start empty.
    collected->row.clear();
}

// Blanks are text, not padding.
int NoSpace(unsigned char) { return 0; }

struct ParserFree {
    void operator()(csv_parser* p) const {
        // Csv() cannot throw here, since CsvRows has called it with success before a parser
        // exists.
        Csv().free(p);
        delete p;
    }
};

int LineOf(std::string_view text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

}  // namespace

std::string CsvLine(const CsvRow& row) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) line += ',';
        if (!NeedsQuotes(row[i])) {
            line += row[i];
            continue;
        }
        // Room for the worst case, each character a doubled quote, plus the two outer ones: a"b
        // gets 8 bytes, and write returns the 6 that "a""b" fills.
        std::string quoted(row[i].size() * 2 + 2, '\0');
        quoted.resize(Csv().write(quoted.data(), quoted.size(), row[i].data(), row[i].size()));
        line += quoted;
    }
    return line + "\r\n";
}

std::vector<CsvRow> CsvRows(std::string_view text) {
    const CsvCalls& csv = Csv();
    std::unique_ptr<csv_parser, ParserFree> parser(new csv_parser);
    // Strict parsing refuses misplaced quotes, and the second flag refuses a quoted field still
    // open at the end of the text.
    if (csv.init(parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0) throw CommandError("out of memory reading CSV");
    csv.setSpaceFunc(parser.get(), NoSpace);
    Collected collected;
    const size_t taken = csv.parse(parser.get(), text.data(), text.size(), TakeField, TakeRow, &collected);
    // fini also delivers a last row that has no line break, so it must run before the rows are
    // used. It is skipped when parse stopped early, and taken then points to the faulty line.
    if (taken != text.size() || csv.fini(parser.get(), TakeField, TakeRow, &collected) != 0)
        throw CommandError("CSV line " + std::to_string(LineOf(text, taken)) + ": " +
                           csv.strerror(csv.error(parser.get())));
    return collected.rows;
}
