// make-pictures DEMO_DIR OUT_DIR: runs VEX and setup on the headless host
// in a demo directory that make-demo wrote (with VEX.DAT beside it), types
// the keys that reach each screen and draws what the user then sees into
// OUT_DIR/NAME.png. Each screen must show a text of its own first, so a
// changed screen fails here instead of leaving a wrong picture behind.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Startup.h"
#include "console/host/headless/HeadlessHost.h"
#include "files/ProgramFolders.h"
#include "formats/vexdat/ResourceImageData.h"
#include "setup/SetupFlow.h"
#include "shell/StartUp.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kEnter = "\r";
constexpr const char* kDown = "\x1b[B";
constexpr const char* kRight = "\x1b[C";
constexpr const char* kAltG = "\x1bg";
constexpr const char* kAltL = "\x1bl";

struct Picture {
    const char* name;
    const std::function<int(const ProgramFolders&)> program;
    std::vector<std::string> keys;  // each as a terminal sends it
    const char* shows;              // a text the screen must hold
};

const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = {
        {"main-menu", RunEditor, {}, "Quit Vexillum"},
        {"player-editor", RunEditor, {kEnter}, "Grimtooth"},
        {"monster-editor", RunEditor, {kDown, kEnter, kRight, kRight}, "Strength"},
        {"drawer", RunEditor, {kDown, kDown, kEnter, kAltL, kRight, kRight, kRight, kRight, kEnter}, "SHOWCASE"},
        {"weapons-editor", RunEditor, {kDown, kDown, kDown, kDown, kEnter, kEnter, kRight}, "Weapon 2 of 15"},
        {"masters-editor", RunEditor, {kDown, kDown, kDown, kDown, kEnter, kDown, kDown, kEnter}, "Master 1 of 11"},
        {"mailer",
         RunEditor,
         {kDown, kDown, kDown, kEnter, kEnter, kEnter, "`%Well fought at the inn, `0Grimtooth`%!", kEnter, kDown, kAltG,
          "5000", kEnter},
         "to users pocket"},
        {"palette-editor",
         RunSetup,
         {kRight, kDown, kEnter, kRight, kRight, kRight, kRight, kRight, kRight},
         "Key Help"},
    };
    return pictures;
}

std::array<uint8_t, Display::kFontBytes> StandardFontOfVexDat() {
    std::ifstream in(kResourceFileName, std::ios::binary);
    std::vector<char> bytes(ResourceImageData::kSize);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error(std::string("cannot read ") + kResourceFileName);
    return ResourceImageData::FromBytes(reinterpret_cast<const uint8_t*>(bytes.data())).StandardFont;
}

bool Shows(const HeadlessHost& host, int rows, const std::string& text) {
    for (int y = 1; y <= rows; ++y)
        if (host.RowText(y).find(text) != std::string::npos) return true;
    return false;
}

void Render(const Picture& picture, const fs::path& outDir) {
    constexpr int kRows = 25;
    // setup loads no character set of its own: it shows the one the display
    // starts with, which VEX.DAT's StandardFont stands for, as in the window.
    HeadlessHost host(HeadlessOptions{kRows, true, 0, StandardFontOfVexDat()});
    for (const std::string& key : picture.keys) host.AddBytes(key);
    StartProgramConsole(host);
    try {
        // The demo folder it runs in is the editor's folder.
        picture.program(ProgramFolders::ForEditorFolder("."));
        std::string said;
        for (const std::string& line : host.Lines()) said += " " + line;
        throw std::runtime_error("the program ended before its screen was reached:" + said);
    } catch (const ScriptExhausted&) {
        // The screen now waits for the next key: this is what the user sees.
    }
    if (!Shows(host, kRows, picture.shows))
        throw std::runtime_error(std::string("the screen does not show \"") + picture.shows + "\"");
    host.RenderPng((outDir / (std::string(picture.name) + ".png")).string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make-pictures DEMO_DIR OUT_DIR\n", stderr);
        return 2;
    }
    const fs::path outDir = fs::absolute(argv[2]);
    fs::current_path(argv[1]);
    for (const Picture& picture : Pictures()) {
        try {
            Render(picture, outDir);
            std::printf("  drew    %s.png\n", picture.name);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "make-pictures: %s: %s\n", picture.name, e.what());
            return 1;
        }
    }
    return 0;
}
