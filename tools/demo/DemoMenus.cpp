/*
 * Builds three demo menu files, written as Unicode literals and turned into CP437 bytes. Each of
 * the three functions hands its lines to MenuFile, which sends them through AppendCp437 and ends
 * each with CR LF. A line of "@#" and a name opens a section, and a bare "@#" stands last. Colours
 * come either from back-quote codes or from ANSI escape sequences.
 */
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/Cp437.h"
#include "tools/demo/DemoFiles.h"

namespace {

// The text's glyphs as CP437 bytes; ASCII (ESC included) stands for itself.
void AppendCp437(std::string& bytes, std::u32string_view text) {
    // Each element of a U literal is one whole code point, so one glyph gives one byte and the
    // columns of the drawings stay aligned; U+2588, the full block, becomes the single byte 0xDB.
    for (char32_t cp : text) {
        // ASCII must skip the lookup: UnicodeToCp437 gives -1 for ESC, so a line with an ANSI
        // sequence would throw.
        const int b = cp < 0x80 ? static_cast<int>(cp) : UnicodeToCp437(cp);
        // Without this test, -1 would be stored as byte 0xFF and the wrong glyph would go
        // unnoticed.
        if (b < 0) throw std::logic_error("a demo menu holds a glyph CP437 does not have");
        bytes += static_cast<char>(b);
    }
}

// Lines joined with CR LF, the way LORD's menu files end their lines.
std::vector<uint8_t> MenuFile(std::initializer_list<std::u32string_view> lines) {
    std::string bytes;
    for (std::u32string_view line : lines) {
        AppendCp437(bytes, line);
        bytes += "\r\n";
    }
    // The copy turns each char into uint8_t modulo 256, so bytes from 0x80 up keep their value
    // even where char is signed.
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// WELCOME and INN are coloured with back-quote codes, FOREST and BANK with ANSI sequences, and
// SHOWCASE with both. The row of colour codes runs through foregrounds 1 to 15 in order, so `0
// follows `9 as colour 10. Literals with no comma between them join into one line; a comma added
// there would split a row in two. The frame's last edge has no colour of its own and relies on the
// one that closes the row above.
std::vector<uint8_t> DemoLordTxt() {
    return MenuFile({
        U"@#WELCOME",
        U"`2  Welcome to the `0demo realm`2, traveller.",
        U"`2  The town gate creaks open before you.",
        U"",
        U"`2  (`0E`2)nter the forest      (`0I`2)nn",
        U"`2  (`0B`2)ank                  (`0Q`2)uit to the fields",
        U"@#FOREST",
        U"\x1b[0;32m  The \x1b[1;32mforest\x1b[0;32m is dark and the path is narrow.",
        U"\x1b[0;33m  Something moves behind the \x1b[1;33mold oak\x1b[0;33m...",
        U"",
        U"\x1b[1;37m  (L)\x1b[0;37mook for something to kill",
        U"\x1b[1;37m  (H)\x1b[0;37mealer's hut",
        U"\x1b[1;37m  (R)\x1b[0;37meturn to town",
        U"@#INN",
        U"`%  The Sleepy Boar Inn",
        U"`8  ─────────────────────",
        U"`7  A fire crackles. The bard tunes a lute.",
        U"`7  (`%G`7)et a room   (`%T`7)alk to the bard   (`%L`7)eave",
        U"@#BANK",
        U"\x1b[1;33m  ███ \x1b[0;33mThe Counting House \x1b[1;33m███",
        U"\x1b[0;37m  (D)eposit   (W)ithdraw   (T)ransfer   (Q)uit",
        // What the drawer can show: the sixteen colours as codes and as ANSI,
        // blinking cells, and the glyphs of its character sets. Set 7's first
        // glyph and the arrows left and right are left out: in a menu file
        // they are the back-quote mark, Ctrl-Z and ESC.
        U"@#SHOWCASE",
        U"\x1b[0;1;33m  ╔════════════════════════════════════════════════════════════════════╗",
        U"  ║\x1b[1;37m        The drawer: sixteen colours, blinking and its glyphs        \x1b[1;33m║",
        U"  ╚════════════════════════════════════════════════════════════════════╝",
        U"",
        U"`7  Colour codes `1███`2███`3███`4███`5███`6███`7███`8███`9███`0███`!███`@███`#███`$███`%███",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): long lines are split on purpose.
        U"\x1b[0;37m  Backgrounds  \x1b[1;37;40m black \x1b[41m red \x1b[42m green \x1b[43m brown \x1b[44m blue "
        U"\x1b[45m magenta \x1b[46m cyan \x1b[0;30;47m grey \x1b[0m",
        U"\x1b[0;37m  Blinking     \x1b[0;5;1;31m♥ ♦ ♣ ♠\x1b[0m  \x1b[0;5;1;37;44m on blue \x1b[0m  "
        U"\x1b[0;5;1;33;41m ☼ ALARM ☼ \x1b[0m  \x1b[0;37mand steady",
        U"",
        U"\x1b[0;37m  Shades       "
        U"\x1b[0;34m░░░\x1b[0;36m▒▒▒\x1b[1;36m▓▓▓\x1b[1;37m███\x1b[1;36m▓▓▓\x1b[0;36m▒▒▒\x1b[0;34m░░░"
        U"  \x1b[0;32m▀▄▀▄  ▌▐▌▐  ■ · ■ · ■",
        U"\x1b[0;37m  Lines        \x1b[0;36m┌─┬─┐  \x1b[1;36m╔═╦═╗  \x1b[0;35m╒═╤═╕  \x1b[1;35m╓─╥─╖",
        U"\x1b[0;36m               ├─┼─┤  \x1b[1;36m╠═╬═╣  \x1b[0;35m╞═╪═╡  \x1b[1;35m╟─╫─╢",
        U"\x1b[0;36m               └─┴─┘  \x1b[1;36m╚═╩═╝  \x1b[0;35m╘═╧═╛  \x1b[1;35m╙─╨─╜",
        U"",
        U"`7  Symbols      `@☻ ♥ ♦ ♣ ♠ `$≡ ⌂ ♫ ☼   `!↑ ↓ ▲ ▼ ► ◄ ↕ ↔ ¶ §",
        U"`7  Signs        `0« » ≥ ≤ ⌐ ¬ ² ÷ ½ ¼   π ± ⌠ ⌡ Ω ¥ Σ ° √ ⁿ",
        U"`7  Letters      `#α ß Γ σ µ τ δ ∞ φ ε   `%Ç ç Ñ ñ ÿ ƒ ≈ ∙ ¡ ¿",
        U"`7               `%â ä à á ª å Ä Å æ Æ   ê ë è é É î ï ì í ₧",
        U"`7               `%ô ö ò ó º û ü ù ú Ü",
        U"",
        U"`8  Alt-F1 to Alt-F10 and Ctrl-F1 to Ctrl-F5 choose a set, F1 to F10 draw it.",
        U"@#",
    });
}

// NEWS uses back-quote codes and STABLES ANSI sequences, so this short file holds both kinds.
std::vector<uint8_t> DemoLordExt() {
    return MenuFile({
        U"@#NEWS",
        U"`%  Today's news",
        U"`2  Lady Ravenna and Grimtooth were seen at the chapel.",
        U"`2  Goldie is said to hide a fortune under her bed.",
        U"@#STABLES",
        U"\x1b[0;36m  The \x1b[1;36mstables\x1b[0;36m smell of hay and old leather.",
        U"\x1b[0;37m  (B)uy a horse   (S)ell a horse   (L)eave",
        U"@#",
    });
}

// A section name joins LEVEL, a number and MALE or FEMALE. Only level 1 has both; levels 2 and 10
// have one each.
std::vector<uint8_t> DemoTrainTxt() {
    return MenuFile({
        U"@#LEVEL1MALE",
        U"`2  \"`0So you would be a warrior, lad? `2Show me your stance.\"",
        U"`2  \"`0Keep your shield up and your boots dry.`2\"",
        U"@#LEVEL1FEMALE",
        U"`2  \"`0So you would be a warrior, lass? `2Show me your stance.\"",
        U"`2  \"`0Keep your shield up and your boots dry.`2\"",
        U"@#LEVEL2MALE",
        U"`2  \"`0The river taught me patience. `2It will teach you too.\"",
        U"@#LEVEL10FEMALE",
        U"\x1b[1;35m  The old master lowers her staff.",
        U"\x1b[0;37m  \"Few come this far. Fewer leave standing.\"",
        U"@#",
    });
}
