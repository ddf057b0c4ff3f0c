#pragma once
// A record file's screen layout: all the record editor needs besides the
// file's description (formats/records/RecordFormat.h) to show, edit and
// save one record at a time. The fields' names, kinds and bounds are the
// description's; a layout says where they stand, how their values read and
// which key does what. What one file's screen alone does (a player's New
// Day, a monster's death lines) is a function in that layout's own file.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/KeyReader.h"
#include "files/StateFolder.h"
#include "formats/records/RecordFileMerge.h"
#include "formats/records/RecordFormat.h"
#include "widgets/RecordTable.h"
#include "widgets/ScreenSave.h"

struct Colours {
    int fore, back;
};

// A row counted up from the screen's last: FromBottom(0) is the last row.
constexpr int FromBottom(int above) { return -above; }
// The row on a screen of rows rows.
constexpr int ScreenRow(int row, int rows) { return row > 0 ? row : rows + row; }

// What the screen shows around the fields, each piece in its colours.
struct FramePiece {
    enum class Kind {
        Box,        // a framed box to (lastColumn, lastRow), text its title
        Text,       // plain text
        CodedText,  // colour-code text whose codes change only the foreground
        Label,      // text on a frame, between the frame's tees
    };
    Kind kind;
    int column, row;
    Colours colours;
    std::string_view text;
    int lastColumn = 0, lastRow = 0;
    bool fromRight = false;  // column is the piece's last cell, not its first

    static constexpr FramePiece Box(int x1, int y1, int x2, int y2, Colours colours, std::string_view title = {}) {
        return {Kind::Box, x1, y1, colours, title, x2, y2};
    }
    static constexpr FramePiece Text(int column, int row, Colours colours, std::string_view text) {
        return {Kind::Text, column, row, colours, text};
    }
    static constexpr FramePiece CodedText(int column, int row, Colours colours, std::string_view text) {
        return {Kind::CodedText, column, row, colours, text};
    }
    static constexpr FramePiece Label(int column, int row, Colours colours, std::string_view text,
                                      bool fromRight = false) {
        return {Kind::Label, column, row, colours, text, 0, 0, fromRight};
    }
};

struct ScreenCell {
    int column, row;
};
struct ColumnSpan {
    int first, last;
};

// The description's fields, in order, fill the columns one after another,
// each from its first label down.
struct FieldColumn {
    int fields;
    ScreenCell firstLabel;
    int valueColumn;
    int valueCells;      // a value is cut to these, an input scrolls within them
    ColumnSpan pointer;  // the screen columns in which the pointer picks these fields
};

// A field of the record shown, with every record beside it (a spouse is
// another record's Handle).
struct FieldShown {
    const std::vector<RecordBytes>& records;
    int record;
    const RecordField& field;
    std::span<const uint8_t> Bytes() const { return records[static_cast<size_t>(record)]; }
};
// A value as the screen reads it; colour codes stay for a coded writer.
using ValueText = std::string (*)(const FieldShown&);

enum class ValueWriter {
    Plain,            // as it stands, cut to the column's cells
    Coded,            // a colour code sets its colour on black
    CodedForeground,  // a colour code changes only the foreground
    Marked,           // as the mail viewer draws a line: the same, never past the column's cells
};

// A field that does not look as its kind usually does, by the
// description's name of it.
struct FieldLook {
    std::string_view field;
    ValueText text = nullptr;  // none: as its kind reads
    ValueWriter writer = ValueWriter::Plain;
    int strip = 0;                     // a dark strip of these cells behind the value, from the cell before it
    std::optional<Colours> colours{};  // none: the layout's value colours
    // A value shown and edited in a place of its own (a monster's death lines).
    void (*draw)(const FieldShown&) = nullptr;
    void (*edit)(std::span<uint8_t> record, const RecordField& field) = nullptr;
};

// What a key moves before its command.
enum class Walk {
    None,
    Fields,        // through the fields in their order, stopping at the first and the last
    FieldsRound,   // the same, past either end round to the other
    FieldsAcross,  // through the fields as the rows read, stopping at the ends
    Records,       // through the records, round at the ends
};
enum class RecordCommand { None, Edit, Leave, Help, Jump, Find, List, Own };
// A command of one file's screen alone, on the record shown.
using OwnAction = void (*)(std::vector<RecordBytes>& records, int record);

struct RecordKey {
    PcKey key;
    Walk walk = Walk::None;
    int step = 0;
    RecordCommand command = RecordCommand::None;
    OwnAction own = nullptr;

    static constexpr RecordKey Step(PcKey key, Walk walk, int step) { return {key, walk, step}; }
    static constexpr RecordKey Ask(PcKey key, RecordCommand command) { return {key, Walk::None, 0, command}; }
    static constexpr RecordKey Own(PcKey key, OwnAction own) { return {key, Walk::None, 0, RecordCommand::Own, own}; }
};
constexpr PcKey CharKey(uint8_t code) { return {code, false}; }
constexpr PcKey ScanKey(uint8_t code) { return {code, true}; }

// A column of the list of every record: a field's value, a cell of the
// layout's own, or, with neither, the record's number.
using OwnCell = TableCell (*)(const std::vector<RecordBytes>& records, int record);
struct ListColumn {
    TableColumn column;
    std::string_view field{};
    OwnCell own = nullptr;
};

// The records an editor holds, and the file as it was read.
struct OpenedFile {
    std::vector<RecordBytes> records;
    std::vector<uint8_t> tail;  // what follows the records, carried along
    std::vector<uint8_t> read;  // to see on saving what the game changed meanwhile
};

struct RecordLayout {
    const RecordFormat* format;
    // The boxes' words: " Go To Player ", "No Handle holds ...".
    std::string_view recordWord;
    std::string_view nameWord;

    std::span<const FramePiece> frame;
    // Which record is shown: its text names {number} and {count}.
    FramePiece position;
    // A line of the layout's own about the record shown, drawn where and as
    // noteLine says; none, or an empty text: no line.
    FramePiece noteLine{};
    std::string (*note)(const RecordFormat& format, const std::vector<RecordBytes>& records, int record) = nullptr;

    // A label is a blank and the field's name, padded to labelCells with labelEnd last.
    int labelCells;
    std::string_view labelEnd;
    Colours labels, currentLabel, values;
    std::span<const FieldColumn> columns;
    std::span<const FieldLook> looks;
    Colours numberBlanks;  // the cells a number input clears first
    int textFill;          // the colour of a text input's free cells

    std::span<const RecordKey> keys;
    std::span<const std::string_view> keysBox;  // F1
    std::span<const ListColumn> list;           // F4

    std::array<int, 4> pointerArea;  // the pointer's limits while the editor is open
    int menuLine;                    // the main menu's line (from 0) the pointer goes back to
    bool menuLineEvenUnopened;       // also when the file was not opened

    // Reads the file, or shows why there is nothing to edit.
    std::optional<OpenedFile> (*open)(const std::string& path);
    // Where deletes move the files that follow a position (PLAYER.DAT's
    // mail): replaces the file, read as `read` just before, with bytes (each
    // record read at its place there), the files moved with it. None: the
    // save replaces the file alone.
    void (*replaceMovingPositions)(const StateFolder& state, const std::string& path, const std::vector<uint8_t>& read,
                                   const std::vector<uint8_t>& bytes, const PositionsGone& gone,
                                   const std::vector<int64_t>& places, const std::string& stamp) = nullptr;
};
