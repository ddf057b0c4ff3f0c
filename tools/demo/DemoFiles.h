#pragma once
// The demo LORD directory's files, made up for trying the editor: no byte
// of them comes from a real game.
#include <cstdint>
#include <string_view>
#include <vector>

std::vector<uint8_t> DemoPlayerFile();
std::vector<uint8_t> DemoEnemyFile();
std::vector<uint8_t> DemoWeaponFile();
std::vector<uint8_t> DemoArmourFile();
std::vector<uint8_t> DemoMasterFile();
std::vector<uint8_t> DemoLordTxt();
std::vector<uint8_t> DemoLordExt();
// TRAINTXT.DAT: a few masters' speeches.
std::vector<uint8_t> DemoTrainTxt();
// mail0.dat: the first player's mail file.
std::vector<uint8_t> DemoMailFile();
struct DemoFile {
    std::string_view name;
    std::vector<uint8_t> bytes;
};
// The fight lines and the looks.
std::vector<DemoFile> DemoLineFiles();
