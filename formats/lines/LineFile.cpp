/*
 * Reads LORD's line files into lines that keep their own ends, and writes them back. ReadLineFile
 * splits the bytes and, for a counted type, takes the first two lines off as comment and count.
 * LineFileBytes goes the other way: it brings the count up to date, repairs line ends that edits
 * left missing or ambiguous, and joins the lines. Ask EditFault before editing, since a count line
 * without a number is written back as it stands.
 */
#include "formats/lines/LineFile.h"

#include <algorithm>
#include <map>

#include "text/TextHelpers.h"

namespace {

// The most digits a count of lines in a file within kLineFileLimit needs.
constexpr size_t kCountDigits = 7;

void Append(std::vector<uint8_t>& bytes, std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

}  // namespace

const std::vector<LineFileType>& LineFileTypes() {
    static const std::vector<LineFileType> types = {
        {"NORMSAY.DAT", "NORMSAY", true, "Said By Those Killed In The Forest"},
        {"GOODSAY.DAT", "GOODSAY", true, "Said When A Player Wins A Fight"},
        {"BADSAY.DAT", "BADSAY", true, "Said By Players Killed In A Fight"},
        {"MLOOKS.DAT", "MLOOKS", false, "Looks Of Men"},
        {"FLOOKS.DAT", "FLOOKS", false, "Looks Of Women"},
    };
    return types;
}

// Only the name asked for is upper-cased, so the table's names have to stay in capitals. The
// pointer leads into a static table and stays valid.
const LineFileType* LineFileTypeNamed(std::string_view name) {
    const std::string wanted = UpperText(name);
    for (const LineFileType& type : LineFileTypes())
        if (wanted == type.kind || wanted == type.fileName) return &type;
    return nullptr;
}

// The bytes a CR LF LF b give three lines: "a" ended by CR LF, an empty one ended by LF, and "b"
// with no end. A line end at the very end of the bytes starts no further line.
std::vector<FileLine> SplitLines(std::string_view bytes) {
    std::vector<FileLine> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        size_t next = end;
        if (end < bytes.size()) next += bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({std::string(bytes.substr(start, end - start)), std::string(bytes.substr(end, next - end))});
        start = next;
    }
    return lines;
}

LineFile ReadLineFile(const LineFileType& type, const std::vector<uint8_t>& bytes) {
    std::vector<FileLine> lines = SplitLines({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    LineFile file;
    auto first = lines.begin();
    // A counted file of one line gets a comment but no count, and an empty one gets neither.
    if (type.counted && first != lines.end()) file.comment = *first++;
    if (type.counted && first != lines.end()) file.count = *first++;
    file.lines.assign(first, lines.end());
    return file;
}

std::string FileLineEnd(const LineFile& file) {
    std::map<std::string, size_t> seen;
    for (const std::optional<FileLine>& line : {file.comment, file.count})
        if (line) ++seen[line->end];
    for (const FileLine& line : file.lines) ++seen[line.end];
    seen.erase("");
    std::string most = "\r\n";
    size_t times = 0;
    // Only a strictly higher count wins, so a tie goes to the first in the map's order: LF, then
    // CR, then CR LF.
    for (const auto& [end, count] : seen)
        if (count > times) {
            most = end;
            times = count;
        }
    return most;
}

std::vector<uint8_t> JoinedLines(const std::vector<FileLine>& lines) {
    std::vector<uint8_t> bytes;
    for (const FileLine& line : lines) {
        Append(bytes, line.text);
        Append(bytes, line.end);
    }
    return bytes;
}

std::optional<size_t> CountIn(const FileLine& line) {
    const size_t first = line.text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const size_t last = line.text.find_last_not_of(' ');
    const std::string_view digits = std::string_view(line.text).substr(first, last - first + 1);
    // The digit limit also keeps stoul from overflowing: 9999999 is the highest value it sees.
    // Leading zeros use up digits too, so "00000012" holds no count.
    if (digits.size() > kCountDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoul(std::string(digits));
}

// Missing ends are filled in before the lone CR check, which has to see the final ends. For
// example, "a" ended by CR before an empty line ended by LF would join to a CR LF, one line; with
// the first end made CR LF, two lines read back.
std::vector<uint8_t> LineFileBytes(const LineFile& file) {
    const std::string end = FileLineEnd(file);
    std::vector<FileLine> lines;
    if (file.comment) lines.push_back(*file.comment);
    if (file.count) {
        FileLine count = *file.count;
        // One that holds no number is the file's as it stands: its lines are not edited.
        if (const std::optional<size_t> said = CountIn(count); said && *said != file.lines.size())
            count.text = std::to_string(file.lines.size());
        lines.push_back(count);
    }
    lines.insert(lines.end(), file.lines.begin(), file.lines.end());
    // Only a last line that holds something can do without an end: an empty one would be no line.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].end.empty() && (i + 1 < lines.size() || lines[i].text.empty())) lines[i].end = end;
    // A lone CR before an empty line that ends in LF would read back as one CR LF: the two lines would be one.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].end == "\r" && lines[i + 1].text.empty() && lines[i + 1].end.starts_with('\n'))
            lines[i].end = "\r\n";
    return JoinedLines(lines);
}

std::optional<std::string> EditFault(const LineFileType& type, const LineFile& file) {
    if (!type.counted) return std::nullopt;
    if (!file.count) return std::string(type.fileName) + " has no count line (its second line)";
    if (!CountIn(*file.count))
        return std::string(type.fileName) + ": its second line, \"" + file.count->text + "\", holds no count";
    return std::nullopt;
}
