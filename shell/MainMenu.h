#pragma once
// The editor's home screen: five lines, four tools and Quit.
namespace MainMenu {
void Init();
void Run();
void Done();
}  // namespace MainMenu
