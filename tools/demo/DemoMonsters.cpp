/*
 * Generates 131 monster records of 239 bytes by formula. For each index, DemoEnemyFile fills a
 * zeroed record through PutText and PutNumber at fixed offsets, then appends it to the file.
 */
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "bytes/LittleEndian.h"
#include "tools/demo/DemoFiles.h"

namespace {

constexpr int kMonsters = 131;
constexpr int kRecordSize = 239;

const char* const kKinds[] = {"Rat",  "Goblin",  "Wolf",  "Troll", "Bandit", "Wraith",
                              "Ogre", "Serpent", "Golem", "Harpy", "Wyvern"};
const char* const kTempers[] = {"Grumpy", "Sly", "Hungry", "Mad",  "Old",     "Dire",
                                "Ashen",  "Bog", "Iron",   "Pale", "Thorned", "Howling"};
const char* const kColours[] = {"`2", "`3", "`4", "`5", "`6", "`9", "`0", "`!", "`@", "`#", "`$", "`%"};
const char* const kAttacks[] = {"bites you",    "swings a club",    "claws at you", "spits venom",
                                "throws rocks", "howls and lunges", "casts a hex"};

// A length byte, then the characters; what lies behind them keeps its zeros. The text must fit
// before the next field: 60 characters at offsets 0 and 69, 100 at 138.
void PutText(std::array<uint8_t, kRecordSize>& r, int offset, std::string_view text) {
    r[static_cast<size_t>(offset)] = static_cast<uint8_t>(text.size());
    for (size_t i = 0; i < text.size(); ++i) r[static_cast<size_t>(offset) + 1 + i] = static_cast<uint8_t>(text[i]);
}

void PutNumber(std::array<uint8_t, kRecordSize>& r, int offset, int32_t value) {
    LittleEndian::PutSigned(std::span(r).subspan(static_cast<size_t>(offset)), 4, value);
}

}  // namespace

// Eleven monsters a level for levels 1 to 11, the rest for level 12, stronger as they go.
std::vector<uint8_t> DemoEnemyFile() {
    std::vector<uint8_t> bytes;
    for (int n = 0; n < kMonsters; ++n) {
        // 131 is 11 * 11 + 10, so level 12 gets ten monsters, n from 121 to 130.
        int level = n / 11 + 1;
        std::array<uint8_t, kRecordSize> r{};
        // Tempers repeat every 12 and kinds every 11, so a pair first recurs after 132 and the 131
        // names all differ.
        std::string name = std::string(kColours[n % 12]) + kTempers[n % 12] + " " + kKinds[n % 11];
        PutText(r, 0, name);
        // The first monster gets 1 * 9 + 0 = 9, the last 144 * 9 + 130 = 1426.
        PutNumber(r, 61, level * level * 9 + n);
        PutNumber(r, 65, level * level * 40 + n * 7);
        PutText(r, 69, kAttacks[n % 7]);
        PutNumber(r, 130, level * level * 25 + n * 3);
        PutNumber(r, 134, level * 18 + n % 11 * 2);
        PutText(r, 138, "The " + std::string(kKinds[n % 11]) + " falls, and the forest is quiet again.");
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return bytes;
}
