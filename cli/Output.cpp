#include "cli/Output.h"

#include <algorithm>

#include "cli/CsvText.h"
#include "cli/Told.h"

namespace {

// Characters, not bytes, so that UTF-8 lines up.
size_t Width(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void PrintTable(const std::vector<std::string>& columns, const std::vector<std::vector<Json>>& rows,
                std::ostream& out) {
    std::vector<std::vector<std::string>> cells{columns};
    for (const auto& row : rows) {
        std::vector<std::string> line;
        line.reserve(row.size());
        for (const Json& value : row) line.push_back(value.is_null() ? "-" : CellText(value));
        cells.push_back(std::move(line));
    }
    std::vector<size_t> widths(columns.size(), 0);
    for (const auto& line : cells)
        for (size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], Width(line[c]));
    for (const auto& line : cells) {
        std::string text;
        for (size_t c = 0; c < line.size(); ++c) {
            text += line[c];
            if (c + 1 < line.size()) text += std::string(widths[c] - Width(line[c]) + 2, ' ');
        }
        PrintLine(out, text);
    }
}

}  // namespace

OutputFormat OutputFormatNamed(const std::string& name) {
    if (name == "csv") return OutputFormat::Csv;
    if (name == "json") return OutputFormat::Json;
    return OutputFormat::Table;
}

std::string CellText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    if (value.is_boolean()) return value.get<bool>() ? "yes" : "no";
    return value.dump();
}

void PrintRows(OutputFormat format, const std::vector<std::string>& columns, const std::vector<std::vector<Json>>& rows,
               std::ostream& out) {
    switch (format) {
        case OutputFormat::Table:
            PrintTable(columns, rows, out);
            return;
        case OutputFormat::Csv:
            out << CsvLine(columns);
            for (const auto& row : rows) {
                CsvRow line;
                for (const Json& value : row) line.push_back(CellText(value));
                out << CsvLine(line);
            }
            return;
        case OutputFormat::Json: {
            Json all = Json::array();
            for (const auto& row : rows) {
                Json object = Json::object();
                for (size_t c = 0; c < columns.size(); ++c) object[columns[c]] = row[c];
                all.push_back(std::move(object));
            }
            out << all.dump(2) << "\n";
            return;
        }
    }
}
