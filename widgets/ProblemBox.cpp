#include "widgets/ProblemBox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "text/VisibleText.h"

namespace {

constexpr int kLeft = 15, kTop = 10, kRight = 64;
// Inside the frame.
constexpr size_t kRoom = kRight - kLeft - 1;

// The two lines as given where they fit; else their words anew, a word
// longer than a line cut, so that a long path or reason stays inside the
// frame.
std::vector<std::string> Lines(std::string_view line1, std::string_view line2) {
    if (line1.size() <= kRoom && line2.size() <= kRoom) return {std::string(line1), std::string(line2)};
    const std::string broken = BrokenAtBlanks(std::string(line1) + " " + std::string(line2), kRoom);
    std::vector<std::string> lines;
    for (size_t start = 0; start <= broken.size();) {
        const size_t end = std::min(broken.find('\n', start), broken.size());
        for (size_t at = start; at < end; at += kRoom) lines.push_back(broken.substr(at, std::min(kRoom, end - at)));
        start = end + 1;
    }
    return lines;
}

}  // namespace

void ProblemBox(std::string_view line1, std::string_view line2) {
    std::vector<std::string> lines = Lines(line1, line2);
    // The box grows down by a row for each line beyond two, as far as the screen goes.
    const int most = std::max(2, Screen::Rows() - 1 - kTop - 4);
    if (static_cast<int>(lines.size()) > most) lines.resize(static_cast<size_t>(most));
    const int bottom = kTop + 3 + static_cast<int>(lines.size());
    PageFromDisplay();
    Screen::SetColors(13, 5);
    FramedBox(kLeft, kTop, kRight, bottom, " A Little Problem ");
    Screen::SetColors(15, 5);
    for (size_t i = 0; i < lines.size(); ++i) PageWriteCentred(40, kTop + 1 + static_cast<int>(i), lines[i]);
    Screen::SetColors(7, 5);
    PageWriteCentred(40, bottom - 1, "Press Any Key To Return");
    PageShow();
    ReadPcKey();
}
