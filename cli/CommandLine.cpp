#include "cli/CommandLine.h"

#include <iostream>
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
#include "cli/VersionCommands.h"
#include "errors/RunTimeError.h"
#include "saving/InterruptedSaves.h"
#include "text/VisibleText.h"

namespace {

constexpr std::string_view kCommands[] = {"players", "monsters", "weapons", "armour",   "masters", "menus",
                                          "lines",   "mail",     "check",   "versions", "restore"};
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

}  // namespace

bool IsCommandLine(int argc, char** argv) {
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
    if (at >= argc) return false;
    for (const std::string_view command : kCommands)
        if (command == argv[at]) return true;
    return false;
}

int RunCommandLine(int argc, char** argv) {
    CLI::App app{
        "Works on LORD's files from the command line, through the same rules and safe saves as the\n"
        "full-screen editor (VEX without a command).",
        "VEX"};
    app.require_subcommand(1);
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
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : kExitUsage;
    }
    try {
        const ProgramFolders folders = EnterCommandFolder(dir);
        // Before any command reads a file that a killed save left half rewritten, as the editor does at its start.
        for (const std::string& told : FinishInterruptedSaves(folders))
            std::cerr << "VEX: " << VisibleText(told) << "\n";
        // check reports a missing or damaged VEX.CFG as one of its findings.
        const std::vector<CLI::App*> chosen = app.get_subcommands();
        if (chosen.empty() || chosen.front()->get_name() != "check") UseConfiguredLordDirectory(folders);
        return run(folders);
    } catch (const CommandError& e) {
        std::cerr << "VEX: " << e.what() << "\n";
    } catch (const RunTimeError& e) {
        std::cerr << "VEX: " << e.what() << "\n";
    }
    return kExitFailed;
}
