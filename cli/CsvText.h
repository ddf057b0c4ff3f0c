#pragma once
// CSV as spreadsheets write it: a field is quoted when it holds a comma, a
// quote or a line end, a quote inside doubled; rows end in CR LF.
#include <string>
#include <string_view>
#include <vector>

using CsvRow = std::vector<std::string>;

std::string CsvLine(const CsvRow& row);
// Every row of the text; blanks around a field are part of it. CommandError
// naming the line for a quote that is not closed or stray text behind one.
std::vector<CsvRow> CsvRows(std::string_view text);
