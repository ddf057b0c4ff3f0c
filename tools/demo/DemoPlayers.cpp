/*
 * Builds the demo player file from a small table of players. The table holds what makes a player
 * distinct; Record works out the rest from the level, class and spouse, and DemoPlayerFile joins
 * the finished records in table order. That order is part of the data, because spouses refer to
 * each other by position.
 */
#include <string>

#include "formats/players/PlayerRecord.h"
#include "tools/demo/DemoFiles.h"

namespace {

namespace F = PlayerFields;

// The level must be 0 to 12, as it picks the weapon and armour names, and playerClass 1 to 3, as
// it picks the skill fields.
struct DemoPlayer {
    const char* handle;
    const char* realName;
    int level;
    int32_t gold, bank;
    bool female;
    int playerClass;
    // A couple must name each other. Emberfist is sixth in the table but at live position 4, so
    // Goldie, at live position 5, has 4 here. Adding or moving a player shifts the positions after
    // it.
    int spouse;  // position among the live players, -1 for none
};

// The fifth record is a deleted one; positions count the live records only.
const DemoPlayer kPlayers[] = {
    {"`%Grim`7tooth", "morgan blackwood", 12, 48210, 2500000, false, 1, 1},
    {"`#Lady `%Ravenna", "ravenna o'hara", 11, 1200, 940000, true, 2, 0},
    {"`9Skar`!ab", "sam karlsson", 8, 310, 52000, false, 3, -1},
    {"`0Moss`2back", "mossimo verdi", 6, 77, 9100, false, 1, -1},
    {"X", "gone away", 3, 0, 0, false, 2, -1},
    {"`@Ember`4fist", "emma fields", 5, 4400, 0, true, 1, 5},
    {"`$Goldie", "goldie mcneil", 4, 1999999, 7, true, 3, 4},
    {"Plain Pete", "peter plain", 2, 15, 120, false, 2, -1},
    {"`5Night`#shade", "nina shade", 9, 980, 123456, true, 3, -1},
    {"`6Old `7Tom", "thomas tanner", 1, 3, 0, false, 1, -1},
    {"`!Frost`%bite", "fred frost", 7, 650, 33000, false, 2, -1},
};

// Indexed by level without a check, so this list and the armours need an entry for each level up
// to 12.
const char* const kWeapons[] = {"Oak Club",    "Rusty Knife",  "Bent Spear",  "Iron Sword", "Bronze Axe",
                                "Long Blade",  "Twin Daggers", "Glass Sabre", "War Hammer", "Storm Pike",
                                "Ember Brand", "Frost Edge",   "Moon Glaive"};
const char* const kArmours[] = {"Old Rags",    "Quilted Coat", "Hide Vest",   "Ring Mail",   "Scale Shirt",
                                "Chain Coat",  "Plate Vest",   "Banded Mail", "Dragon Hide", "Mirror Plate",
                                "Ember Guard", "Frost Plate",  "Moon Armour"};

PlayerRecord Record(const DemoPlayer& p) {
    PlayerRecord r;
    r.SetText(F::Handle, p.handle);
    r.SetText(F::RealName, p.realName);
    // Level 12 gives 10 + 420 = 430 at most and 430 - 36 = 394 now, so the demo players are a
    // little wounded.
    int hpMax = 10 + p.level * 35;
    r.SetNumber(F::HpMax, hpMax);
    r.SetNumber(F::HitPoints, hpMax - p.level * 3);
    r.SetNumber(F::WeaponNum, p.level);
    r.SetText(F::WeaponName, kWeapons[p.level]);
    r.SetNumber(F::ArmourNum, p.level);
    r.SetText(F::ArmourName, kArmours[p.level]);
    r.SetNumber(F::ForestFights, 15 - p.level % 4);
    r.SetNumber(F::HumanFights, 3);
    r.SetNumber(F::PocketGold, p.gold);
    r.SetNumber(F::BankGold, p.bank);
    r.SetNumber(F::Defense, p.level * 11);
    r.SetNumber(F::Strength, p.level * 13 + 5);
    r.SetNumber(F::Charm, p.level * 2 + 1);
    r.SetNumber(F::Level, p.level);
    r.SetNumber(F::Gems, p.level * 4);
    r.SetNumber(F::Experience, p.level * p.level * 1700);
    // Yes is written as 5 in some fields, such as this one and SeenMaster, but as 1 in Horse and
    // WonGame.
    r.SetNumber(F::Gender, p.female ? 5 : 0);
    r.SetNumber(F::SeenMaster, p.level % 2 ? 5 : 0);
    // The test is the other way round from the line above: a remainder of 0 gives the 5, so levels
    // 3, 6, 9 and 12 have it.
    r.SetNumber(F::SeenBard, p.level % 3 ? 0 : 5);
    r.SetNumber(F::Lays, p.level * 3);
    r.SetNumber(F::Class, p.playerClass);
    r.SetNumber(F::Horse, p.level > 6 ? 1 : 0);
    // Position 0 is a real spouse, so the test is for 0 or more and not for a non-zero value.
    r.SetNumber(F::Kids, p.spouse >= 0 ? 2 : 0);
    r.SetNumber(F::WonGame, p.level == 12 ? 1 : 0);
    RecordNumber skills[] = {F::DnSkill, F::MagicSkill, F::ThiefSkill};
    RecordNumber uses[] = {F::DnLeft, F::MagicLeft, F::ThiefLeft};
    // Only the skill and the uses of the player's own class are set.
    r.SetNumber(skills[p.playerClass - 1], p.level * 4);
    r.SetNumber(uses[p.playerClass - 1], p.level);
    r.SetNumber(F::MarriedTo, p.spouse);
    r.SetNumber(F::PlayKills, p.level * 2);
    r.SetNumber(F::Flirted, p.spouse >= 0 ? 5 : 0);
    return r;
}

}  // namespace

std::vector<uint8_t> DemoPlayerFile() {
    std::vector<uint8_t> bytes;
    for (const DemoPlayer& p : kPlayers) {
        PlayerRecord r = Record(p);
        bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
    }
    return bytes;
}
