#pragma once
// The drawer on the headless host for the art editor's tests: a LORD
// directory that is also the editor's folder, a key script in a few words,
// and pictures of the canvas rows taken as the script goes.
#include <memory>
#include <string>
#include <vector>

#include "console/host/headless/HeadlessHost.h"
#include "drawer/MenuDrawer.h"
#include "tests/support/TestDirectory.h"

// A screen's canvas rows, each cell its character and attribute.
using Picture = std::vector<std::string>;

// One key per word: "a-m" Alt-M, "c-z" Ctrl-Z, "c-up" Ctrl-Up, "s-rt" Shift
// with Right, "rt lt up dn" arrows, "ins del bs home end tab enter esc",
// "f1" to "f10", "'x" the character x.
void AddScript(HeadlessHost& host, const std::string& script);
std::string Repeated(const std::string& word, int times);

class ArtEditorHost {
public:
    // LORDTXT.DAT holds txtFile; the drawer is opened and its first menu loaded.
    explicit ArtEditorHost(const std::string& txtFile);
    HeadlessHost& Host() { return *host_; }
    TestDirectory& Directory() { return dir_; }
    void Keys(const std::string& script) { AddScript(*host_, script); }
    // Takes the picture the screen shows when the script gets here.
    void Snap(Picture& into);
    Picture Shown() const;
    // Runs the drawer until the script is used up.
    void Run();
    std::string Text(int x, int y, size_t length) const;
    std::string File(const std::string& name) const;

private:
    TestDirectory dir_;
    std::unique_ptr<HeadlessHost> host_;
    FontGlyphs font_{};
};

// Cell x, y of a picture.
uint8_t CharIn(const Picture& picture, int x, int y);
uint8_t AttributeIn(const Picture& picture, int x, int y);
std::string TextIn(const Picture& picture, int x, int y, int length);
