#include "cli/CsvText.h"

#include <csv.h>

#include <memory>

#include "cli/CommandError.h"

namespace {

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
    collected->row.clear();
}

// Blanks are text, not padding.
int NoSpace(unsigned char) { return 0; }

struct ParserFree {
    void operator()(csv_parser* p) const {
        csv_free(p);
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
        std::string quoted(row[i].size() * 2 + 2, '\0');
        quoted.resize(csv_write(quoted.data(), quoted.size(), row[i].data(), row[i].size()));
        line += quoted;
    }
    return line + "\r\n";
}

std::vector<CsvRow> CsvRows(std::string_view text) {
    std::unique_ptr<csv_parser, ParserFree> parser(new csv_parser);
    if (csv_init(parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0) throw CommandError("out of memory reading CSV");
    csv_set_space_func(parser.get(), NoSpace);
    Collected collected;
    const size_t taken = csv_parse(parser.get(), text.data(), text.size(), TakeField, TakeRow, &collected);
    if (taken != text.size() || csv_fini(parser.get(), TakeField, TakeRow, &collected) != 0)
        throw CommandError("CSV line " + std::to_string(LineOf(text, taken)) + ": " +
                           csv_strerror(csv_error(parser.get())));
    return collected.rows;
}
