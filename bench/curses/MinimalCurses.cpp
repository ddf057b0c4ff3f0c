// The smallest full-screen ncurses program, to compare start-up against:
// one screen of coloured text, "Ready" on its last line, then it waits for a key.
#include <clocale>

#include <curses.h>

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    start_color();
    init_pair(1, COLOR_WHITE, COLOR_BLUE);
    init_pair(2, COLOR_YELLOW, COLOR_BLUE);
    for (int row = 0; row < LINES; ++row) {
        attrset(COLOR_PAIR(1 + row % 2));
        for (int column = 0; column < COLS; ++column)
            mvaddch(row, column, static_cast<chtype>('a' + (row + column) % 26));
    }
    mvaddstr(LINES - 1, 0, "Ready");
    refresh();
    getch();
    endwin();
    return 0;
}
