#pragma once
// The letters of code page 437 as a sysop reads them in names: the case
// pairs beyond A to Z, and accented letters sorted beside their base letter.
// Every search and sort of names goes through these.
#include <string>
#include <string_view>

// The small letter of ch: A to Z, and the capitals that have a small partner
// (Ç, Ü, É, Ä, Å, Æ, Ö, Ñ); any other character unchanged.
char Cp437Lower(char ch);
// Every character through Cp437Lower, for a search that case does not sway.
std::string Cp437Folded(std::string_view text);
// A key whose byte order is the order of the texts: case does not count,
// an accented letter sorts with its base letter (é with e, æ as ae), and
// texts alike so far are told apart by their folded text, unaccented
// first.
std::string Cp437SortKey(std::string_view text);
