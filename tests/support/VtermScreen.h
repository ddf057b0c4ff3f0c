#pragma once
// A terminal emulator (libvterm) that a program's output is fed into, so a
// test can read the screen a user would see: glyphs, colours, cursor, modes.
//
//   VtermScreen screen(25, 80);
//   screen.Feed(bytes);                        // anything a program writes
//   screen.Contains("Main menu");              // text anywhere on the screen
//   screen.RowText(3);                         // row 3 as UTF-8, 80 columns
//   TermCell c = screen.Cell(1, 3);            // column 1, row 3 (1-based)
//   c.glyph; c.foreground.red; c.background.index; c.blink
//   screen.CursorColumn(); screen.CursorVisible(); screen.AltScreen();
//   screen.TakeReplies();                      // what the terminal answers (DA, CPR)
#include <cstdint>
#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

struct TermColour {
    bool isDefault = false;                // the terminal's default colour (never set, or reset)
    bool indexed = false;                  // set by index (16 or 256 colours): see index
    uint8_t index = 0;                     // ANSI order: 0..7 normal, 8..15 bright, 16..255 xterm's
    uint8_t red = 0, green = 0, blue = 0;  // as shown, for indexed colours too
};

struct TermCell {
    char32_t glyph = U' ';  // first code point of the cell; blank cells are ' '
    TermColour foreground;
    TermColour background;
    bool blink = false;
    bool reverse = false;
};

class VtermScreen {
public:
    VtermScreen(int rows, int columns);
    ~VtermScreen();
    VtermScreen(const VtermScreen&) = delete;
    VtermScreen& operator=(const VtermScreen&) = delete;

    void Feed(std::string_view bytes);
    // Bytes the emulated terminal sent back since the last call.
    std::string TakeReplies();
    void Resize(int rows, int columns);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    TermCell Cell(int column, int row) const;
    std::string RowText(int row) const;
    // Every row, trailing blanks cut, joined with '\n' (for failure messages).
    std::string Text() const;
    bool Contains(std::string_view text) const;

    int CursorColumn() const;  // 1-based
    int CursorRow() const;
    bool CursorVisible() const { return cursorVisible_; }
    bool CursorBlinks() const { return cursorBlink_; }
    int CursorShape() const { return cursorShape_; }  // 1 block, 2 underline, 3 bar
    bool AltScreen() const { return altScreen_; }
    int MouseMode() const { return mouseMode_; }  // 0 off, 1 click, 2 drag, 3 motion

private:
    static int OnProperty(int prop, void* value, void* user);
    static void OnOutput(const char* bytes, size_t size, void* user);

    VTerm* vt_;
    VTermScreen* screen_;
    int rows_;
    int columns_;
    std::string replies_;
    bool cursorVisible_ = true;
    bool cursorBlink_ = false;
    int cursorShape_ = 1;
    bool altScreen_ = false;
    int mouseMode_ = 0;
};
