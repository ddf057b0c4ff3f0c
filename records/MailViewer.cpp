/*
 * Shows one player's mail file on a scrolling page. ShowMail answers a missing, unreadable or
 * empty file with a box and returns; otherwise it turns the bytes into lines and hands them to
 * Browse, which draws and waits for a key until Esc or Enter. The 1-based number of the top line
 * is what Browse keeps from one draw to the next.
 */
#include "records/MailViewer.h"

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/MarkedText.h"
#include "console/Mouse.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "files/LordDirectory.h"
#include "files/OwnFileNames.h"
#include "formats/mail/GiftCodes.h"
#include "formats/mail/MailFile.h"
#include "text/NumberText.h"
#include "text/VisibleText.h"
#include "widgets/AskBox.h"
#include "widgets/NameSearch.h"
#include "widgets/ScrollList.h"

namespace {

// On a 25-row screen visible is 22: text fills rows 2 to 23, row 24 takes the status line and row
// 25 the frame's lower edge.
void Draw(const std::vector<std::string>& lines, int top, std::string_view title, std::string_view name) {
    const int rows = Screen::Rows();
    const int visible = rows - 3;
    Screen::SetColors(9, 1);
    FramedBox(1, 1, 80, rows, title);
    Screen::SetColors(2, 0);
    PageFill(2, 2, 79, rows - 2, ' ');
    for (int row = 0; row < visible && top + row <= static_cast<int>(lines.size()); ++row) {
        const std::string& line = lines[static_cast<size_t>(top + row - 1)];
        Screen::SetColors(2, 0);
        // An end-of-message line is left blank, but it still takes a row and counts in the totals.
        if (line != kMessageEnd) PageWriteMarked(3, row + 2, line, GiftMarkerFor, 79);
    }
    // The last page may be short: with 30 lines, top 20 and 22 visible rows, this is 30 and not
    // 41.
    const int last = std::min(static_cast<int>(lines.size()), top + visible - 1);
    Screen::SetColors(11, 1);
    PageWrite(3, rows - 1,
              std::string(name) + "  " + NumberText(top) + "-" + NumberText(last) + " of " +
                  NumberText(static_cast<int32_t>(lines.size())) +
                  "   \x18\x19 PgUp PgDn Home End: Scroll   Esc: Back");
}

void Browse(const std::vector<std::string>& lines, std::string_view title, std::string_view name) {
    const KeptPage kept;
    const HiddenPointer hidden;
    int top = 1;
    for (;;) {
        Draw(lines, top, title, name);
        PageShow();
        const PcKey key = ReadPcKey();
        if (ScrollView(top, static_cast<int>(lines.size()), Screen::Rows() - 3, key)) continue;
        if (!key.extended && (key.code == kKeyEsc || key.code == kKeyEnter)) return;
    }
}

std::vector<std::string> Broken(std::string_view text) {
    std::vector<std::string> lines;
    const std::string broken = BrokenAtBlanks(text, 47);
    // The <= lets an empty text still give one empty line. After the last piece start is one past
    // the size, which ends the loop.
    for (size_t start = 0; start <= broken.size();) {
        const size_t end = std::min(broken.find('\n', start), broken.size());
        lines.push_back(broken.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

void ShowMail(int position, std::string_view handle) {
    const std::string name = MailFileName(position);
    const std::string path = LordFile(name);
    const std::string who = PlainName(handle);
    if (!FileTools::Exists(path)) {
        TellInBox(" Mail ", {name + " does not exist:", "no mail waits for " + who + "."});
        return;
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = ReadWholeFile(path, kMailFileLimit);
    } catch (const RunTimeError& e) {
        // Only shown, never written: a file that cannot be read is told, not fatal.
        TellInBox(" Mail ", Broken(e.what()));
        return;
    }
    const std::vector<std::string> lines = MailLines(bytes);
    // Past this check there is at least one line, which Browse needs for its first top of 1.
    if (lines.empty()) {
        TellInBox(" Mail ", {name + " is empty:", "no mail waits for " + who + "."});
        return;
    }
    Browse(lines, " Mail For " + who + " ", name);
}
