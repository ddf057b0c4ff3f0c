#pragma once
// A file of fixed records as the command line sees it: the fields of its
// description, each read as a JSON value and set as the editor's edit of it
// would set it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "formats/records/RecordFormat.h"
#include "formats/records/RecordMerge.h"

using Json = nlohmann::ordered_json;
// A record's bytes as read, inside the file read.
using RecordView = std::span<const uint8_t>;

// A value stored otherwise than given, as the editor's fields store it:
// why ("700 is outside 1..12") and what was stored ("12 stored").
struct Adjusted {
    std::string why;
    std::string stored;
    std::string Text() const { return why + "; " + stored; }
};

struct CommandField {
    std::string name;  // the editor's label: "Pocket Gold"
    std::function<Json(RecordView)> get;
    // The value given (a JSON value, or a text from the command line or a
    // CSV cell) in the form get returns. CommandError saying why it cannot be.
    std::function<Json(const Json&)> parse;
    // Stores a parsed value as the editor would, clamped or cut to the
    // field's bounds; says so when it was. CommandError when the record
    // cannot take it.
    std::function<std::optional<Adjusted>(RecordBytes&, const Json&)> set;
};

// A record file as the command line works on it: its description, and
// its fields in the order an import applies them (a bound that hangs on
// another field comes after it).
struct RecordKind {
    const RecordFormat* format = nullptr;
    std::string fileName;  // "PLAYER.DAT"
    std::string command;   // "players"
    std::string what;      // "player": what one record is to the sysop
    std::vector<CommandField> fields;
    // The fields a list shows beside the record's number and name.
    std::vector<std::string> listed;

    const CommandField* Field(std::string_view name) const;
    // The field that holds what the sysop knows a record by (the Handle).
    const CommandField& NameField() const;
    // The record as the sysop names it, colour codes left out, in UTF-8.
    std::string NameOf(RecordView record) const;
    bool Deleted(RecordView record) const { return IsDeleted(*format, record); }
};

const RecordKind& PlayerKind();
const RecordKind& MonsterKind();
const RecordKind& WeaponKind();
const RecordKind& ArmourKind();
const RecordKind& MasterKind();

// Names compared as a sysop types them: case, blanks and punctuation ignored
// ("pocket-gold" is "Pocket Gold").
std::string FieldKey(std::string_view name);
