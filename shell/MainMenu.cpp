#include "shell/MainMenu.h"

// Placeholder until the main menu lands: the editor ends after loading.
namespace MainMenu {
void Init() {}
void Run() {}
void Done() {}
}  // namespace MainMenu
