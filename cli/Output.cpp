/*
 * Prints records as a table, CSV, JSON or NDJSON. PrintRows and PrintRecord send their rows
 * through RowPrinter, except that a single JSON record is written directly as one object.
 * RowPrinter is built, given its rows and then finished, in that order: CSV and NDJSON rows go out
 * at once, JSON needs Finish to close its list, and a table is printed only there, since its
 * column widths depend on every cell.
 */
#include "cli/Output.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "cli/CsvText.h"
#include "cli/Told.h"
#include "text/VisibleText.h"

namespace {

// Characters, not bytes, so that UTF-8 lines up.
size_t Width(std::string_view text) {
    // UTF-8 continuation bytes have 10 as their top bits and are not counted: an e with an acute
    // accent is the bytes C3 A9 and counts as 1.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Cells held end to end, so that a table of a large file takes less
// memory than the file: a row's cells are texts[ends[i - 1], ends[i]).
void PrintTable(const std::string& texts, const std::vector<size_t>& ends, size_t columns, std::ostream& out) {
    const auto cell = [&](size_t i) {
        // With ends {4, 6} cell 0 is bytes 0 to 3 and cell 1 is bytes 4 and 5. An empty cell
        // repeats the end before it.
        const size_t start = i == 0 ? 0 : ends[i - 1];
        return std::string_view(texts).substr(start, ends[i] - start);
    };
    std::vector<size_t> widths(columns, 0);
    // Cells run row by row, so i % columns is the column. The header is among them and can set the
    // width.
    for (size_t i = 0; i < ends.size(); ++i) widths[i % columns] = std::max(widths[i % columns], Width(cell(i)));
    std::string line;
    for (size_t i = 0; i < ends.size(); ++i) {
        const size_t c = i % columns;
        line += cell(i);
        // A cell 3 wide in a column 5 wide gets 4 blanks, 2 to fill it and 2 as the gap. The last
        // column is not padded, so lines have no trailing blanks from it.
        if (c + 1 < columns) {
            line += std::string(widths[c] - Width(cell(i)) + 2, ' ');
            continue;
        }
        PrintLine(out, line);
        line.clear();
    }
}

// A value as JSON writes it; numbers and words without the library's
// serializer, which costs more than the rest of an export's row.
void AppendJson(std::string& out, const Json& value) {
    if (value.is_number_integer()) {
        // Unsigned values are read as such, since those above the int64_t range would come out
        // wrong through the signed branch.
        out +=
            value.is_number_unsigned() ? std::to_string(value.get<uint64_t>()) : std::to_string(value.get<int64_t>());
    } else if (value.is_boolean()) {
        out += value.get<bool>() ? "true" : "false";
    } else if (value.is_null()) {
        out += "null";
    } else {
        // Texts come here to be quoted and escaped.
        out += value.dump();
    }
}

// An object as JSON writes it with two blanks a level, at depth indent:
// every value of a record is a number, a text, true, false or null.
void PrintObject(const std::vector<std::string>& keys, const std::vector<Json>& values, const std::string& indent,
                 std::ostream& out) {
    if (keys.empty()) {
        // No line end follows the object: the caller adds a comma or a line end, whichever fits.
        out << indent << "{}";
        return;
    }
    std::string text = indent + "{\n";
    for (size_t c = 0; c < keys.size(); ++c) {
        text += indent;
        text += "  ";
        text += keys[c];
        text += ": ";
        AppendJson(text, values[c]);
        text += c + 1 < keys.size() ? ",\n" : "\n";
    }
    out << text << indent << "}";
}

void PrintLineObject(const std::vector<std::string>& keys, const std::vector<Json>& values, std::ostream& out) {
    std::string text = "{";
    for (size_t c = 0; c < keys.size(); ++c) {
        if (c > 0) text += ',';
        text += keys[c];
        text += ':';
        AppendJson(text, values[c]);
    }
    out << text << "}\n";
}

std::vector<std::string> JsonKeys(const std::vector<std::string>& columns) {
    std::vector<std::string> keys;
    keys.reserve(columns.size());
    // Quoted and escaped once, so that each row can append its keys as they are.
    for (const std::string& column : columns) keys.push_back(Json(column).dump());
    return keys;
}

}  // namespace

const std::vector<std::string>& ListFormats() {
    static const std::vector<std::string> formats{"table", "csv", "json", "ndjson"};
    return formats;
}

const std::vector<std::string>& ExportFormats() {
    static const std::vector<std::string> formats{"json", "csv", "ndjson"};
    return formats;
}

OutputFormat OutputFormatNamed(const std::string& name) {
    if (name == "csv") return OutputFormat::Csv;
    if (name == "json") return OutputFormat::Json;
    if (name == "ndjson") return OutputFormat::Ndjson;
    // Any other name, the empty one included, gives the table.
    return OutputFormat::Table;
}

void AddFormatOption(CLI::App* command, std::string& format, const std::vector<std::string>& formats) {
    std::string help;
    for (size_t i = 0; i < formats.size(); ++i)
        help += (i == 0 ? "" : i + 1 == formats.size() ? " or " : ", ") + formats[i] + (i == 0 ? " (the default)" : "");
    command->add_option("--format", format, help)->check(CLI::IsMember(formats));
}

std::string CellText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    if (value.is_boolean()) return value.get<bool>() ? "yes" : "no";
    std::string text;
    AppendJson(text, value);
    return text;
}

// The parameter columns is empty after the move, so the keys and the body read this->columns. This
// relies on columns being declared before keys in the class, as members are set in that order.
RowPrinter::RowPrinter(OutputFormat format, std::vector<std::string> columns, std::ostream& out)
    : format(format), columns(std::move(columns)), keys(JsonKeys(this->columns)), out(out) {
    // The header is held like any other row; PrintTable has no separate case for it.
    if (format == OutputFormat::Table)
        for (const std::string& column : this->columns) Hold(column);
    if (format == OutputFormat::Csv) out << CsvLine(this->columns);
}

void RowPrinter::Row(const std::vector<Json>& values) {
    switch (format) {
        case OutputFormat::Table:
            // Null is "-" in a table, so that the gap can be seen, but an empty cell in CSV.
            for (const Json& value : values) Hold(value.is_null() ? "-" : CellText(value));
            break;
        case OutputFormat::Csv: {
            CsvRow line;
            line.reserve(values.size());
            for (const Json& value : values) line.push_back(CellText(value));
            out << CsvLine(line);
            break;
        }
        case OutputFormat::Json:
            // The separator is written before a row, because only the next call shows that the row
            // before was not the last. Finish closes the list.
            out << (rows == 0 ? "[\n" : ",\n");
            PrintObject(keys, values, "  ", out);
            break;
        case OutputFormat::Ndjson:
            PrintLineObject(keys, values, out);
            break;
    }
    ++rows;
}

// Made visible before it is measured, so that a caret form lines up too.
void RowPrinter::Hold(std::string_view cell) {
    held += VisibleText(cell);
    ends.push_back(held.size());
}

void RowPrinter::Finish() {
    if (format == OutputFormat::Table) PrintTable(held, ends, columns.size(), out);
    // With no rows the opening bracket was never written, so both are written here.
    if (format == OutputFormat::Json) out << (rows == 0 ? "[]\n" : "\n]\n");
}

void PrintRows(OutputFormat format, const std::vector<std::string>& columns, const std::vector<std::vector<Json>>& rows,
               std::ostream& out) {
    RowPrinter printer(format, columns, out);
    for (const auto& row : rows) printer.Row(row);
    printer.Finish();
}

void PrintRecord(OutputFormat format, const std::vector<std::string>& columns, const std::vector<Json>& values,
                 std::ostream& out) {
    switch (format) {
        case OutputFormat::Json:
            PrintObject(JsonKeys(columns), values, "", out);
            out << "\n";
            return;
        case OutputFormat::Table: {
            // One field a line, as the editor's screen lists them.
            std::vector<std::vector<Json>> rows;
            // The record is turned on its side: columns {"Gold"} with the value 5 becomes the row
            // "Gold:", 5 under Field and Value.
            for (size_t c = 0; c < columns.size(); ++c) rows.push_back({columns[c] + ":", values[c]});
            PrintRows(format, {"Field", "Value"}, rows, out);
            return;
        }
        case OutputFormat::Csv:
        case OutputFormat::Ndjson:
            PrintRows(format, columns, {values}, out);
            return;
    }
}
