// Runs a program in a pseudo-terminal read and answered by libvterm, as the
// start-up benchmark does, until a text shows and the answers to its start-up
// queries have been taken in, then ends it with SIGTERM.
// scripts/startup-order runs the programs under callgrind through it.
//
//   run-to-first-screen [--term NAME] [--answer-slots] [--dir DIR] TEXT PROGRAM [ARGUMENT...]
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "tests/support/PtyRunner.h"

int main(int argc, char** argv) {
    PtyOptions options;
    int i = 1;
    for (; i < argc && std::string_view(argv[i]).starts_with("--"); ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--answer-slots") {
            for (int slot = 0; slot < 16; ++slot) options.paletteSlots.push_back("rgb:0000/0000/0000");
        } else if ((flag == "--term" || flag == "--dir") && i + 1 < argc) {
            (flag == "--term" ? options.term : options.workingDirectory) = argv[++i];
        } else {
            std::fprintf(stderr, "run-to-first-screen: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (argc - i < 2) {
        std::fprintf(
            stderr,
            "usage: run-to-first-screen [--term NAME] [--answer-slots] [--dir DIR] TEXT PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const std::string text = argv[i++];
    const std::string program = argv[i++];
    options.arguments.assign(argv + i, argv + argc);
    PtyRunner run(program, options);
    // Under callgrind a start takes seconds.
    constexpr int kWaitMs = 60000;
    const bool shown = run.WaitForText(text, kWaitMs);
    constexpr int kAnswersTakenMs = 2000;
    run.ReadFor(kAnswersTakenMs);
    run.Signal(SIGTERM);
    run.WaitForExit(kWaitMs);
    if (!shown) std::fprintf(stderr, "run-to-first-screen: %s showed no \"%s\"\n", program.c_str(), text.c_str());
    return shown ? 0 : 1;
}
