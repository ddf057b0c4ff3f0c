/*
 * Turns values given as JSON, typed text or CSV cells into what the editors' fields hold. The
 * Parse functions settle the kind of a value and refuse what does not fit it; ClampNumber and
 * FieldText then fit a number or a text to its field, and report through note when they had to
 * alter it. A refusal is a CommandError that quotes the value as given.
 */
#include "cli/FieldValues.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "cli/CommandError.h"
#include "cli/Cp437Text.h"
#include "text/NumberText.h"

namespace {

// Takes off spaces only, no tabs or line ends; a text of nothing but spaces becomes empty.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Lower(std::string text) {
    // std::tolower is undefined for a negative char, which a byte above 127 may be, hence the
    // cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The bytes no text field of the editor can be given: NUL, and the keys it
// takes as keys rather than characters (Backspace, Enter, Esc).
std::optional<std::string_view> UntypableByte(std::string_view text) {
    for (const char c : text) switch (c) {
            case '\0':
                return "a NUL";
            case '\b':
                return "a Backspace";
            case '\r':
                return "a carriage return";
            case '\x1b':
                return "an Esc";
            default:
                break;
        }
    return std::nullopt;
}

}  // namespace

std::string Quoted(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ParseNumber(const Json& given) {
    // Such a number, 9223372036854775808 for one, would turn negative when read as int64_t later.
    // A fraction, even 3.0, is not an integer to the JSON library and ends at the last throw.
    if (given.is_number_unsigned() && given.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        throw CommandError(Quoted(given) + " is out of any range");
    if (given.is_number_integer()) return given;
    if (given.is_string()) {
        const std::string text = Trimmed(given.get<std::string>());
        int64_t value = 0;
        const char* end = text.data() + text.size();
        // std::from_chars does not accept a leading plus, so it is stepped over.
        const char* start = text.data() + (text.starts_with('+') ? 1 : 0);
        const auto [stop, error] = std::from_chars(start, end, value);
        if (error == std::errc::result_out_of_range) throw CommandError("\"" + text + "\" is out of any range");
        // The number must reach the end of the text: "12a" stops at the a and is refused.
        if (!text.empty() && error == std::errc() && stop == end) return value;
    }
    throw CommandError(Quoted(given) + " is not a whole number");
}

Json ParseText(const Json& given) {
    if (given.is_string()) return given;
    if (given.is_number()) return given.dump();
    throw CommandError(Quoted(given) + " is not a text");
}

Json ParseYesNo(const Json& given) {
    if (given.is_boolean()) return given;
    if (given.is_string()) {
        const std::string word = Lower(Trimmed(given.get<std::string>()));
        if (word == "yes" || word == "y" || word == "true") return true;
        if (word == "no" || word == "n" || word == "false") return false;
    }
    throw CommandError(Quoted(given) + " is neither yes nor no");
}

int32_t ClampNumber(int64_t value, int32_t low, int32_t high, std::optional<Adjusted>& note) {
    int64_t kept = value;
    if (kept > high) kept = high;
    if (kept < low) kept = low;
    if (kept != value)
        note = Adjusted{std::to_string(value) + " is outside " + NumberText(low) + ".." + NumberText(high),
                        std::to_string(kept) + " stored"};
    // The cast loses nothing: kept is now low, high or a value between them.
    return static_cast<int32_t>(kept);
}

std::string FieldText(const Json& value, int takes, std::optional<Adjusted>& note) {
    // CP437 has one byte for a character, so converting first makes the size a count of
    // characters; an é takes two bytes in UTF-8. value must hold a string, as ParseText returns
    // it.
    std::string text = Cp437FromUtf8(value.get<std::string>());
    // Looked for before the cut, so a byte beyond the field's room is refused too instead of
    // vanishing with the rest.
    if (const std::optional<std::string_view> byte = UntypableByte(text))
        throw CommandError(Quoted(value) + " holds " + std::string(*byte) + ", which the editor's fields do not take");
    if (text.size() > static_cast<size_t>(takes)) {
        text.resize(static_cast<size_t>(takes));
        note = Adjusted{"longer than its " + std::to_string(takes) + " characters",
                        "cut to \"" + Utf8FromCp437(text) + "\""};
    }
    return text;
}
