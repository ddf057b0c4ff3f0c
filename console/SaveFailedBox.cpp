/*
 * Tells the user in plain words why a save failed and returns whether to try again. The error's
 * cause is looked up in a table, and the phrase found becomes a sentence in the box. The saving
 * itself stays with the caller.
 */
#include "console/SaveFailedBox.h"

#include <cerrno>
#include <cstring>

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"

namespace {

// Phrases without a full stop, since the box adds it.
constexpr struct {
    int cause;
    const char* words;
} kReasons[] = {
    {ENOSPC, "the disk is full"},
    {EDQUOT, "your disk quota is used up"},
    {EFBIG, "the file would be too large"},
    {EACCES, "permission was refused"},
    {EPERM, "permission was refused"},
    {EROFS, "the disk is read-only"},
    {EIO, "the disk reported an input/output error"},
    {ENOENT, "its folder is missing"},
    {EISDIR, "a folder is in its place"},
    {EINVAL, "something other than a file is in its place"},
};

}  // namespace

std::string PlainFileReason(const RunTimeError& error) {
    for (const auto& reason : kReasons)
        if (reason.cause == error.Cause()) return reason.words;
    // Causes outside the table get the system's own text; cause 0 has none, so the error number is
    // given instead.
    if (error.Cause() != 0) return std::strerror(error.Cause());
    return "run-time error " + std::to_string(error.Number());
}

bool AskRetrySave(std::string_view name, const RunTimeError& error, std::string_view leave) {
    PageFromDisplay();
    Screen::SetColors(15, 4);
    FramedBox(11, 9, 70, 17, " Not Saved ");
    PageWriteCentred(40, 10, std::string(name) + " could not be saved:");
    PageWriteCentred(40, 11, PlainFileReason(error) + ".");
    // Nothing here checks this, so it holds only for a save that leaves the old file alone on
    // failure.
    PageWriteCentred(40, 12, "The file on disk was not changed.");
    Screen::SetColors(14, 4);
    PageWriteCentred(40, 14, "R  Try again (free some space first)");
    PageWriteCentred(40, 15, "L  " + std::string(leave));
    PageShow();
    for (;;) {
        const PcKey key = ReadPcKey();
        if (key.extended) continue;
        if (key.code == 'R' || key.code == 'r') return true;
        if (key.code == 'L' || key.code == 'l') return false;
    }
}
