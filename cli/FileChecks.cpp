#include "cli/FileChecks.h"

#include <algorithm>
#include <map>
#include <optional>

#include "files/OwnFileNames.h"
#include "formats/config/ConfigRecord.h"
#include "formats/enemies/EnemyFile.h"
#include "formats/menus/MenuFileText.h"
#include "formats/players/PlayerFile.h"
#include "formats/vexdat/ResourceImage.h"
#include "text/ColourCodes.h"
#include "text/TextHelpers.h"

namespace {

constexpr size_t kMenuLineMax = 255;

struct NamedText {
    const char* name;
    RecordText field;
};

Finding Damage(std::string text) { return {true, std::move(text)}; }
Finding Note(std::string text) { return {false, std::move(text)}; }

std::string Plural(size_t n, const std::string& what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// Length bytes above their field's room: the tools read only the room.
void CheckTexts(const uint8_t* record, const std::string& where, std::initializer_list<NamedText> texts,
                Findings& findings) {
    for (const NamedText& text : texts) {
        const uint8_t length = record[text.field.offset];
        if (length > text.field.maxLength)
            findings.push_back(Damage(where + ": " + text.name + " has the length byte " + std::to_string(length) +
                                      ", above its " + std::to_string(text.field.maxLength) + " characters"));
    }
}

}  // namespace

Findings CheckConfig(const std::vector<uint8_t>& file) {
    Findings findings;
    if (file.size() == LegacyConfigRecord::kSize)
        return {Damage("VEX.CFG: 137 bytes, the old layout; upgrade converts it")};
    if (file.size() < ConfigRecord::kSize)
        return {Damage("VEX.CFG: " + Plural(file.size(), "byte") + ", shorter than its 1095")};
    if (file.size() > ConfigRecord::kSize)
        findings.push_back(Note("VEX.CFG: " + Plural(file.size() - ConfigRecord::kSize, "byte") +
                                " behind its record, which the programs ignore"));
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

Findings CheckVexDat(const std::vector<uint8_t>& file) {
    constexpr size_t size = ResourceImageData::kSize;
    if (file.size() < size)
        return {Damage("VEX.DAT: " + Plural(file.size(), "byte") + ", shorter than its " + std::to_string(size))};
    if (file.size() > size)
        return {Note("VEX.DAT: " + Plural(file.size() - size, "byte") + " behind its " + std::to_string(size) +
                     ", which the editor ignores")};
    return {};
}

Findings CheckPlayers(const std::vector<uint8_t>& file, int& livePlayers) {
    Findings findings;
    constexpr size_t size = PlayerRecord::kSize;
    if (file.size() % size != 0)
        findings.push_back(Damage("PLAYER.DAT: " + Plural(file.size(), "byte") + ", not a whole number of 236-byte " +
                                  "records (" + Plural(file.size() % size, "byte") + " over); the tools refuse it"));
    std::vector<PlayerRecord> live;
    std::vector<size_t> places;
    for (size_t i = 0; (i + 1) * size <= file.size(); ++i) {
        PlayerRecord record;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(i * size), size, record.bytes.begin());
        const std::string where = "PLAYER.DAT record " + std::to_string(i + 1) + " (" +
                                  WithoutColourCodes(record.Text(PlayerFields::Handle)) + ")";
        namespace F = PlayerFields;
        CheckTexts(record.bytes.data(), where,
                   {{"Handle", F::Handle},
                    {"Real Name", F::RealName},
                    {"Weapon Name", F::WeaponName},
                    {"Armour Name", F::ArmourName}},
                   findings);
        if (!record.IsDeleted()) {
            live.push_back(record);
            places.push_back(i);
        }
    }
    livePlayers = static_cast<int>(live.size());
    for (size_t p = 0; p < live.size(); ++p) {
        const int32_t spouse = live[p].Number(PlayerFields::MarriedTo);
        if (spouse >= livePlayers)
            findings.push_back(Damage("PLAYER.DAT record " + std::to_string(places[p] + 1) + " (" +
                                      WithoutColourCodes(live[p].Text(PlayerFields::Handle)) + "): Married To " +
                                      std::to_string(spouse) + ", a position where there is no player"));
    }
    if (livePlayers > kPlayerTableSlots)
        findings.push_back(Damage("PLAYER.DAT: " + Plural(live.size(), "live player") + ", more than the player " +
                                  "editor's " + std::to_string(kPlayerTableSlots)));
    return findings;
}

Findings CheckMailFiles(const std::vector<std::string>& names, int livePlayers) {
    std::vector<std::pair<int, std::string>> orphans;
    for (const std::string& name : names) {
        const std::optional<OwnFileName> mail = ParseOwnFileName(name);
        if (mail && mail->kind == OwnFileKind::kMail && mail->mail >= livePlayers)
            orphans.emplace_back(mail->mail, name);
    }
    std::sort(orphans.begin(), orphans.end());
    Findings findings;
    for (const auto& [position, name] : orphans)
        findings.push_back(
            Damage(name + ": mail for position " + std::to_string(position) + ", where there is no player"));
    return findings;
}

Findings CheckEnemies(const std::vector<uint8_t>& file) {
    constexpr size_t size = EnemyRecord::kSize;
    constexpr size_t whole = size * kEnemyCount;
    if (file.size() < whole)
        return {Damage("LENEMY.DAT: " + Plural(file.size(), "byte") + ", fewer than the 131 monsters' 31309; the " +
                       "tools refuse it")};
    Findings findings;
    if (file.size() > whole)
        findings.push_back(
            Note("LENEMY.DAT: " + Plural(file.size() - whole, "byte") + " behind the 131 monsters, kept as they are"));
    for (size_t i = 0; i < static_cast<size_t>(kEnemyCount); ++i) {
        EnemyRecord record;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(i * size), size, record.bytes.begin());
        namespace F = EnemyFields;
        CheckTexts(
            record.bytes.data(),
            "LENEMY.DAT monster " + std::to_string(i + 1) + " (" + WithoutColourCodes(record.Text(F::Name)) + ")",
            {{"Name", F::Name}, {"Weapon", F::Weapon}, {"Death", F::Death}}, findings);
    }
    return findings;
}

Findings CheckMenuFile(std::string_view name, const std::vector<uint8_t>& file) {
    Findings findings;
    const std::string_view text = ReadableText(AsText(file));
    std::map<std::string, int> seen;
    for (const std::string& section : SectionNames(AsText(file))) ++seen[UpperText(section)];
    for (const auto& [section, count] : seen)
        if (count > 1)
            findings.push_back(Note(std::string(name) + ": " + std::to_string(count) + " sections named " + section +
                                    "; the drawer tells them apart, LORD shows the first"));
    size_t line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end - start > kMenuLineMax)
            findings.push_back(Note(std::string(name) + ": line " + std::to_string(line) + " holds " +
                                    Plural(end - start, "character") + ", more than 255"));
        start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    }
    const std::string_view behind = AsText(file).substr(text.size());
    if (!behind.empty() && !SectionNames(behind.substr(1)).empty())
        findings.push_back(Damage(std::string(name) + ": sections behind a Ctrl-Z, where every reader stops"));
    return findings;
}
