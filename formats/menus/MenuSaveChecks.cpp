/*
 * Checks canvas cells against what the chosen save format can carry and puts the losses into
 * words. ProblemsLoadingBack runs the cells of the lines to be saved through CheckCell, which
 * counts each reason in the line's own tally, and keeps only lines with a count above zero.
 * DescribedProblems then goes through the reasons in enum order, totals each over those lines and
 * has LineRanges shorten the line numbers.
 */
#include "formats/menus/MenuSaveChecks.h"

#include <string_view>

#include "formats/menus/MenuLoader.h"

namespace {

bool HoldsAnything(const MenuCanvas& canvas, int line) {
    for (const CanvasCell& cell : canvas.Line(line))
        if (cell != CanvasCell{}) return true;
    return false;
}

// The bytes that move the loader's position, start a sequence or end the file.
bool IsControlCharacter(uint8_t character) {
    // The view's length stops before the literal's terminator, so a zero byte is not found and
    // does not count as a control character.
    return std::string_view("\b\n\r\x1A\x1B").find(static_cast<char>(character)) != std::string_view::npos;
}

void Count(LineLosses& losses, CellLoss kind) { ++losses.Cells[static_cast<size_t>(kind)]; }

// One cell can add to several counts: attribute 0x90 in colour codes is a background, blinking and
// black text at once, so the counts do not add up to a number of cells. ANSI carries the whole
// attribute and column 80, which leaves only the two character checks for it.
void CheckCell(LineLosses& losses, const CanvasCell& cell, SaveFormat format, int column) {
    if (format == SaveFormat::ColourCodes) {
        if (column == kCanvasColumns) {
            // The colour code body never writes this column, so the cell is lost whole and its
            // other reasons do not matter.
            if (cell != CanvasCell{}) Count(losses, CellLoss::Column80);
            return;
        }
        if (cell.Attribute & 0x70) Count(losses, CellLoss::Background);
        if (cell.Attribute & 0x80) Count(losses, CellLoss::Blinking);
        if ((cell.Attribute & 0x0F) == 0) Count(losses, CellLoss::BlackText);
    }
    if (cell.Character == static_cast<uint8_t>(kBackquote)) Count(losses, CellLoss::Backquote);
    if (IsControlCharacter(cell.Character)) Count(losses, CellLoss::Control);
}

// In CellLoss order.
constexpr const char* kLossTexts[kCellLossKinds] = {
    "on a background other than black",      "blinking",
    "in black text (it has no code)",        "in column 80 (codes stop at 79)",
    "holding a back-quote (read as a code)", "holding LF, CR, BS, Esc or Ctrl-Z",
};

constexpr size_t kDescribedWidth = 72;

std::string CellCount(int count) { return std::to_string(count) + (count == 1 ? " cell" : " cells"); }

}  // namespace

int LastLineHoldingAnything(const MenuCanvas& canvas) {
    for (int line = kCanvasLines; line > 1; --line)
        if (HoldsAnything(canvas, line)) return line;
    return 1;
}

int LoadBackProblems::Cells(CellLoss kind) const {
    int count = 0;
    for (const LineLosses& line : Lines) count += line.Cells[static_cast<size_t>(kind)];
    return count;
}

std::vector<int> LoadBackProblems::LinesWith(CellLoss kind) const {
    std::vector<int> lines;
    for (const LineLosses& line : Lines)
        if (line.Cells[static_cast<size_t>(kind)] > 0) lines.push_back(line.Line);
    return lines;
}

LoadBackProblems ProblemsLoadingBack(const MenuCanvas& canvas, SaveFormat format, int lastLine) {
    LoadBackProblems problems;
    // The same clamp as in the saver's bodies, so exactly the lines that would be written are
    // checked; 0 or less checks none.
    for (int line = 1; line <= ClampedLastLine(lastLine); ++line) {
        LineLosses losses{line, {}};
        for (int column = 1; column <= kCanvasColumns; ++column)
            CheckCell(losses, canvas.At(column, line), format, column);
        if (losses.Cells != LineLosses{}.Cells) problems.Lines.push_back(losses);
    }
    return problems;
}

// Expects ascending line numbers, as LinesWith gives them: a number joins the last run only when
// it follows it directly. No lines give an empty text.
std::string LineRanges(const std::vector<int>& lines, size_t maxLength) {
    struct Run {
        int first, last;
    };
    std::vector<Run> runs;
    for (const int line : lines) {
        if (!runs.empty() && runs.back().last + 1 == line)
            runs.back().last = line;
        else
            runs.push_back({line, line});
    }
    std::string text;
    for (size_t i = 0; i < runs.size(); ++i) {
        const bool last = i + 1 == runs.size();
        const std::string run =
            std::to_string(runs[i].first) + (runs[i].last > runs[i].first ? "-" + std::to_string(runs[i].last) : "");
        // The first and the last run are written whatever their length; only a run between them
        // can trigger the cut. For 2-5, 9 and 12 a maxLength of 5 stops before the 9 (3 + 2 + 1 is
        // 6) and gives "2-5 and 2 more", counting lines, not runs.
        if (i > 0 && !last && text.size() + 2 + run.size() > maxLength) {
            int rest = 0;
            for (size_t j = i; j < runs.size(); ++j) rest += runs[j].last - runs[j].first + 1;
            return text + " and " + std::to_string(rest) + " more";
        }
        if (i > 0) text += last ? " and " : ", ";
        text += run;
    }
    return text;
}

std::vector<std::string> DescribedProblems(const LoadBackProblems& problems) {
    std::vector<std::string> lines;
    for (size_t kind = 0; kind < kCellLossKinds; ++kind) {
        const auto loss = static_cast<CellLoss>(kind);
        const std::vector<int> where = problems.LinesWith(loss);
        if (where.empty()) continue;
        const std::string what =
            CellCount(problems.Cells(loss)) + " " + kLossTexts[kind] + ", line" + (where.size() > 1 ? "s " : " ");
        // Room for the box's widest line with " and 100 more" behind the runs.
        const size_t used = what.size() + 13;
        // "1 cell blinking, line " is 22 characters, so 35 are used and 37 remain for the runs.
        // The comparison keeps the unsigned subtraction from wrapping round; with 0 left,
        // LineRanges still names the first run.
        lines.push_back(what + LineRanges(where, used < kDescribedWidth ? kDescribedWidth - used : 0));
    }
    return lines;
}
