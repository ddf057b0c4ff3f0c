// A tiny program on the terminal host for the host's tests: enters screen
// mode, shows "READY" and then ends as the keys say: q returns normally, e
// ends with a run-time error; Ctrl-C is Ctrl-Break.
#include <string_view>

#include "console/core/Console.h"
#include "console/core/ProgramEnd.h"
#include "console/host/terminal/TerminalHost.h"

int main() {
    std::unique_ptr<Host> host = MakeTerminalHost();
    Console::Attach(*host);
    return RunProgram([] {
        Console::ScreenOperation();
        Display& d = Console::Vga();
        for (size_t i = 0; i < std::string_view("READY").size(); ++i) {
            d.Char(static_cast<int>(i) + 1, 1) = static_cast<uint8_t>("READY"[i]);
            d.Attr(static_cast<int>(i) + 1, 1) = 0x1E;
        }
        while (true) {
            Console::Pump(1000);
            while (Console::Keys().HasKey()) {
                uint8_t key = Console::Keys().TakeKey();
                if (key == 'q') return 0;
                if (key == 'e') throw RunTimeError(5, "probe");
            }
        }
    });
}
