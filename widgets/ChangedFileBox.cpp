/*
 * Puts the question through AskInBox and turns the letter it returns into a ChangedFileChoice.
 * Only W and K give up one side's changes; whatever else comes back leads to the tool, with
 * nothing decided.
 */
#include "widgets/ChangedFileBox.h"

#include <string>

#include "widgets/QuestionBox.h"

ChangedFileChoice AskAboutChangedFile(std::string_view name) {
    switch (AskInBox("File Changed",
                     {std::string(name) + " was changed by another program,", "perhaps the game, since you opened it."},
                     {{'W', "Write your edits over it"},
                      {'K', "Keep it as it is now: your edits are lost"},
                      {'B', "Back to your edits"}},
                     0, 'B')) {
        case 'W':
            return ChangedFileChoice::WriteOver;
        case 'K':
            return ChangedFileChoice::KeepTheirs;
        default:
            return ChangedFileChoice::BackToTool;
    }
}
