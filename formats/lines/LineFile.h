#pragma once
// LORD's files of lines: the fight lines (NORMSAY.DAT, GOODSAY.DAT,
// BADSAY.DAT: a comment line, a line holding a count, then that many lines)
// and the looks (MLOOKS.DAT, FLOOKS.DAT: one remark a line, nothing else).
// Each line keeps its exact bytes and its own line end, so a file read and
// written back unchanged is the same file, whatever mix of ends it has.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LineFileType {
    std::string_view fileName;  // "NORMSAY.DAT"
    std::string_view kind;      // "NORMSAY", as the command line names it
    bool counted = false;       // a comment line and a count line come first
    std::string_view about;     // what its lines are, for a title
};

// The five, in the order the tools list them.
const std::vector<LineFileType>& LineFileTypes();
// By its kind or file name, case ignored; nothing for another name.
const LineFileType* LineFileTypeNamed(std::string_view name);

// Far more than any of these files holds; a larger one is refused unread.
inline constexpr size_t kLineFileLimit = 1 << 20;

struct FileLine {
    std::string text;  // the bytes between the line ends
    std::string end;   // "\r\n", "\n", "\r", or "" for a last line without one
    bool operator==(const FileLine&) const = default;
};

struct LineFile {
    std::optional<FileLine> comment;  // counted files only
    std::optional<FileLine> count;
    std::vector<FileLine> lines;
    bool operator==(const LineFile&) const = default;
};

// Split at every CR LF, LF and lone CR.
std::vector<FileLine> SplitLines(std::string_view bytes);
// Never fails: what a file lacks is left out (see EditFault).
LineFile ReadLineFile(const LineFileType& type, const std::vector<uint8_t>& bytes);
// The count line says how many lines follow (written anew only when it
// holds another number); a line without an end that is no longer last, or
// is left empty, gets the file's line end.
std::vector<uint8_t> LineFileBytes(const LineFile& file);
std::vector<uint8_t> JoinedLines(const std::vector<FileLine>& lines);

// The end most lines have; CR LF when none has one.
std::string FileLineEnd(const LineFile& file);
// The number a count line holds (blanks around it allowed).
std::optional<size_t> CountIn(const FileLine& line);
// Why the lines of the file cannot be edited without losing one (no count
// line, or one that holds no number); nothing when they can.
std::optional<std::string> EditFault(const LineFileType& type, const LineFile& file);
