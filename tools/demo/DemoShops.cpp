/*
 * Builds the demo's weapon, armour and master files from tables of texts and simple growth rules.
 * Both shop files come from ShopFile and differ only in their names and first Adds value, while
 * DemoMasterFile works out most numbers from the level. Records start zeroed, get their fields
 * through SetTextIn and SetNumberIn, and are appended in table order.
 */
#include <array>
#include <string>
#include <string_view>

#include "formats/masters/MasterFormat.h"
#include "formats/shop/ShopFormat.h"
#include "tools/demo/DemoFiles.h"

namespace {

namespace S = ShopFields;
namespace M = MasterFields;

const char* const kWeapons[] = {"Twig",         "Kitchen Knife", "Hatchet",     "Cutlass",   "War Hammer",
                                "Morning Star", "Glass Spear",   "Rune Blade",  "Storm Axe", "Moon Sickle",
                                "Dragon Fang",  "Star Lance",    "Comet Flail", "Void Edge", "World Breaker"};
const char* const kArmour[] = {"Sackcloth",     "Quilted Vest", "Hide Jerkin", "Ring Mail",    "Scale Coat",
                               "Chain Hauberk", "Brigandine",   "Plate Shell", "Mirror Plate", "Ember Mail",
                               "Frost Guard",   "Sun Aegis",    "Wyrm Scale",  "Night Veil",   "Crown Plate"};

struct DemoMaster {
    const char* name;
    const char* weapon;
    const char* beaten;
};
// Weakest first: the row number plus 1 is the level. DemoMasterFile reads a row for each n below
// kMasterCount, so the table needs at least that many.
const DemoMaster kMasters[] = {
    {"`2Tamsin", "Oak Staff", "`2Well struck! `7You have earned your rank."},
    {"`3Corwen", "Iron Flail", "`3Hah! `7I have not been bested in years."},
    {"`4Ysolde", "Twin Daggers", "`4Quick hands! `7Go on, then."},
    {"`5Bram", "Great Maul", "`5Oof. `7My pride hurts more than my ribs."},
    {"`6Elowen", "Ash Bow", "`6A fine bout. `7The woods will sing of it."},
    {"`9Garrick", "Tower Shield", "`9You broke my guard! `7Nobody does that."},
    {"`!Seraphine", "Silver Rapier", "`!Elegant. `7Truly elegant."},
    {"`@Old Hobb", "Walking Stick", "`@Eh? `7You won? Well, well."},
    {"`#Ravenna", "Shadow Whip", "`#The dark yields to you. `7For now."},
    {"`$Thorne", "Bramble Sword", "`$Thorns and all, `7you came through."},
    {"`%The Warden", "Last Light", "`%There is no one left to teach you."},
};

// The array reference ties the list to exactly kShopCount names; a longer or shorter one does not
// compile.
std::vector<uint8_t> ShopFile(const char* const (&names)[kShopCount], int32_t firstAdds) {
    std::vector<uint8_t> bytes;
    int32_t price = 150, adds = firstAdds;
    for (const char* name : names) {
        RecordBytes record(ShopRecord::kSize, 0);
        SetTextIn(record, S::Name, name);
        SetNumberIn(record, S::Price, price);
        SetNumberIn(record, S::Adds, adds);
        bytes.insert(bytes.end(), record.begin(), record.end());
        // Runs 150, 350, 750 and so on: price + 50 doubles each time, which puts the fifteenth at
        // 3276750, well inside int32_t.
        price = price * 2 + 50;
        // Multiplying before the division keeps the half: weapons run 4, 8, 14, 23, 36 and armour
        // 1, 3, 6, 11, 18.
        adds = adds * 3 / 2 + 2;
    }
    return bytes;
}

}  // namespace

std::vector<uint8_t> DemoWeaponFile() { return ShopFile(kWeapons, 4); }

std::vector<uint8_t> DemoArmourFile() { return ShopFile(kArmour, 1); }

// Stronger and further apart with each level.
std::vector<uint8_t> DemoMasterFile() {
    std::vector<uint8_t> bytes;
    int32_t experience = 100;
    for (int n = 0; n < kMasterCount; ++n) {
        const DemoMaster& master = kMasters[n];
        RecordBytes record(MasterRecord::kSize, 0);
        SetTextIn(record, M::Name, master.name);
        SetTextIn(record, M::Weapon, master.weapon);
        SetTextIn(record, M::Beaten, master.beaten);
        SetTextIn(record, M::Advice1, "Train every day, and rest every night.");
        // Even n are the odd levels, so levels 1, 3, 5 and so on get this line.
        SetTextIn(record, M::Advice2, n % 2 == 0 ? "`7Come back when you are stronger." : "");
        const int level = n + 1;
        // Level 3, for example, gets 90 here and 180 hit points, and gives 36, 15 and 9 below.
        SetNumberIn(record, M::Strength, static_cast<int32_t>(level * level * 10));
        SetNumberIn(record, M::HitPoints, static_cast<int32_t>(level * level * 20));
        SetNumberIn(record, M::GivesHitPoints, static_cast<int32_t>(level * 12));
        SetNumberIn(record, M::GivesStrength, static_cast<int32_t>(level * 5));
        SetNumberIn(record, M::GivesDefence, static_cast<int32_t>(level * 3));
        SetNumberIn(record, M::Experience, experience);
        bytes.insert(bytes.end(), record.begin(), record.end());
        // Grows two and a half times, rounded down: 100, 250, 625, 1562.
        experience = experience * 5 / 2;
    }
    return bytes;
}
