#include <string>
#include <string_view>

#include "tools/demo/DemoFiles.h"

namespace {

// Lines joined with CR LF, the way LORD's menu files end their lines.
std::vector<uint8_t> MenuFile(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return {text.begin(), text.end()};
}

}  // namespace

std::vector<uint8_t> DemoLordTxt() {
    return MenuFile({
        "@#WELCOME",
        "`2  Welcome to the `0demo realm`2, traveller.",
        "`2  The town gate creaks open before you.",
        "",
        "`2  (`0E`2)nter the forest      (`0I`2)nn",
        "`2  (`0B`2)ank                  (`0Q`2)uit to the fields",
        "@#FOREST",
        "\x1b[0;32m  The \x1b[1;32mforest\x1b[0;32m is dark and the path is narrow.",
        "\x1b[0;33m  Something moves behind the \x1b[1;33mold oak\x1b[0;33m...",
        "",
        "\x1b[1;37m  (L)\x1b[0;37mook for something to kill",
        "\x1b[1;37m  (H)\x1b[0;37mealer's hut",
        "\x1b[1;37m  (R)\x1b[0;37meturn to town",
        "@#INN",
        "`%  The Sleepy Boar Inn",
        "`8  \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4",
        "`7  A fire crackles. The bard tunes a lute.",
        "`7  (`%G`7)et a room   (`%T`7)alk to the bard   (`%L`7)eave",
        "@#BANK",
        "\x1b[1;33m  \xDB\xDB\xDB \x1b[0;33mThe Counting House \x1b[1;33m\xDB\xDB\xDB",
        "\x1b[0;37m  (D)eposit   (W)ithdraw   (T)ransfer   (Q)uit",
        "@#",
    });
}

std::vector<uint8_t> DemoLordExt() {
    return MenuFile({
        "@#NEWS",
        "`%  Today's news",
        "`2  Lady Ravenna and Grimtooth were seen at the chapel.",
        "`2  Goldie is said to hide a fortune under her bed.",
        "@#STABLES",
        "\x1b[0;36m  The \x1b[1;36mstables\x1b[0;36m smell of hay and old leather.",
        "\x1b[0;37m  (B)uy a horse   (S)ell a horse   (L)eave",
        "@#",
    });
}
