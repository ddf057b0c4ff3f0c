/*
 * Wraps libvterm so that bytes fed in become a screen that can be read back. While Feed runs,
 * libvterm calls OnOutput with the terminal's answers and OnProperty with mode changes, and both
 * store them in the object for later reading. Cells and the cursor position are instead asked of
 * libvterm at each call, with its 0-based positions turned into 1-based ones.
 */
#include "tests/support/VtermScreen.h"

#include <vterm.h>

#include "text/Utf8Encode.h"

namespace {

TermColour ColourOf(VTermScreen* screen, VTermColor colour, bool background) {
    // The default flags and the index are read first, because the conversion to RGB overwrites the
    // colour in place. It works on this function's own copy.
    TermColour c;
    c.isDefault = background ? VTERM_COLOR_IS_DEFAULT_BG(&colour) : VTERM_COLOR_IS_DEFAULT_FG(&colour);
    c.indexed = VTERM_COLOR_IS_INDEXED(&colour);
    if (c.indexed) c.index = colour.indexed.idx;
    vterm_screen_convert_color_to_rgb(screen, &colour);
    c.red = colour.rgb.red;
    c.green = colour.rgb.green;
    c.blue = colour.rgb.blue;
    return c;
}

}  // namespace

VtermScreen::VtermScreen(int rows, int columns) : rows_(rows), columns_(columns) {
    vt_ = vterm_new(rows, columns);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &VtermScreen::OnOutput, this);
    screen_ = vterm_obtain_screen(vt_);
    // libvterm keeps the pointer to this table, so it must outlive the constructor. All screens
    // share it, and the user pointer tells them apart.
    static VTermScreenCallbacks callbacks{};
    callbacks.settermprop = [](VTermProp prop, VTermValue* value, void* user) { return OnProperty(prop, value, user); };
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_enable_altscreen(screen_, 1);
    // Comes after the callbacks are set, so the cursor properties a reset announces reach
    // OnProperty.
    vterm_screen_reset(screen_, 1);
}

VtermScreen::~VtermScreen() { vterm_free(vt_); }

// Takes int and void pointers so that the header needs no libvterm types. The property decides
// which member of the value holds the data.
int VtermScreen::OnProperty(int prop, void* value, void* user) {
    auto* self = static_cast<VtermScreen*>(user);
    auto* v = static_cast<VTermValue*>(value);
    switch (prop) {
        case VTERM_PROP_CURSORVISIBLE:
            self->cursorVisible_ = v->boolean;
            break;
        case VTERM_PROP_CURSORBLINK:
            self->cursorBlink_ = v->boolean;
            break;
        case VTERM_PROP_CURSORSHAPE:
            self->cursorShape_ = v->number;
            break;
        case VTERM_PROP_ALTSCREEN:
            self->altScreen_ = v->boolean;
            break;
        case VTERM_PROP_MOUSE:
            self->mouseMode_ = v->number;
            break;
        default:
            break;
    }
    // Tells libvterm the property is accepted; 0 would refuse the change.
    return 1;
}

// One answer may arrive in several pieces, so they are appended.
void VtermScreen::OnOutput(const char* bytes, size_t size, void* user) {
    static_cast<VtermScreen*>(user)->replies_.append(bytes, size);
}

void VtermScreen::Feed(std::string_view bytes) {
    // The parser keeps its state between calls, so an escape sequence may be split across two
    // feeds.
    vterm_input_write(vt_, bytes.data(), bytes.size());
    vterm_screen_flush_damage(screen_);
}

std::string VtermScreen::TakeReplies() {
    std::string out;
    // The swap empties the store, so each answer is handed out once.
    out.swap(replies_);
    return out;
}

void VtermScreen::Resize(int rows, int columns) {
    // RowText and Text loop over these sizes, so they must change together with libvterm's.
    rows_ = rows;
    columns_ = columns;
    vterm_set_size(vt_, rows, columns);
}

TermCell VtermScreen::Cell(int column, int row) const {
    VTermScreenCell cell{};
    // libvterm wants the row first: column 1, row 3 is asked for as {2, 0}.
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    TermCell out;
    out.glyph = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
    out.foreground = ColourOf(screen_, cell.fg, false);
    out.background = ColourOf(screen_, cell.bg, true);
    out.blink = cell.attrs.blink;
    out.reverse = cell.attrs.reverse;
    return out;
}

std::string VtermScreen::RowText(int row) const {
    std::string text;
    for (int column = 1; column <= columns_; ++column) AppendUtf8(text, Cell(column, row).glyph);
    return text;
}

std::string VtermScreen::Text() const {
    std::string text;
    for (int row = 1; row <= rows_; ++row) {
        std::string line = RowText(row);
        // On a blank row the search returns npos, which plus 1 wraps to 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

// Searches row by row, so text that wraps onto the next row is not found.
bool VtermScreen::Contains(std::string_view text) const {
    for (int row = 1; row <= rows_; ++row) {
        if (RowText(row).find(text) != std::string::npos) return true;
    }
    return false;
}

int VtermScreen::CursorColumn() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col + 1;
}

int VtermScreen::CursorRow() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row + 1;
}
