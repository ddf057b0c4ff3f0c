/*
 * Matches field names on their letters and digits alone, lower-cased, and trims an editor's label
 * down to the name inside it.
 */
#include "cli/RecordKind.h"

#include <cctype>

std::string FieldKey(std::string_view name) {
    std::string key;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

const CommandField* RecordKind::Field(std::string_view name) const {
    const std::string key = FieldKey(name);
    for (const CommandField& field : fields)
        if (FieldKey(field.name) == key) return &field;
    return nullptr;
}

std::string LabelName(std::string_view label) {
    std::string name(label);
    // A label of only blanks and colons gives npos + 1, which is 0, so the whole text is erased.
    name.erase(name.find_last_not_of(" :") + 1);
    name.erase(0, name.find_first_not_of(' '));
    return name;
}
