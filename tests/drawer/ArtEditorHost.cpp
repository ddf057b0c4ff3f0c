/*
 * Turns short key scripts into console events and plays the menu drawer against them, so that a
 * test can type and then look at the screen and the files left behind. The constructor prepares
 * the console, the directory and the keys that open the first menu. Later calls only queue more
 * keys and snapshots; the drawer handles them when Run is called. Screen and picture coordinates
 * count from 1, and the readers turn them into string offsets.
 */
#include "tests/drawer/ArtEditorHost.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "console/KeyCodes.h"
#include "console/Startup.h"
#include "files/LordDirectory.h"

void AddScript(HeadlessHost& host, const std::string& script) {
    static const struct {
        const char* word;
        Key key;
    } kNamed[] = {
        {"rt", Key::Right},  {"lt", Key::Left}, {"up", Key::Up},   {"dn", Key::Down},
        {"home", Key::Home}, {"end", Key::End}, {"ins", Key::Ins}, {"del", Key::Del},
    };
    static const struct {
        const char* word;
        uint8_t code;
    } kCharacters[] = {{"bs", kKeyBackspace}, {"esc", kKeyEsc},   {"enter", kKeyEnter},
                       {"tab", '\t'},         {"c-z", kKeyCtrlZ}, {"c-y", kKeyCtrlY}};
    std::istringstream words(script);
    for (std::string word; words >> word;) {
        bool known = false;
        for (const auto& character : kCharacters) {
            if (word != character.word) continue;
            host.AddKey(character.code);
            known = true;
        }
        if (known) continue;
        // Words are split at white space, so a space character can't be typed this way: the quote
        // would stand alone.
        if (word[0] == '\'') {
            host.AddKey(static_cast<uint8_t>(word[1]));
        } else if (word.starts_with("a-")) {
            host.AddEvent(KeyEvent{Key::Char, kAlt, static_cast<uint32_t>(word[2])});
        } else if (word == "c-up") {
            host.AddExtended(kScanCtrlUp);
        } else if (word[0] == 'f') {
            // "f1" gives kScanF1 itself and "f10" kScanF1 + 9. Any word starting with f lands
            // here, and std::stoi throws if no number follows.
            host.AddExtended(static_cast<uint8_t>(kScanF1 + std::stoi(word.substr(1)) - 1));
        } else {
            // Shift goes only with the keys in kNamed: "s-rt" is looked up as "rt", while "s-f1"
            // becomes "f1", is not found and throws.
            const bool shift = word.starts_with("s-");
            const std::string name = shift ? word.substr(2) : word;
            for (const auto& named : kNamed) {
                if (name != named.word) continue;
                host.AddEvent(KeyEvent{named.key, static_cast<uint8_t>(shift ? kShift : 0), 0});
                known = true;
            }
            if (!known) throw std::invalid_argument("no such key in a script: " + word);
        }
    }
}

std::string Repeated(const std::string& word, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += word + " ";
    return script;
}

ArtEditorHost::ArtEditorHost(const std::string& txtFile) {
    host_ = std::make_unique<HeadlessHost>(HeadlessOptions{25, true, 0});
    StartProgramConsole(*host_);
    dir_.Enter();
    SetLordDirectory(dir_.Path() + "/");
    dir_.Write("LORDTXT.DAT", std::vector<uint8_t>(txtFile.begin(), txtFile.end()));
    host_->AddExtended(kScanAltL);
    host_->AddKey(kKeyEnter);
}

void ArtEditorHost::Snap(Picture& into) {
    // The picture is filled in during Run through this reference, so it must outlive the run and
    // is empty before it.
    host_->AddAction([this, &into] { into = Shown(); });
}

Picture ArtEditorHost::Shown() const {
    Picture rows;
    for (int y = 1; y <= 25; ++y) {
        std::string row;
        for (int x = 1; x <= 80; ++x) {
            // Two bytes a cell: column x has its character at offset 2x - 2 and its attribute at
            // 2x - 1, which CharIn and AttributeIn rely on.
            row += static_cast<char>(host_->CharAt(x, y));
            row += static_cast<char>(host_->AttrAt(x, y));
        }
        rows.push_back(row);
    }
    return rows;
}

void ArtEditorHost::Run() {
    // The folder it works in is the editor's folder too.
    MenuDrawer drawer(dir_.AsStateFolder());
    drawer.Init(DrawerFonts{&font_, &font_});
    // Running out of script is the expected way out; a drawer that returns by itself fails the
    // test.
    EXPECT_THROW(drawer.Run(), ScriptExhausted);
}

std::string ArtEditorHost::Text(int x, int y, size_t length) const {
    return host_->RowText(y).substr(static_cast<size_t>(x - 1), length);
}

std::string ArtEditorHost::File(const std::string& name) const {
    const std::vector<uint8_t> bytes = dir_.Read(name);
    return {bytes.begin(), bytes.end()};
}

uint8_t CharIn(const Picture& picture, int x, int y) {
    return static_cast<uint8_t>(picture[static_cast<size_t>(y - 1)][static_cast<size_t>(x * 2 - 2)]);
}

uint8_t AttributeIn(const Picture& picture, int x, int y) {
    return static_cast<uint8_t>(picture[static_cast<size_t>(y - 1)][static_cast<size_t>(x * 2 - 1)]);
}

std::string TextIn(const Picture& picture, int x, int y, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(CharIn(picture, x + i, y));
    return text;
}
