/*
 * Builds the box that holds back a delete while the game runs: InTheGame puts the players into one
 * line, and AskWhilePlaying offers the answers that fit and turns the letter into a WhilePlaying.
 */
#include "records/PlayingBox.h"

#include <string>
#include <vector>

#include "text/VisibleText.h"
#include "widgets/NameSearch.h"
#include "widgets/QuestionBox.h"

namespace {

// The room of the box's widest line.
constexpr size_t kLineRoom = 70;

std::string InTheGame(const GameInPlay& game, std::string_view file) {
    // With no names to give, the line tells of the lock instead.
    if (game.playing.empty()) return "The game holds " + std::string(file) + " locked: it is running.";
    std::string names;
    for (size_t i = 0; i < game.playing.size(); ++i) {
        const std::string next = (i == 0 ? "" : ", ") + VisibleText(PlainName(game.playing[i]));
        // Room for this ending is reserved before each name is added, so it still fits when the
        // names stop. At i = 2 of 5 names it reads " and 3 more", counting the name that did not
        // fit.
        const std::string more = " and " + std::to_string(game.playing.size() - i) + " more";
        if (names.size() + next.size() + more.size() > kLineRoom - 16) {
            names += more;
            break;
        }
        names += next;
    }
    return "In the game now: " + names;
}

}  // namespace

WhilePlaying AskWhilePlaying(const GameInPlay& game, std::string_view file, bool atSave) {
    std::vector<BoxAnswer> answers = {{'B', "Back: the players stay as they are for now"}};
    if (game.OnlyMarks()) answers.push_back({'D', "Delete all the same: the game is down, its marks are old"});
    if (atSave) answers.push_back({'L', "Leave without saving: your edits are lost"});
    const char answer =
        AskInBox("Playing Now",
                 {"A delete moves every later player, and the game holds",
                  "their places while anyone plays: deleting waits until nobody does.", InTheGame(game, file)},
                 answers, 'B', 'B');
    if (answer == 'D') return WhilePlaying::GoAhead;
    return answer == 'L' ? WhilePlaying::LeaveUnsaved : WhilePlaying::Wait;
}
