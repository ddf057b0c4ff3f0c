/*
 * Draws each Display with ncurses calls: Frame compares it with the copy in last, adds the cells
 * that differ and refreshes once. The constructor sets locale and size before newterm, which reads
 * them. Colour pairs are made on first use and kept as long as the screen.
 */
#include "bench/CursesReplay.h"

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

// Must stand before curses.h, which declares cchar_t, setcchar and mvadd_wch only with it.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "console/host/vt/FrameWriter.h"
#include "console/host/vt/TerminalColour.h"

struct CursesReplay::State {
    SCREEN* screen = nullptr;
    FILE* in = nullptr;
    std::optional<TextColourMap> colours;
    std::map<std::pair<uint32_t, uint32_t>, int> pairs;
    Display last;

    // Numbers start at 1, since pair 0 is the terminal's default colours: the first combination
    // gets 1, the next new one 2.
    int Pair(uint32_t foreground, uint32_t background) {
        auto [at, added] = pairs.try_emplace({foreground, background}, static_cast<int>(pairs.size()) + 1);
        if (added) init_extended_pair(at->second, static_cast<int>(foreground), static_cast<int>(background));
        return at->second;
    }
};

CursesReplay::CursesReplay(const char* term, ColourDepth depth, FILE* out) : state_(std::make_unique<State>()) {
    std::setlocale(LC_ALL, "C.UTF-8");  // UTF-8 output, as the frame writer's
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    state_->colours.emplace(depth);
    state_->in = std::fopen("/dev/null", "r");
    state_->screen = newterm(term, out, state_->in);
    if (!state_->screen) throw std::runtime_error(std::string("ncurses does not know ") + term);
    set_term(state_->screen);
    start_color();
}

CursesReplay::~CursesReplay() {
    set_term(state_->screen);
    endwin();
    delscreen(state_->screen);
    std::fclose(state_->in);
}

void CursesReplay::Frame(const Display& d) {
    State& s = *state_;
    set_term(s.screen);
    // With other colours, or bit 7 read differently, an unchanged cell can look different, so none
    // is skipped then.
    bool recolour = s.colours->Update(d) || d.brightBackgrounds != s.last.brightBackgrounds;
    for (int row = 1; row <= d.rows; ++row) {
        for (int column = 1; column <= Display::kColumns; ++column) {
            uint8_t ch = d.Char(column, row), attr = d.Attr(column, row);
            if (!recolour && ch == s.last.Char(column, row) && attr == s.last.Attr(column, row)) continue;
            // Attribute 0x9E is background 9 without blink when backgrounds are bright, otherwise
            // background 1 blinking.
            bool blink = !d.brightBackgrounds && (attr & 0x80);
            int background = d.brightBackgrounds ? attr >> 4 : (attr >> 4) & 7;
            int pair = s.Pair((*s.colours)[attr], (*s.colours)[background]);
            wchar_t glyph[2] = {static_cast<wchar_t>(TerminalGlyph(ch)), 0};
            cchar_t cell;
            // The pair goes in by pointer as an int, which holds numbers too large for the short
            // argument before it.
            setcchar(&cell, glyph, blink ? A_BLINK : A_NORMAL, 0, &pair);
            mvadd_wch(row - 1, column - 1, &cell);  // ERR in the last cell, which is still set
        }
    }
    bool cursor =
        !d.CursorHidden() && d.cursorX >= 1 && d.cursorX <= Display::kColumns && d.cursorY >= 1 && d.cursorY <= d.rows;
    curs_set(cursor ? 1 : 0);
    // Comes after the cells, as adding them moves the cursor too; ncurses counts from 0.
    if (cursor) move(d.cursorY - 1, d.cursorX - 1);
    refresh();
    s.last = d;
}
