/*
 * Builds the demo files of fight sayings and looks as plain lines, each ended by CR LF. In the
 * three SAY files a heading and a count of the sayings come first, while the two LOOKS files hold
 * lines only.
 */
#include <string>

#include "tools/demo/DemoFiles.h"

namespace {

std::vector<uint8_t> Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    // Copied to a string first, as a string_view has no + for a literal.
    for (const std::string_view line : lines) text += std::string(line) + "\r\n";
    return {text.begin(), text.end()};
}

}  // namespace

// A saying added or removed needs the count on its file's second line changed to match.
std::vector<DemoFile> DemoLineFiles() {
    return {
        {"NORMSAY.DAT",
         Lines({"** What the fallen say in the forest: a demo **", "3", "\"Not fair, `e!,\" `g groans.",
                "\"I slipped on a `2mossy`% stone!,\" `g claims.", "\"Tell no one of this,`n  `e,\" `g begs."})},
        {"GOODSAY.DAT", Lines({"** What a winner hears: a demo **", "2", "\"You fight like a farmer, `g!,\" `e sneers.",
                               "\"`@Next time`%, `g!,\" `e swears."})},
        {"BADSAY.DAT", Lines({"** What a loser says: a demo **", "2", "\"My sword was dull today,\" `g sighs.",
                              "\"Enjoy it while it lasts,`n  `e,\" `g mutters."})},
        {"MLOOKS.DAT", Lines({"has a face only a troll could love.", "looks like he slept in a haystack.",
                              "could pass for a knight in poor light."})},
        {"FLOOKS.DAT", Lines({"has eyes that could stop a charging boar.", "looks as though she owns the inn.",
                              "could out-stare a dragon."})},
    };
}
