#include "cli/CommandLine.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>

#include "cli/CheckCommand.h"
#include "cli/CommandError.h"
#include "cli/CommandSetup.h"
#include "cli/DiffCommand.h"
#include "cli/LineCommands.h"
#include "cli/MailBoxCommands.h"
#include "cli/MailCommand.h"
#include "cli/MenuCommands.h"
#include "cli/MenuSectionCommands.h"
#include "cli/RecordCommands.h"
#include "cli/RecordKind.h"
#include "cli/StandardOutput.h"
#include "cli/Told.h"
#include "cli/VersionCommands.h"
#include "errors/RunTimeError.h"
#include "saving/InterruptedSaves.h"
#include "text/VisibleText.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr std::string_view kHelp = "help";

// Where the command's own words start, behind a --dir DIR, if any.
int CommandStart(int argc, char** argv) {
    int at = 1;
    while (at < argc) {
        const std::string_view word = argv[at];
        if (word == "--dir")
            at += 2;
        else if (word.starts_with("--dir="))
            ++at;
        else
            break;
    }
    return std::min(at, argc);
}

// The last command chosen on the line: the program itself when none was.
CLI::App* LastChosen(CLI::App& app) {
    CLI::App* last = &app;
    while (!last->get_subcommands().empty()) last = last->get_subcommands().front();
    return last;
}

std::string CommandPath(const CLI::App* command) {
    std::string path;
    for (; command != nullptr && command->get_parent() != nullptr; command = command->get_parent())
        path = command->get_name() + (path.empty() ? "" : " " + path);
    return path;
}

std::string CommandsOf(const CLI::App* command) {
    std::string names;
    for (const CLI::App* sub : command->get_subcommands({})) names += (names.empty() ? "" : ", ") + sub->get_name();
    return names;
}

std::string UnknownCommand(const CLI::App* at, const std::string& word) {
    const std::string path = CommandPath(at);
    return "unknown command '" + (path.empty() ? "" : path + " ") + word + "'; " + (path.empty() ? "VEX" : path) +
           " takes " + CommandsOf(at);
}

// The option parser's complaint in the words of every other message; a
// command that is missing or unknown is named with the ones there are.
std::string UsageMessage(CLI::App& app, const CLI::Error& e) {
    CLI::App* last = LastChosen(app);
    const std::string path = CommandPath(last);
    const std::string more = "; VEX help" + (path.empty() ? "" : " " + path) + " tells more";
    if (last->get_require_subcommand_min() > 0 && last->get_subcommands().empty()) {
        const std::vector<std::string> left = last->remaining();
        const std::string where = path.empty() ? "VEX" : path;
        if (!left.empty() && !left.front().starts_with('-')) return UnknownCommand(last, left.front());
        if (left.empty()) return where + " needs a command: " + CommandsOf(last);
    }
    return e.what() + more;
}

int RunCommand(int argc, char** argv) {
    CLI::App app{
        "Works on LORD's files from the command line, through the same rules and safe saves as the\n"
        "full-screen editor (VEX without a command).",
        "VEX"};
    app.require_subcommand(1);
    app.failure_message(
        [&app](const CLI::App*, const CLI::Error& e) { return "VEX: " + VisibleText(UsageMessage(app, e)) + "\n"; });
    std::string dir;
    app.add_option("--dir", dir, "the editor's folder, holding VEX.CFG (else VEX_DIR, else the current folder)");
    CommandRun run;
    AddRecordCommands(app, PlayerKind(), "players", run);
    AddDiffCommand(*app.get_subcommand(PlayerKind().command), PlayerKind(), run);
    AddRecordCommands(app, MonsterKind(), "monsters", run);
    for (const RecordKind* kind : {&WeaponKind(), &ArmourKind(), &MasterKind()})
        AddRecordCommands(app, *kind, kind->command, run);
    AddDiffCommand(*app.get_subcommand(MonsterKind().command), MonsterKind(), run);
    AddMenuCommands(app, run);
    AddMenuSectionCommands(*app.get_subcommand("menus"), run);
    AddLineCommands(app, run);
    AddMailCommand(app, run);
    AddMailBoxCommands(*app.get_subcommand("mail"), run);
    AddVersionCommands(app, run);
    AddCheckCommand(app, run);
    // VEX help [COMMAND...] is COMMAND... --help.
    std::vector<std::string> words(argv + 1, argv + argc);
    const auto start = words.begin() + CommandStart(argc, argv) - 1;
    if (start != words.end() && *start == kHelp) {
        // Help of a command that is not there would be the help of the one before it.
        const CLI::App* at = &app;
        for (auto word = start + 1; word != words.end(); ++word) {
            try {
                at = at->get_subcommand(*word);
            } catch (const CLI::OptionNotFound&) {
                Tell(UnknownCommand(at, *word));
                return kExitUsage;
            }
        }
        words.erase(start);
        words.emplace_back("--help");
    }
    std::reverse(words.begin(), words.end());
    try {
        app.parse(words);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : kExitUsage;
    }
    try {
        const ProgramFolders folders = EnterCommandFolder(dir);
        // Before any command reads a file that a killed save left half rewritten, as the editor does at its start.
        for (const std::string& told : FinishInterruptedSaves(folders)) Tell(told);
        // check reports a missing or damaged VEX.CFG as one of its findings.
        const std::vector<CLI::App*> chosen = app.get_subcommands();
        if (chosen.empty() || chosen.front()->get_name() != "check") UseConfiguredLordDirectory(folders);
        return run(folders);
    } catch (const CommandError& e) {
        Tell(e.what());
    } catch (const RunTimeError& e) {
        Tell(e.what());
    } catch (const std::exception& e) {
        // A library's failure on input no check foresaw (a JSON value it cannot hold): a failure like any other.
        Tell(e.what());
    }
    return kExitFailed;
}

}  // namespace

bool IsCommandLine(int argc, char** argv) {
    const int at = CommandStart(argc, argv);
    if (at >= argc) return false;
    // The editor takes no word of its own: any word is a command, known or
    // not; -h asks for the commands' help.
    const std::string_view word = argv[at];
    return word == "-h" || !word.starts_with('-');
}

int RunCommandLine(int argc, char** argv) {
    StandardOutput output;
    const int code = RunCommand(argc, argv);
    if (const std::optional<std::string> lost = output.Finish()) {
        if (*lost != StandardOutput::kReaderGone) Tell("standard output not written: " + *lost);
        return kExitFailed;
    }
    return code;
}

int WithStandardOutputClosed(int code) {
    if (const std::optional<std::string> lost = StandardOutputClosed()) {
        Tell("standard output not written: " + *lost);
        return kExitFailed;
    }
    return code;
}
