#include "console/CommandLine.h"

#include <algorithm>
#include <cstdio>

#include "console/core/VisibleText.h"

#ifndef VEX_VERSION
#error "VEX_VERSION comes from the project's version in CMake"
#endif

namespace {

constexpr ProgramOption kCommonOptions[] = {
    {"--help", "show this help and exit"},
    {"--version", "show the version and exit"},
};

std::string HelpText(const ProgramUsage& usage) {
    std::vector<ProgramOption> options(usage.options.begin(), usage.options.end());
    options.insert(options.end(), std::begin(kCommonOptions), std::end(kCommonOptions));
    size_t width = 0;
    for (const ProgramOption& option : options) width = std::max(width, option.name.size());

    std::string text = "usage: " + std::string(usage.command);
    for (const ProgramOption& option : options) text += " [" + std::string(option.name) + "]";
    text += "\n" + std::string(usage.purpose) + "\n\n";
    for (const ProgramOption& option : options) {
        text += "  " + std::string(option.name) + std::string(width + 2 - option.name.size(), ' ');
        text += std::string(option.help) + "\n";
    }
    text += "\nThe manual page " + std::string(usage.command) + "(1) tells more.\n";
    return text;
}

}  // namespace

bool CommandLine::Has(std::string_view option) const {
    return std::find(chosen.begin(), chosen.end(), option) != chosen.end();
}

CommandLine ReadCommandLine(const ProgramUsage& usage, int argc, char* const* argv) {
    CommandLine line;
    bool help = false, version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto own = std::find_if(usage.options.begin(), usage.options.end(),
                                      [&](const ProgramOption& o) { return o.name == argument; });
        if (own != usage.options.end()) {
            line.chosen.push_back(own->name);
        } else if (argument == "--help") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else {
            // One that is not understood wins over everything else, so a
            // typing error is never taken for a request.
            line.exitCode = kExitUsage;
            line.reply =
                std::string(usage.command) + ": unknown argument '" + VisibleText(argument) + "'\n" + HelpText(usage);
            line.chosen.clear();
            return line;
        }
    }
    if (help) {
        line.exitCode = 0;
        line.reply = HelpText(usage);
    } else if (version) {
        line.exitCode = 0;
        line.reply = std::string(usage.command) + " (Vexillum) " VEX_VERSION "\n";
    }
    return line;
}

int PrintReply(const CommandLine& line) {
    std::FILE* to = line.exitCode == 0 ? stdout : stderr;
    std::fputs(line.reply.c_str(), to);
    std::fflush(to);
    return line.exitCode.value_or(0);
}
