#pragma once
// setup's pull-down menu bar: up to 10 menus of up to 19 items, drawn into
// the off-screen page and driven by the keyboard only. Program-wide state.
#include <cstdint>
#include <span>
#include <string_view>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"

inline constexpr int kMaxMenus = 10;
inline constexpr int kMaxMenuItems = 19;
inline constexpr int kMenuTitleWidth = 15;
inline constexpr int kMenuItemWidth = 20;

// The open menu and its highlighted item, both from 1.
struct MenuBarCursor {
    int menu = 1;
    int item = 1;
};

// Applies one key to the cursor; itemCounts holds one count per menu.
// True when the key makes a choice (Enter, or Esc / Alt-X meaning File / Exit).
bool ApplyMenuBarKey(MenuBarCursor& cursor, PcKey key, std::span<const int> itemCounts);

void InitMenus();
void AddMenu(std::string_view name);
void AddMenuItem(std::string_view text);
void DrawMenus();
// Returns when a choice is made; the choice is CurrentMenu / CurrentItem.
void ChooseMenuItem();
void DoneMenus();
int CurrentMenu();
int CurrentItem();
