#pragma once
// The gift codes LORD reads in a mail message: a back-quote, a selector and,
// for most, an amount. One row per code: the composer's Alt key, the amount
// it takes and how the composer shows and explains the line.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct GiftCode {
    char selector;
    char altLetter;                           // the key shown in the help box
    uint8_t altScan;                          // the extended code of that Alt key
    int amountWidth;                          // characters the amount box takes; 0: no amount
    int32_t low, high;                        // the amount's range
    std::string_view markerStart, markerEnd;  // the amount goes between them
    std::string_view help;
};

// In the order of their Alt keys, as the help box lists them.
std::span<const GiftCode> GiftCodes();
// The code of one of the twelve selectors (case counts), or nullptr.
const GiftCode* GiftCodeFor(char selector);
// The code made by an Alt key's extended code, or nullptr.
const GiftCode* GiftCodeForAltKey(uint8_t scan);
// At least two characters, a back-quote and a gift selector.
bool IsGiftLine(std::string_view line);
// What the composer shows for a gift line: the code's marker, with the
// amount read from the line's third character on and grouped by thousands.
std::string GiftMarker(const GiftCode& code, std::string_view line);
// The marker of the gift code with this selector in line, or nothing when
// the selector is no gift's.
std::optional<std::string> GiftMarkerFor(std::string_view line, char selector);
