// A tiny program on the terminal host for the host's tests: enters screen
// mode, shows "READY" and the mouse pointer, then ends as the keys say: q
// returns 0, Esc returns 27, e ends with a run-time error; Ctrl-C is Ctrl-Break;
// p sets palette entry 1 to 10, 20, 30.
// With --own-handlers it first installs handlers of its own for SIGTERM
// (which says so and exits 7) and SIGWINCH; r then ends screen mode and
// tells whether both are still in place.
#include <csignal>
#include <cstring>
#include <string_view>
#include <unistd.h>

#include "console/core/Console.h"
#include "console/core/ProgramEnd.h"
#include "console/host/terminal/TerminalHost.h"

namespace {

void OwnTerm(int) {
    constexpr std::string_view kSaid = "own handler\n";
    ssize_t ignored = write(1, kSaid.data(), kSaid.size());
    (void)ignored;
    _exit(7);
}

void OwnWinch(int) {}

void InstallOwn(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

bool StillOwn(int sig, void (*handler)(int)) {
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    return now.sa_handler == handler;
}

}  // namespace

int main(int argc, char** argv) {
    bool ownHandlers = argc > 1 && std::strcmp(argv[1], "--own-handlers") == 0;
    if (ownHandlers) {
        InstallOwn(SIGTERM, OwnTerm);
        InstallOwn(SIGWINCH, OwnWinch);
    }
    std::unique_ptr<Host> host = MakeTerminalHost();
    Console::Attach(*host);
    return RunProgram([ownHandlers] {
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
                if (key == 'p') {
                    d.palette[3] = 10;
                    d.palette[4] = 20;
                    d.palette[5] = 30;
                }
                if (key == 'r' && ownHandlers) {
                    Console::CurrentHost().Restore();
                    bool back = StillOwn(SIGTERM, OwnTerm) && StillOwn(SIGWINCH, OwnWinch);
                    std::string_view said = back ? "handlers back\n" : "handlers lost\n";
                    ssize_t ignored = write(1, said.data(), said.size());
                    (void)ignored;
                    return 0;
                }
            }
        }
    });
}
