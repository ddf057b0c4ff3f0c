#pragma once
// What list and show print: aligned columns for a reader, CSV or JSON for
// a script.
#include <ostream>
#include <string>
#include <vector>

#include "cli/RecordKind.h"

enum class OutputFormat { Table, Csv, Json };
OutputFormat OutputFormatNamed(const std::string& name);  // "table", "csv", "json"

// A cell as a table or CSV shows it: texts as they are, yes or no, nothing for null.
std::string CellText(const Json& value);
// Rows of values under the columns.
void PrintRows(OutputFormat format, const std::vector<std::string>& columns, const std::vector<std::vector<Json>>& rows,
               std::ostream& out);
