#pragma once
// One description per LORD file of fixed records: its shape, its fields and
// their bounds, how a record is named, what marks a deleted one and what
// follows a record's position. The editors, the command line, the save and
// check all take the file from here; a new record file is one description
// (and, for the screen, one layout).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/records/FixedRecord.h"

using RecordBytes = std::vector<uint8_t>;

enum class FieldKind {
    Text,    // a length byte and room for characters
    Number,  // a signed little-endian number kept within low..high
    Toggle,  // yes while its low byte holds `yes`; flipped to 0 or `yes`
    Cycle,   // one of low..high, each with a name, stepped through in turn
};

struct RecordField {
    std::string_view name;  // "Pocket Gold": the command line's name of it
    FieldKind kind;
    RecordText text{};
    RecordNumber number{};
    int32_t low = 0, high = 0;  // a Number's bounds; a Cycle's first and last value
    // A Number may not pass this field's value (Hit Points and HP Max); width 0: none.
    RecordNumber highFrom{0, 0};
    int32_t yes = 5;
    // A Toggle's no and yes as the editor shows them ("Nah.", "Yup!").
    std::array<std::string_view, 2> shown{};
    // A Toggle's no and yes as the command line writes them; empty: false and true.
    std::array<std::string_view, 2> words{};
    // A Cycle's values from low on, by name.
    std::span<const std::string_view> names{};
    // Kept in capitals: showing the record puts it so, which is no edit.
    bool capitals = false;
    // A Text's characters an edit takes at most, where the game shows fewer
    // than its room (a weapon's name in the shop); 0: its room.
    int takes = 0;

    bool IsText() const { return kind == FieldKind::Text; }
    int Takes() const { return takes > 0 ? takes : text.maxLength; }
    bool HasHighFrom() const { return highFrom.width > 0; }
};

struct RecordFormat {
    std::string_view fileName;  // "PLAYER.DAT"
    size_t recordSize = 0;
    // Records the file must hold; whatever follows them is carried along
    // untouched (LENEMY.DAT). 0: any whole number of records, nothing behind.
    size_t fixedCount = 0;
    // A larger file is refused before it is read.
    size_t fileLimit = 0;
    std::span<const RecordField> fields;
    // What the sysop knows a record by (a Handle, a monster's name).
    RecordText name{};
    // A record named exactly this is deleted (LORD's "X"); empty: none is.
    std::string_view deletedName{};
    // Records are known by their place among the live ones (PLAYER.DAT's
    // positions): deleting one moves every later one down.
    bool positions = false;
    // Fields that hold a position, so they follow it when it moves (a spouse).
    std::span<const RecordNumber> positionReferences{};
    // Set by the game while the record's player is in it (PLAYER.DAT's "on
    // now"), so the game holds its place; width 0: none.
    RecordNumber playing{0, 0};
    // The file of each position that moves with it ("mail3.dat"); none: no such files.
    std::string (*positionFile)(int position) = nullptr;

    const RecordField* Field(std::string_view fieldName) const;
};

// The number a field may hold at most in this record (its highFrom's value, or high).
int32_t HighIn(std::span<const uint8_t> record, const RecordField& field);
// A Toggle's low byte holds its yes.
bool ToggleIsYes(std::span<const uint8_t> record, const RecordField& field);
void SetToggle(std::span<uint8_t> record, const RecordField& field, bool yes);

// The record's name as stored, colour codes and all.
std::string NameOf(const RecordFormat& format, std::span<const uint8_t> record);
bool IsDeleted(const RecordFormat& format, std::span<const uint8_t> record);

// A file's bytes as its records and what follows them.
struct SplitFile {
    std::vector<RecordBytes> records;
    std::vector<uint8_t> tail;
};
// Why the bytes are no file of the format ("ends inside a record (500
// bytes)", "holds 100 bytes, fewer than its 131 records"); none when they are.
std::optional<std::string> ShapeFault(const RecordFormat& format, size_t fileSize);
// How many records a file of fileSize bytes holds (of a fixed count, that
// count), and the bytes they take from its start.
size_t RecordCount(const RecordFormat& format, size_t fileSize);
size_t RecordsSize(const RecordFormat& format, size_t fileSize);
// RunTimeError 100 with ShapeFault's reason when the bytes are no such file.
SplitFile SplitRecords(const RecordFormat& format, const std::vector<uint8_t>& file);
std::vector<uint8_t> JoinRecords(const SplitFile& file);
// The live records whose player is in the game now, in file order.
std::vector<size_t> RecordsInPlay(const RecordFormat& format, const std::vector<RecordBytes>& records);
// Each record's place among the live ones, none for a deleted one, counted
// once for the whole file. Records: the records' bytes, owned or viewed.
template <typename Records>
std::vector<std::optional<int>> PositionsOf(const RecordFormat& format, const Records& records) {
    std::vector<std::optional<int>> positions;
    positions.reserve(records.size());
    int next = 0;
    for (const auto& record : records)
        positions.push_back(IsDeleted(format, record) ? std::nullopt : std::optional<int>(next++));
    return positions;
}
