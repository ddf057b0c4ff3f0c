/*
 * Keeps the table of gift codes a mail line can carry and finds them by selector or scan code. A
 * gift line is a backquote, a selector and, where the code takes one, an amount. GiftMarker turns
 * such a line into readable text, putting the amount between the marker's two halves.
 */
#include "formats/mail/GiftCodes.h"

#include <algorithm>

#include "text/NumberText.h"

namespace {

constexpr int32_t kGoldLimit = 2000000000;
constexpr int32_t kStatLimit = 32000;

// A code without an amount has width 0 and its whole marker in the first half. Selectors and scan
// codes have to stay unique, since Find returns the first match.
constexpr GiftCode kGiftCodes[] = {
    {'b', 'B', 0x30, 10, -kGoldLimit, kGoldLimit, " <Add ", " to users bank> ",
     "Add to users bank by amount you specify"},
    {'+', 'C', 0x2E, 5, -kStatLimit, kStatLimit, " <Users charm will become ", "> ",
     "Users charm becomes amount you specify"},
    {'D', 'D', 0x20, 5, -kStatLimit, kStatLimit, " <Add ", " to users defence> ",
     "Add to users defence by amount you specify"},
    {'E', 'E', 0x12, 10, -kGoldLimit, kGoldLimit, " <Add ", " to users experience> ",
     "Add to users experience by amount you specify"},
    {',', 'F', 0x21, 5, -kStatLimit, kStatLimit, " <Add ", " to users forest fights> ",
     "Add to users forest fights by amount you specify"},
    {'G', 'G', 0x22, 10, -kGoldLimit, kGoldLimit, " <Add ", " to users pocket> ",
     "Add to users pocket gold by amount you specify"},
    {'}', 'H', 0x23, 0, 0, 0, " <Increase users charm by one> ", "", "Add to users charm by 1"},
    {'K', 'K', 0x25, 0, 0, 0, " <Give the user another kid> ", "", "Give user another kid"},
    {'{', 'L', 0x26, 0, 0, 0, " <User will be laid yet again (1 added)> ", "", "Give user another lay"},
    {'M', 'M', 0x32, 5, -kStatLimit, kStatLimit, " <Add ", " to users strength> ",
     "Add to users strength by amount you specify"},
    {';', 'P', 0x19, 5, -kStatLimit, kStatLimit, " <Add ", " to users HP Max> ",
     "Increase users HP Max by amount you specify"},
    {':', 'U', 0x16, 5, -kStatLimit, kStatLimit, " <Add ", " to users user fights> ",
     "Add to users user fights by amount you specify"},
};

// The pointer leads into the constant table, so it stays valid for the whole run.
template <typename Match>
const GiftCode* Find(Match match) {
    const GiftCode* found = std::find_if(std::begin(kGiftCodes), std::end(kGiftCodes), match);
    return found == std::end(kGiftCodes) ? nullptr : found;
}

}  // namespace

std::span<const GiftCode> GiftCodes() { return kGiftCodes; }

const GiftCode* GiftCodeFor(char selector) {
    return Find([selector](const GiftCode& code) { return code.selector == selector; });
}

const GiftCode* GiftCodeForAltKey(uint8_t scan) {
    return Find([scan](const GiftCode& code) { return code.altScan == scan; });
}

// The length test comes first so that line[1] exists. A selector with no amount behind it still
// counts.
bool IsGiftLine(std::string_view line) { return line.size() >= 2 && line[0] == '`' && GiftCodeFor(line[1]) != nullptr; }

std::string GiftMarker(const GiftCode& code, std::string_view line) {
    std::string marker(code.markerStart);
    // For "`D1500" the marker is " <Add ", then 1500 as GroupedNumber writes it, then " to users
    // defence> ". A line with nothing behind its selector hands NumberValue an empty text;
    // substr(2) would throw on one shorter than two characters.
    if (code.amountWidth > 0) marker += GroupedNumber(NumberValue(line.size() > 2 ? line.substr(2) : ""));
    return marker += code.markerEnd;
}

// The code comes from selector alone: the line's own second character is not compared with it.
std::optional<std::string> GiftMarkerFor(std::string_view line, char selector) {
    const GiftCode* code = GiftCodeFor(selector);
    if (code == nullptr) return std::nullopt;
    return GiftMarker(*code, line);
}
