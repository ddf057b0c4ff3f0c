#pragma once
// Texts of LORD's files are CP437; the command line reads and writes UTF-8.
#include <string>
#include <string_view>

// Each byte as the character its glyph shows; NUL, which shows none, as
// the symbol for it (U+2400), so that no byte of a file comes out a control.
std::string Utf8FromCp437(std::string_view bytes);
// The bytes that show the text, U+2400 and U+0000 a NUL. CommandError
// naming the first character CP437 has no glyph for, or bytes that are not UTF-8.
std::string Cp437FromUtf8(std::string_view text);
