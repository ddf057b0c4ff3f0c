#pragma once
// A file of fixed records as the command line sees it: its named fields,
// each read as a JSON value and set as the editor's edit of it would set it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "formats/records/RecordMerge.h"

using Json = nlohmann::ordered_json;

struct CommandField {
    std::string name;  // the editor's label: "Pocket Gold"
    std::function<Json(const RecordBytes&)> get;
    // The value given (a JSON value, or a text from the command line or a
    // CSV cell) in the form get returns. CommandError saying why it cannot be.
    std::function<Json(const Json&)> parse;
    // Stores a parsed value as the editor would, clamped or cut to the
    // field's bounds; returns a note when it was. CommandError when the
    // record cannot take it.
    std::function<std::optional<std::string>(RecordBytes&, const Json&)> set;
};

struct RecordKind {
    std::string fileName;  // "PLAYER.DAT"
    std::string command;   // "players"
    size_t recordSize = 0;
    size_t fileLimit = 0;
    size_t fixedCount = 0;  // records a file must hold (LENEMY.DAT's 131); 0: any whole number
    // In the order an import applies them: a bound that hangs on another
    // field comes after it.
    std::vector<CommandField> fields;
    // The fields a list shows beside the record's number and name.
    std::vector<std::string> listed;
    // The record as the sysop names it, colour codes left out.
    std::function<std::string(const RecordBytes&)> nameOf;
    // PLAYER.DAT: a record's place among the live ones; none for a deleted one.
    bool positions = false;
    std::function<bool(const RecordBytes&)> deleted;

    const CommandField* Field(std::string_view name) const;
};

// The field's name in its editor's label: " Pocket Gold : " is "Pocket Gold".
std::string LabelName(std::string_view label);
// Names compared as a sysop types them: case, blanks and punctuation ignored
// ("pocket-gold" is "Pocket Gold").
std::string FieldKey(std::string_view name);
