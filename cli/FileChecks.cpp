/*
 * Checks the game's files as bytes already read and returns what it finds as damage or notes,
 * changing nothing. Sizes come first, because the checks behind them read at fixed offsets.
 * Player, monster and other record files share CheckRecords, which goes from the file's size to
 * the texts and then to references between records. CheckPlayers also yields the number of live
 * players, which CheckMailFiles needs, so it has to run before that.
 */
#include "cli/FileChecks.h"

#include <algorithm>
#include <map>
#include <optional>

#include "cli/Cp437Text.h"
#include "cli/RecordKind.h"
#include "files/OwnFileNames.h"
#include "files/ProgramNames.h"
#include "formats/config/ConfigRecord.h"
#include "formats/enemies/EnemyFile.h"
#include "formats/menus/MenuFileText.h"
#include "formats/players/PlayerFile.h"
#include "formats/vexdat/ResourceImage.h"
#include "text/ColourCodes.h"
#include "text/TextHelpers.h"

namespace {

// The message in CheckMenuFile spells this number out, so the two must change together.
constexpr size_t kMenuLineMax = 255;

struct NamedText {
    std::string_view name;
    RecordText field;
};

Finding Damage(std::string text) { return {true, std::move(text)}; }
Finding Note(std::string text) { return {false, std::move(text)}; }

// Adds an s for every count but 1: "1 byte", "0 bytes".
std::string Plural(size_t n, const std::string& what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// Length bytes above their field's room: the tools read only the room.
void CheckTexts(const uint8_t* record, const std::string& where, std::initializer_list<NamedText> texts,
                Findings& findings) {
    // A text is a length byte followed by its room. The offsets are not checked against the
    // record's end, so callers pass a record of full size.
    for (const NamedText& text : texts) {
        const uint8_t length = record[text.field.offset];
        if (length > text.field.maxLength)
            findings.push_back(Damage(where + ": " + std::string(text.name) + " has the length byte " +
                                      std::to_string(length) + ", above its " + std::to_string(text.field.maxLength) +
                                      " characters"));
    }
}

// Finds the field that starts at the reference's offset, to name it in the message. Text fields
// are passed over, since their number member does not describe them.
std::string ReferenceName(const RecordFormat& format, RecordNumber reference) {
    for (const RecordField& field : format.fields)
        if (!field.IsText() && field.number.offset == reference.offset) return std::string(field.name);
    return "a reference";
}

}  // namespace

Findings CheckConfig(const std::vector<uint8_t>& file) {
    Findings findings;
    // Tested before the general size check, which would call the old layout merely too short and
    // not mention the conversion.
    if (file.size() == LegacyConfigRecord::kSize)
        return {Damage("VEX.CFG: 137 bytes, the old layout; " + ProgramName("upgrade") + " converts it")};
    // Returning here keeps CheckTexts from reading past the end: its last length byte is at offset
    // 1034.
    if (file.size() < ConfigRecord::kSize)
        return {Damage("VEX.CFG: " + Plural(file.size(), "byte") + ", shorter than its 1095")};
    if (file.size() > ConfigRecord::kSize)
        findings.push_back(Note("VEX.CFG: " + Plural(file.size() - ConfigRecord::kSize, "byte") +
                                " behind its record, which the programs ignore"));
    // Each pair is the offset of the length byte and the room behind it. Header at 0 takes 1 + 74
    // bytes, so ReservedA starts at 75; ReservedD at 1034 takes 1 + 60 and ends the record at
    // 1095.
    CheckTexts(file.data(), "VEX.CFG",
               {{"Header", {0, 74}},
                {"ReservedA", {75, 30}},
                {"ReservedB", {106, 30}},
                {"LordPath", {905, 67}},
                {"ReservedC", {973, 60}},
                {"ReservedD", {1034, 60}}},
               findings);
    return findings;
}

// Too short is damage, too long only a note, and the exact size gives no findings.
Findings CheckVexDat(const std::vector<uint8_t>& file) {
    constexpr size_t size = ResourceImageData::kSize;
    if (file.size() < size)
        return {Damage("VEX.DAT: " + Plural(file.size(), "byte") + ", shorter than its " + std::to_string(size))};
    if (file.size() > size)
        return {Note("VEX.DAT: " + Plural(file.size() - size, "byte") + " behind its " + std::to_string(size) +
                     ", which the editor ignores")};
    return {};
}

// live is set only once the records have been read; a fixed-count file that is too short returns
// before that and leaves it as the caller had it.
Findings CheckRecords(const RecordKind& kind, const std::vector<uint8_t>& file, int& live) {
    const RecordFormat& format = *kind.format;
    const std::string& name = kind.fileName;
    const size_t size = format.recordSize;
    Findings findings;
    if (format.fixedCount > 0) {
        const size_t whole = size * format.fixedCount;
        const std::string records = std::to_string(format.fixedCount) + " " + kind.what + "s";
        if (file.size() < whole)
            return {Damage(name + ": " + Plural(file.size(), "byte") + ", fewer than the " + records + "' " +
                           std::to_string(whole) + "; the tools refuse it")};
        if (file.size() > whole)
            findings.push_back(Note(name + ": " + Plural(file.size() - whole, "byte") + " behind the " + records +
                                    ", kept as they are"));
    } else if (file.size() % size != 0) {
        // For example, 250 bytes of 100-byte records are reported as 50 bytes over. The check goes
        // on with the records RecordCount finds, so one run shows their faults too.
        findings.push_back(Damage(name + ": " + Plural(file.size(), "byte") + ", not a whole number of " +
                                  std::to_string(size) + "-byte records (" + Plural(file.size() % size, "byte") +
                                  " over); the tools refuse it"));
    }
    const size_t count = RecordCount(format, file.size());
    std::vector<RecordBytes> records;
    for (size_t i = 0; i < count; ++i) {
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(i * size);
        records.emplace_back(first, first + static_cast<std::ptrdiff_t>(size));
    }
    // Where positions are the numbers the game goes by, a record is named by its place in the file.
    const std::string word = format.positions ? "record" : kind.what;
    // Holds records by reference and reads the name from them, so it may be called only after the
    // loop above has filled them. Numbers in messages count from 1.
    const auto where = [&](size_t i) {
        return name + " " + word + " " + std::to_string(i + 1) + " (" + kind.NameOf(records[i]) + ")";
    };
    for (size_t i = 0; i < count; ++i)
        for (const RecordField& field : format.fields)
            if (field.IsText()) CheckTexts(records[i].data(), where(i), {{field.name, field.text}}, findings);
    const std::vector<std::optional<int>> positions = PositionsOf(format, records);
    // A record without a position does not count as live.
    live = static_cast<int>(std::count_if(positions.begin(), positions.end(), [](auto p) { return p.has_value(); }));
    for (size_t i = 0; format.positions && i < count; ++i) {
        // What a record without a position refers to is not checked.
        if (!positions[i]) continue;
        for (const RecordNumber reference : format.positionReferences) {
            const int32_t position = NumberIn(records[i], reference);
            // Positions run from 0 to live - 1: with 3 live records a reference to 2 is good and
            // one to 3 is damage. A negative number is not reported.
            if (position >= live)
                findings.push_back(Damage(where(i) + ": " + ReferenceName(format, reference) + " " +
                                          std::to_string(position) + ", a position where there is no " + kind.what));
        }
    }
    return findings;
}

Findings CheckPlayers(const std::vector<uint8_t>& file, int& livePlayers) {
    Findings findings = CheckRecords(PlayerKind(), file, livePlayers);
    // CheckRecords has just set livePlayers; the count is held against the editor's table, not
    // against the file's size.
    if (livePlayers > kPlayerTableSlots)
        findings.push_back(Damage("PLAYER.DAT: " + Plural(static_cast<size_t>(livePlayers), "live player") +
                                  ", more than the player editor's " + std::to_string(kPlayerTableSlots)));
    return findings;
}

Findings CheckMailFiles(const std::vector<std::string>& names, int livePlayers) {
    std::vector<std::pair<int, std::string>> orphans;
    for (const std::string& name : names) {
        const std::optional<OwnFileName> mail = ParseOwnFileName(name);
        // Mail is numbered by position from 0, so with 3 live players the file for 3 is the first
        // without an owner. Names that are not mail files are passed over.
        if (mail && mail->kind == OwnFileKind::kMail && mail->mail >= livePlayers)
            orphans.emplace_back(mail->mail, name);
    }
    // Sorted by number and then by name, so the findings do not depend on the directory's order
    // and 2 comes before 10.
    std::sort(orphans.begin(), orphans.end());
    Findings findings;
    for (const auto& [position, name] : orphans)
        findings.push_back(
            Damage(name + ": mail for position " + std::to_string(position) + ", where there is no player"));
    return findings;
}

Findings CheckEnemies(const std::vector<uint8_t>& file) { return CheckRecordFile(MonsterKind(), file); }

Findings CheckRecordFile(const RecordKind& kind, const std::vector<uint8_t>& file) {
    // The caller has no use for the count, so it ends here.
    int live = 0;
    return CheckRecords(kind, file, live);
}

Findings CheckMenuFile(std::string_view name, const std::vector<uint8_t>& file) {
    Findings findings;
    const std::string_view text = ReadableText(AsText(file));
    std::map<std::string, int> seen;
    // Counted in upper case, so names that differ only in case fall together.
    for (const std::string& section : SectionNames(AsText(file))) ++seen[UpperText(section)];
    for (const auto& [section, count] : seen)
        if (count > 1)
            findings.push_back(Note(std::string(name) + ": " + std::to_string(count) + " sections named " +
                                    Utf8FromCp437(section) + "; the drawer tells them apart, LORD shows the first"));
    size_t line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end - start > kMenuLineMax)
            findings.push_back(Note(std::string(name) + ": line " + std::to_string(line) + " holds " +
                                    Plural(end - start, "character") + ", more than 255"));
        // CR LF is one line end, and a CR or LF alone is one as well, which keeps the line numbers
        // right: in "a", CR LF, "b" the first end is 1 and the next start 3. At the end of the
        // text start passes its size and the loop stops.
        start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    }
    // Relies on the readable text being the front part of the file, so its size is also where the
    // rest begins.
    const std::string_view behind = AsText(file).substr(text.size());
    // The first byte behind is the one the readable text stopped at; it is dropped so that
    // SectionNames reads what follows it.
    if (!behind.empty() && !SectionNames(behind.substr(1)).empty())
        findings.push_back(Damage(std::string(name) + ": sections behind a Ctrl-Z, where every reader stops"));
    return findings;
}
