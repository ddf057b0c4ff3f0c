/*
 * Builds the set of answers a save asks for: the questions that need a decision throw CommandError
 * out of the save, and only a version that could not be kept lets it go on.
 */
#include "cli/CommandSave.h"

#include <iostream>

#include "cli/CommandError.h"
#include "cli/Told.h"

SaveDecisions CommandDecisions(const std::string& fileName, const std::string& changed) {
    // The texts are captured by copy because these functions outlive the call. The return types
    // are spelled out where a body that only throws would count as void.
    return {
        .writeWhenGone = [fileName]() -> bool {
            throw CommandError(fileName + " is gone since it was read; nothing written");
        },
        .changedFile = [fileName, changed]() -> ChangedFileChoice {
            throw CommandError(fileName + " " + changed + "; nothing written");
        },
        .conflicts =
            [fileName](std::vector<MergedRecord>&) {
                throw CommandError(fileName +
                                   " changed on disk meanwhile, and the game changed it as well; nothing written");
            },
        .confirm = {},
        .versionNotKept =
            [fileName](const std::string& why) {
                Tell("the version of " + fileName + " before this save could not be kept (" + why + "); saving anyway");
            },
    };
}
