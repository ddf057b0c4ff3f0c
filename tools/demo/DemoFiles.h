#pragma once
// The demo LORD directory's files, made up for trying the editor: no byte
// of them comes from a real game.
#include <cstdint>
#include <vector>

std::vector<uint8_t> DemoPlayerFile();
std::vector<uint8_t> DemoEnemyFile();
std::vector<uint8_t> DemoWeaponFile();
std::vector<uint8_t> DemoArmourFile();
std::vector<uint8_t> DemoMasterFile();
std::vector<uint8_t> DemoLordTxt();
std::vector<uint8_t> DemoLordExt();
// mail0.dat: the first player's mail file.
std::vector<uint8_t> DemoMailFile();
