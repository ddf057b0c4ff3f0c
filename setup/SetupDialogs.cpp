#include "setup/SetupDialogs.h"

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "text/TextHelpers.h"

std::optional<std::string> StoredLordPath(std::string_view entry) {
    std::string path = UpperText(WithBackslash(entry));
    // Cutting would drop the final backslash and the editor would glue the
    // directory's last name to every file name.
    if (path.size() > kLordPathMax) return std::nullopt;
    return path;
}

namespace {
constexpr std::string_view kTooLong = "Too long: 66 characters at most, plus the final \\. Press a key";
}  // namespace

void LordPathDialog(ConfigRecord& record) {
    std::string entry = record.LordPath.Value();
    bool tooLong = false;
    for (;;) {
        Screen::SetColors(13, 5);
        ShadowWindow(5, 12, 75, 14, " Enter Path To LORD ");
        PageShow();
        MoveCursor(7, 13);
        // After "Too long" the field opens on the path as typed, the cursor
        // behind it, to be shortened.
        const bool accepted = Screen::InputField(entry, ' ', '\xB1', kLordPathMax, 15, 5, 13, {.goOn = tooLong});
        if (!accepted) entry = record.LordPath.Value();
        if (const auto stored = StoredLordPath(entry)) {
            record.LordPath.Set(*stored);
            return;
        }
        if (!accepted) return;  // the old path itself has no room for its backslash: it stays as it is
        // Said in the field's own row, so the sysop knows why the dialog comes back.
        PutText("\a");
        Screen::SetColors(15, 5);
        Screen::WriteAt(7, 13,
                        std::string(kTooLong) + RepeatChar(kLordPathMax - static_cast<int>(kTooLong.size()), ' '));
        ReadPcKey();
        tooLong = true;
    }
}

void AboutBox() {
    Screen::SetColors(7, 1);
    ShadowWindow(20, 8, 60, 16, " About VEX... ");
    struct Line {
        int row;
        int colour;
        std::string_view text;
    };
    static constexpr Line kLines[] = {
        {9, 15, "VEX v1.5"},
        {10, 11, "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"},
        {12, 9, "Written by the Vexillum developers"},
        {13, 7, "Free software, (c) 2026"},
        {15, 9, "Press any key to exit"},
    };
    for (const Line& line : kLines) {
        Screen::SetColors(line.colour, 1);
        PageWriteCentred(40, line.row, line.text);
    }
    PageShow();
    ReadPcKey();  // both halves of an extended key, so none is left for the menus
}
