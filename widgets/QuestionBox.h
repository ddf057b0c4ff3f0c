#pragma once
// A question in the tools' box over the current screen: a title, a few
// centred lines of text, and the answers, each a letter and what it does.
#include <string>
#include <string_view>
#include <vector>

struct BoxAnswer {
    char Key;  // a capital letter, answered in either case
    std::string Text;
};

// Waits for one of the answers' letters and returns it in capitals. Enter
// and Esc give onEnter and onEsc when those are answers, else they are no
// answer; extended keys never are.
char AskInBox(std::string_view title, const std::vector<std::string>& lines, const std::vector<BoxAnswer>& answers,
              char onEnter = 0, char onEsc = 0);
