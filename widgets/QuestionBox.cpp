/*
 * Draws a question box sized to its content and waits for one of its answers. AskInBox measures
 * the lines and answers, builds the box on the page, shows it and hands over to ReadAnswer, which
 * alone decides what is returned.
 */
#include "widgets/QuestionBox.h"

#include <algorithm>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"

namespace {

constexpr int kTop = 9;
constexpr int kNarrowest = 54;
constexpr int kCentre = 40;

std::string AnswerLine(const BoxAnswer& answer) { return std::string(1, answer.Key) + "  " + answer.Text; }

char ReadAnswer(const std::vector<BoxAnswer>& answers, char onEnter, char onEsc) {
    for (;;) {
        const PcKey key = ReadPcKey();
        if (key.extended) continue;
        char typed = static_cast<char>(key.code);
        if (typed >= 'a' && typed <= 'z') typed = static_cast<char>(typed - 'a' + 'A');
        if (key.code == kKeyEnter) typed = onEnter;
        if (key.code == kKeyEsc) typed = onEsc;
        for (const BoxAnswer& answer : answers)
            if (answer.Key == typed) return typed;
    }
}

}  // namespace

char AskInBox(std::string_view title, const std::vector<std::string>& lines, const std::vector<BoxAnswer>& answers,
              char onEnter, char onEsc) {
    size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, line.size());
    for (const BoxAnswer& answer : answers) widest = std::max(widest, AnswerLine(answer).size());
    // The 6 is the frame and two blanks on each side. A widest text of 60 gives 66; short texts
    // give 54, and 78 is the limit.
    const int width = std::min(78, std::max(kNarrowest, static_cast<int>(widest) + 6));
    // The 4 is two frame rows and a blank row above and below the answers: 2 lines and 2 answers
    // take 8 rows.
    const int height = static_cast<int>(lines.size() + answers.size()) + 4;
    const int left = kCentre - width / 2;
    PageFromDisplay();
    Screen::SetColors(13, 5);
    FramedBox(left, kTop, left + width - 1, kTop + height - 1, " " + std::string(title) + " ");
    Screen::SetColors(15, 5);
    int row = kTop + 1;
    for (const std::string& line : lines) PageWriteCentred(kCentre, row++, line);
    Screen::SetColors(14, 5);
    ++row;
    for (const BoxAnswer& answer : answers) PageWriteCentred(kCentre, row++, AnswerLine(answer));
    PageShow();
    return ReadAnswer(answers, onEnter, onEsc);
}
