/*
 * Sorts a program's arguments into its own options, the two common ones and errors, and words the
 * reply when the program should end at once. ReadCommandLine leaves exitCode unset when the
 * program is to go on; otherwise it fills exitCode and reply, and PrintReply prints the one and
 * returns the other. HelpText serves both a request for help and an argument that was not
 * understood.
 */
#include "console/CommandLine.h"

#include <algorithm>
#include <cstdio>

#include "text/VisibleText.h"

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
    auto typed = [](const ProgramOption& option) {
        return std::string(option.name) + (option.value.empty() ? "" : " " + std::string(option.value));
    };
    // The longest typed form sets the column. With just --help and --version it is 9, so --help
    // gets 5 blanks and --version 2. No form is longer than width, so the unsigned subtraction
    // below cannot wrap.
    size_t width = 0;
    for (const ProgramOption& option : options) width = std::max(width, typed(option).size());

    std::string text = "usage: " + std::string(usage.command);
    for (const ProgramOption& option : options) text += " [" + typed(option) + "]";
    text += "\n" + std::string(usage.purpose) + "\n\n";
    for (const ProgramOption& option : options) {
        text += "  " + typed(option) + std::string(width + 2 - typed(option).size(), ' ');
        text += std::string(option.help) + "\n";
    }
    const std::string_view manual = usage.manual.empty() ? usage.command : usage.manual;
    text += "\nThe manual page " + std::string(manual) + "(1) tells more.\n";
    return text;
}

}  // namespace

bool CommandLine::Has(std::string_view option) const {
    return std::find(chosen.begin(), chosen.end(), option) != chosen.end();
}

std::optional<std::string> CommandLine::Value(std::string_view option) const {
    // Searched from the back, so an option given twice yields its last value.
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        if (it->first == option) return it->second;
    }
    return std::nullopt;
}

CommandLine ReadCommandLine(const ProgramUsage& usage, int argc, char* const* argv) {
    CommandLine line;
    bool help = false, version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view name = argument.substr(0, argument.find('='));
        // An option without a value must match the whole argument, so adding "=1" to it makes it
        // unknown. One with a value is matched on the part before "=".
        const auto own = std::find_if(usage.options.begin(), usage.options.end(), [&](const ProgramOption& o) {
            return o.value.empty() ? o.name == argument : o.name == name;
        });
        // A value that is missing, or empty, is an argument not understood.
        const bool inlineValue = name.size() < argument.size();
        // After "=" the value is missing when nothing follows. Otherwise the next argument must
        // exist and not be empty; it is taken even if it looks like an option itself.
        const bool missing = own != usage.options.end() && !own->value.empty() &&
                             (inlineValue ? argument.size() == name.size() + 1 : i + 1 >= argc || !*argv[i + 1]);
        if (own != usage.options.end() && !missing) {
            // A view of the name in usage, not a copy, so the text behind usage must outlive the
            // result.
            line.chosen.push_back(own->name);
            if (!own->value.empty()) {
                line.values.emplace_back(
                    own->name, inlineValue ? std::string(argument.substr(name.size() + 1)) : std::string(argv[++i]));
            }
        } else if (argument == "--help") {
            // Only noted here, because a later argument may still turn out to be an error.
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else {
            // One that is not understood wins over everything else, so a
            // typing error is never taken for a request.
            line.exitCode = kExitUsage;
            // missing is true only when own was found, so own can be dereferenced in that branch.
            const std::string what = missing
                                         ? "option '" + std::string(own->name) + "' needs a " + std::string(own->value)
                                         : "unknown argument '" + VisibleText(argument) + "'";
            line.reply = std::string(usage.command) + ": " + what + "\n" + HelpText(usage);
            line.chosen.clear();
            line.values.clear();
            return line;
        }
    }
    // Help wins when both were asked for, in whichever order.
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
