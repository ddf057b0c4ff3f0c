/*
 * Guards a file against being overwritten unseen: the box opens only when FileStillHolds says no.
 */
#include "console/ChangedFileBox.h"

#include "console/QuestionBox.h"
#include "files/FileIo.h"

bool MayWriteOver(const std::string& path, const std::vector<uint8_t>& read, std::string_view name) {
    return FileStillHolds(path, read) || SysopWritesOver(name);
}

bool SysopWritesOver(std::string_view name) {
    // Any answer but W keeps the file as it is.
    return AskInBox("File Changed",
                    {std::string(name) + " was changed by another program,", "perhaps the game, since you opened it."},
                    {{'W', "Write your edits over it"}, {'K', "Keep it as it is now: your edits are lost"}}) == 'W';
}
