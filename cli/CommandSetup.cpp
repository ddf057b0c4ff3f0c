/*
 * Prepares what a command needs before it runs and carries its text in and out. EnterCommandFolder
 * must come first: it remembers the starting folder before it changes directory, and InputText and
 * OutputText resolve the user's relative file names against that folder.
 */
#include "cli/CommandSetup.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>

#include "cli/CommandError.h"
#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "files/LordDirectory.h"
#include "files/ProgramNames.h"
#include "formats/config/ConfigRecord.h"

void WhenChosen(CLI::App* command, CommandRun& run, CommandRun work) {
    // The callback only stores the work while the line is parsed; the caller runs it later, once
    // the folder is entered. run is held by reference and must outlive the parsing.
    command->callback([&run, work = std::move(work)] { run = work; });
}

namespace {

// Where the command was started: the files a sysop names are found from there.
std::string startFolder;

// Started in /home/a, "x.csv" becomes "/home/a/x.csv" even after the change of folder. If the
// starting folder could not be learned, the name is left as it is.
std::string UserFile(const std::string& file) {
    if (file.starts_with('/') || startFolder.empty()) return file;
    return startFolder + "/" + file;
}

}  // namespace

ProgramFolders EnterCommandFolder(const std::string& dir) {
    if (char* here = getcwd(nullptr, 0)) {
        startFolder = here;
        std::free(here);
    }
    std::string folder = dir;
    const char* variable = std::getenv("VEX_DIR");
    // An empty VEX_DIR counts as none, and --dir wins over it.
    if (folder.empty() && variable) folder = variable;
    if (folder.empty() || chdir(folder.c_str()) == 0) return ProgramFolders::ForEditorFolder(".");
    throw CommandError("cannot use the editor's folder \"" + folder + "\" (" + (dir.empty() ? "VEX_DIR" : "--dir") +
                       "): " + std::strerror(errno));
}

void UseConfiguredLordDirectory(const ProgramFolders& folders) {
    const std::string config = folders.EditorFile(kConfigFileName);
    if (!FileTools::Exists(config))
        throw CommandError("VEX.CFG not found in the editor's folder; run " + ProgramName("setup") +
                           " to create it, or name the folder with --dir");
    if (ReadWholeFile(config, ConfigRecord::kSize * 64).size() < ConfigRecord::kSize)
        throw CommandError("VEX.CFG is shorter than its 1095 bytes; an old one is converted by " +
                           ProgramName("upgrade"));
    SetLordDirectory(ReadConfigFile(config).LordPath.Value());
}

std::string InputText(const std::string& file, size_t limit) {
    if (file != "-") {
        const std::vector<uint8_t> bytes = ReadWholeFile(UserFile(file), limit);
        return {bytes.begin(), bytes.end()};
    }
    std::string text;
    char block[65536];
    // The last, short block makes read fail but still has a count: 70000 bytes come as 65536 and
    // then 4464. The next read counts 0 and ends the loop.
    while (std::cin.read(block, sizeof block) || std::cin.gcount() > 0) {
        text.append(block, static_cast<size_t>(std::cin.gcount()));
        if (text.size() > limit)
            throw CommandError("standard input holds more than " + std::to_string(limit) + " bytes");
    }
    return text;
}

void OutputText(const StateFolder& state, const std::string& file, const std::string& text) {
    if (file.empty() || file == "-") {
        std::cout << text << std::flush;
        return;
    }
    ReplaceFile(state, UserFile(file), {text.begin(), text.end()});
}
