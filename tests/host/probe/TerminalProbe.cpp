// A tiny program on the terminal host for the host's tests: enters screen
// mode, shows "READY" and the mouse pointer, then ends as the keys say: q
// returns 0, Esc returns 27, e ends with a run-time error; Ctrl-C is Ctrl-Break.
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
            d.Char(static_cast<int>(i) + 3, 1) = static_cast<uint8_t>("READY"[i]);
            d.Attr(static_cast<int>(i) + 3, 1) = 0x1E;
        }
        if (Console::MouseHw().Reset(Console::CurrentHost().MouseButtonCount(), d.rows) > 0) {
            Console::MouseHw().Show();
        }
        while (true) {
            Console::Pump(1000);
            while (Console::Keys().HasKey()) {
                uint8_t key = Console::Keys().TakeKey();
                if (key == 'q') return 0;
                if (key == 27) return 27;
                if (key == 'e') throw RunTimeError(5, "probe");
            }
        }
    });
}
