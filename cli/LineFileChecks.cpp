/*
 * Checks a file of lines and reports what is wrong with it, without changing anything.
 * CheckLineFile parses the bytes, stops at a fault that keeps the lines from being told apart, and
 * otherwise walks the lines once to collect the numbers of those that are empty, too long or hold
 * control characters. A fault and a wrong count carry true in their finding, the other findings
 * false.
 */
#include <set>
#include <string>

#include "cli/FileChecks.h"
#include "formats/lines/LineFile.h"

namespace {

// LORD reads each line into a string of 255 characters.
constexpr size_t kLineMax = 255;

// "1 empty line (line 4)" or "3 empty lines (the first is line 4)".
std::string Which(const std::vector<size_t>& numbers, const std::string& what) {
    // The list must not be empty, as front() needs an element; the callers test that first.
    const std::string first = std::to_string(numbers.front());
    if (numbers.size() == 1) return "1 " + what + " line (line " + first + ")";
    return std::to_string(numbers.size()) + " " + what + " lines (the first is line " + first + ")";
}

bool HoldsControl(const std::string& text) {
    // Without the cast, CP437 letters from 128 up would be negative where char is signed and would
    // pass for control characters. A tab counts as one.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < ' ') return true;
    return false;
}

}  // namespace

Findings CheckLineFile(std::string_view name, const std::vector<uint8_t>& file) {
    const LineFileType* type = LineFileTypeNamed(name);
    // A name that is no file of lines gives no findings rather than an error.
    if (!type) return {};
    const std::string where(type->fileName);
    const LineFile lines = ReadLineFile(*type, file);
    // The fault is returned alone, as line numbers and counts from such a file could not be relied
    // on.
    if (const std::optional<std::string> fault = EditFault(*type, lines)) return {{true, *fault}};
    Findings findings;
    if (lines.count && CountIn(*lines.count) != lines.lines.size())
        findings.push_back({true, where + ": its count line says " + lines.count->text + ", but " +
                                      std::to_string(lines.lines.size()) + " lines follow it"});
    // Line numbers as the list and the command line give them: the lines after the count.
    std::vector<size_t> empty;
    std::vector<size_t> long_;
    std::vector<size_t> control;
    std::set<std::string> ends;
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        const FileLine& line = lines.lines[i];
        if (line.text.empty()) empty.push_back(i + 1);
        if (line.text.size() > kLineMax) long_.push_back(i + 1);
        if (HoldsControl(line.text)) control.push_back(i + 1);
    }
    // The comment and count lines are in neither the numbering nor the loop above, but their line
    // ends count towards a mix.
    for (const std::optional<FileLine>& line : {lines.comment, lines.count})
        if (line && !line->end.empty()) ends.insert(line->end);
    for (const FileLine& line : lines.lines)
        if (!line.end.empty()) ends.insert(line.end);
    if (!empty.empty()) findings.push_back({false, where + ": " + Which(empty, "empty")});
    if (!long_.empty())
        findings.push_back({false, where + ": " + Which(long_, "long") + ", above the 255 characters LORD reads"});
    if (!control.empty())
        findings.push_back({false, where + ": " + Which(control, "odd") + " holding control characters"});
    if (ends.size() > 1) findings.push_back({false, where + ": its lines end in more than one way (CR LF, LF, CR)"});
    // The empty test comes first because back() on an empty vector is undefined; an empty file has
    // no last line to report.
    if (!file.empty() && file.back() != '\n' && file.back() != '\r')
        findings.push_back({false, where + ": its last line has no line end"});
    return findings;
}
