/*
 * Describes the player record as constant data: a table of editable fields with their storage,
 * limits and wording, and one format object that binds it to the file's name, record size,
 * deletion marker and position rules. Small builders fill the table at compile time, and settings
 * they do not cover are patched in afterwards. The order of the entries matters, since field n is
 * found at index n - 1.
 */
#include "formats/players/PlayerFormat.h"

#include <array>

#include "files/OwnFileNames.h"
#include "formats/players/PlayerFile.h"

namespace {

namespace F = PlayerFields;
using K = FieldKind;

// Bounds the two-byte fields, inside the 32767 a signed 16-bit number can hold. The pair below
// does the same for four-byte fields, one step inside each end of the 32-bit range.
constexpr int32_t kSmall = 32000;
constexpr int32_t kBigLow = -2147483647;
constexpr int32_t kBigHigh = 2147483646;
constexpr std::array<std::string_view, 2> kYesNo = {"Nah.", "Yup!"};
constexpr std::array<std::string_view, 3> kClassNames = {"Death Knight", "Magician", "Theif"};

constexpr RecordField Text(std::string_view name, RecordText text, bool capitals = false) {
    RecordField field{name, K::Text, text};
    field.capitals = capitals;
    return field;
}
constexpr RecordField Number(std::string_view name, RecordNumber number, int32_t low, int32_t high) {
    return {name, K::Number, {}, number, low, high};
}
// yes is the stored number that means yes, 5 unless the caller says otherwise, as Horse does with
// 1.
constexpr RecordField Toggle(std::string_view name, RecordNumber number, int32_t yes = 5,
                             std::array<std::string_view, 2> shown = kYesNo,
                             std::array<std::string_view, 2> words = {}) {
    RecordField field{name, K::Toggle, {}, number};
    field.yes = yes;
    field.shown = shown;
    field.words = words;
    return field;
}

// Built in a lambda so that single entries can still be altered before the array becomes constant.
// Married To runs from -1 for nobody to 255, the last position in a table of 256 players.
constexpr std::array<RecordField, kPlayerFieldCount> kFields = [] {
    std::array<RecordField, kPlayerFieldCount> t = {{
        Text("Handle", F::Handle),
        Text("Real Name", F::RealName, true),
        Number("Hit Points", F::HitPoints, -kSmall, 0),
        Number("HP Max", F::HpMax, -kSmall, kSmall),
        Number("Weapon Num", F::WeaponNum, 0, 15),
        Text("Weapon Name", F::WeaponName),
        Toggle("Seen Master", F::SeenMaster),
        Number("Forest Fgts", F::ForestFights, 0, kSmall),
        Number("Human Fgts", F::HumanFights, 0, kSmall),
        Number("Bank Gold", F::BankGold, kBigLow, kBigHigh),
        Number("Pocket Gold", F::PocketGold, kBigLow, kBigHigh),
        Number("Defense", F::Defense, -kSmall, kSmall),
        Number("Strength", F::Strength, -kSmall, kSmall),
        Number("Charm", F::Charm, -kSmall, kSmall),
        Toggle("Seen Dragon", F::SeenDragon),
        Toggle("Seen Violet", F::SeenViolet),
        Number("Level", F::Level, 0, 12),
        Toggle("Flirted", F::Flirted),
        Number("Armour Num", F::ArmourNum, 0, 15),
        Text("Armour Name", F::ArmourName),
        Toggle("Player Dead", F::PlayerDead),
        Toggle("Staying Inn", F::StayingInn),
        Number("Gems", F::Gems, -kSmall, kSmall),
        Number("Experience", F::Experience, kBigLow, kBigHigh),
        Toggle("Gender", F::Gender, 5, {"Man", "Girly"}, {"male", "female"}),
        Toggle("Seen Bard", F::SeenBard),
        Number("Lays", F::Lays, 0, kSmall),
        {"Class", K::Cycle, {}, F::Class, 1, 3},
        Toggle("Horse", F::Horse, 1),
        Number("Married To", F::MarriedTo, -1, 255),
        Number("# Of Kids", F::Kids, 0, kSmall),
        Number("Won Game", F::WonGame, 0, kSmall),
        Number("DN Skill", F::DnSkill, 0, 40),
        Number("Magic Skill", F::MagicSkill, 0, 40),
        Number("Theif Skill", F::ThiefSkill, 0, 40),
        Number("DN Left", F::DnLeft, 0, 40),
        Number("Magic Left", F::MagicLeft, 0, 40),
        Number("Theif Left", F::ThiefLeft, 0, 40),
        Number("Play Kills", F::PlayKills, 0, kSmall),
    }};
    // Hit Points may not pass HP Max.
    t[2].highFrom = F::HpMax;
    // Counting from 0, index 27 is Class, whose range 1 to 3 matches the three names. Inserting a
    // field ahead of it means correcting this index.
    t[27].names = kClassNames;
    return t;
}();

// A field that holds another player's position belongs here, because a delete renumbers the
// players behind it.
constexpr std::array<RecordNumber, 1> kPositionReferences = {F::MarriedTo};

}  // namespace

// constinit guarantees compile-time initialisation, so static initialisers in other files can use
// this object in any order.
constinit const RecordFormat kPlayerFormat = {
    .fileName = kPlayerFileName,
    .recordSize = PlayerRecord::kSize,
    .fixedCount = 0,
    .fileLimit = kPlayerFileLimit,
    .fields = kFields,
    .name = F::Handle,
    .deletedName = kDeletedHandle,
    .positions = true,
    .positionReferences = kPositionReferences,
    .playing = F::OnNow,
    .positionFile = MailFileName,
};
