#pragma once
// What list, show and export print: aligned columns for a reader; CSV, JSON
// or NDJSON (an object a line) for a script.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/RecordKind.h"

enum class OutputFormat { Table, Csv, Json, Ndjson };
// The formats of a list or show ("table" first, the default), and of an export.
const std::vector<std::string>& ListFormats();
const std::vector<std::string>& ExportFormats();
OutputFormat OutputFormatNamed(const std::string& name);  // table when empty
// --format, one of formats, into format.
void AddFormatOption(CLI::App* command, std::string& format, const std::vector<std::string>& formats);

// A cell as a table or CSV shows it: texts as they are, yes or no, nothing for null.
std::string CellText(const Json& value);

// Rows under the columns, each written as it comes (CSV, JSON, NDJSON), so
// that a large file's export needs no more memory than one row; a table
// holds its cells until Finish, to line them up.
class RowPrinter {
public:
    RowPrinter(OutputFormat format, std::vector<std::string> columns, std::ostream& out);
    // values: one for each column.
    void Row(const std::vector<Json>& values);
    void Finish();

private:
    OutputFormat format;
    std::vector<std::string> columns;
    std::vector<std::string> keys;  // the columns as JSON strings
    std::ostream& out;
    void Hold(std::string_view cell);
    // A table's cells, header first, end to end.
    std::string held;
    std::vector<size_t> ends;
    size_t rows = 0;
};

void PrintRows(OutputFormat format, const std::vector<std::string>& columns, const std::vector<std::vector<Json>>& rows,
               std::ostream& out);
// One record: JSON as one object (not a list of one), NDJSON as one line, CSV
// under its header, a table as a field a line.
void PrintRecord(OutputFormat format, const std::vector<std::string>& columns, const std::vector<Json>& values,
                 std::ostream& out);
