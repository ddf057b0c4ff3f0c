/*
 * Asks WhyCannotSave for a reason and, if there is one, shows it in the problem box.
 */
#include "widgets/SaveCheck.h"

#include "files/FileReplace.h"
#include "widgets/ProblemBox.h"

bool SaveableOrExplain(const std::string& path, std::string_view name) {
    const std::optional<std::string> why = WhyCannotSave(path);
    if (!why) return true;
    ProblemBox(std::string(name) + " " + *why + ",", "so no edit could be saved. Nothing was changed.");
    return false;
}
