/*
 * Draws the whole record screen anew on each call and keeps nothing in between. The layers go down
 * in order: frame pieces, position label, the note if the layout has one, all labels, the current
 * label again, then the values. Use sets the colours for the writes that follow it, so each step
 * calls it before writing.
 */
#include "records/RecordDrawing.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/MarkedText.h"
#include "console/Mouse.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/PageColourText.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "records/FieldPlaces.h"
#include "records/FieldValues.h"
#include "text/ColourCodes.h"
#include "text/NumberText.h"

namespace {

// Behind a colour-coded value, so that every code shows.
constexpr Colours kStrip{7, 0};

// The codes of a field's text are colours only.
std::optional<std::string> NoMarker(std::string_view, char) { return std::nullopt; }

void Use(Colours colours) { Screen::SetColors(colours.fore, colours.back); }

// Only the first match is replaced, and a text without the placeholder comes back unchanged, so a
// layout may leave out {count}.
std::string Replaced(std::string text, std::string_view name, const std::string& value) {
    if (const size_t at = text.find(name); at != std::string::npos) text.replace(at, name.size(), value);
    return text;
}

void DrawPiece(const FramePiece& piece, std::string_view text) {
    using Kind = FramePiece::Kind;
    Use(piece.colours);
    const int rows = Screen::Rows();
    const int row = ScreenRow(piece.row, rows);
    const int cells = piece.kind == Kind::CodedText
                          ? static_cast<int>(WithoutColourCodes(text).size())
                          : static_cast<int>(text.size()) + (piece.kind == Kind::Label ? 2 : 0);
    // A piece set from the right ends at its column and grows leftwards. " Player 3 of 12 " is 16
    // characters, 18 cells with the two a label adds, so at column 78 it starts at 61.
    const int column = piece.fromRight ? piece.column - cells + 1 : piece.column;
    switch (piece.kind) {
        case Kind::Box:
            FramedBox(column, row, piece.lastColumn, ScreenRow(piece.lastRow, rows), text);
            break;
        case Kind::Text:
            PageWrite(column, row, text);
            break;
        case Kind::CodedText:
            MoveCursor(column, row);
            PageWriteColouredAtCursor(text);
            break;
        case Kind::Label:
            FrameLabel(column, row, text);
            break;
    }
}

std::string PositionText(const RecordLayout& layout, const RecordBrowse& browse) {
    const std::string text = Replaced(std::string(layout.position.text), "{number}", NumberText(browse.record + 1));
    return Replaced(text, "{count}", NumberText(browse.records));
}

void ShowValue(const RecordLayout& layout, const FieldShown& shown, const FieldPlace& place) {
    const FieldLook* look = LookOf(layout, shown.field);
    const int column = place.column->valueColumn;
    if (look && look->strip > 0) {
        Use(kStrip);
        // The strip starts one cell before the value: for a value at column 18, a strip of 22
        // covers columns 17 to 38.
        PageWrite(column - 1, place.row, RepeatChar(look->strip, ' '));
    }
    Use(look && look->colours ? *look->colours : layout.values);
    // A look with its own draw takes over here, after the strip and colours are set, and the
    // writers below are skipped.
    if (look && look->draw) {
        look->draw(shown);
        return;
    }
    const std::string text = ValueTextAs(look, shown);
    switch (look ? look->writer : ValueWriter::Plain) {
        case ValueWriter::Plain:
            // Cutting by characters suits plain text only; in a coded text the codes would count
            // as cells, so the other writers get it whole.
            PageWrite(column, place.row, text.substr(0, static_cast<size_t>(place.column->valueCells)));
            break;
        case ValueWriter::Coded:
            PageWriteColoured(column, place.row, text);
            break;
        case ValueWriter::CodedForeground:
            MoveCursor(column, place.row);
            PageWriteColouredAtCursor(text);
            break;
        case ValueWriter::Marked:
            // The last argument is the last column allowed: a value at column 22 with 57 cells
            // ends at 78.
            PageWriteMarked(column, place.row, text, NoMarker, column + place.column->valueCells - 1);
            break;
    }
}

}  // namespace

void DrawRecordScreen(const RecordLayout& layout, const std::vector<RecordBytes>& records, const RecordBrowse& browse) {
    for (const FramePiece& piece : layout.frame) DrawPiece(piece, piece.text);
    DrawPiece(layout.position, PositionText(layout, browse));
    if (layout.note) DrawPiece(layout.noteLine, layout.note(*layout.format, records, browse.record));
    Use(layout.labels);
    for (int field = 1; field <= FieldCount(layout); ++field) {
        const FieldPlace place = PlaceOf(layout, field);
        PageWrite(place.labelColumn, place.row, LabelOf(layout, field));
    }
    const FieldPlace current = PlaceOf(layout, browse.field);
    // The current label is written a second time, over its first copy, in colours of its own.
    Use(layout.currentLabel);
    PageWrite(current.labelColumn, current.row, LabelOf(layout, browse.field));
    for (int field = 1; field <= FieldCount(layout); ++field)
        ShowValue(layout, {records, browse.record, FieldNumbered(layout, field)}, PlaceOf(layout, field));
    // Everything so far went to the page, so the pointer needs hiding only while the page is
    // brought to the screen.
    const HiddenPointer hidden;
    PageShow();
}
