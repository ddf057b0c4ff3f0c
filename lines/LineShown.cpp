/*
 * Expands the backtick codes of a line into the rows it is displayed as, with sample names in
 * place of the two name codes. The one-row form is built from those same rows, so both views
 * agree.
 */
#include "lines/LineShown.h"

#include "text/ColourCodes.h"

namespace {

constexpr char kBreakMark = '\x14';  // the pilcrow
constexpr std::string_view kBreakColour = "`8";
// The colour a line starts in, as the tools draw LORD's texts.
constexpr std::string_view kPlainColour = "`2";

}  // namespace

std::vector<std::string> ShownRows(std::string_view line) {
    std::vector<std::string> rows(1);
    std::string colour(kPlainColour);
    for (size_t i = 0; i < line.size(); ++i) {
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        // A backtick that ends the line has no code after it and is kept as text.
        if (line[i] != '`' || next == '\0') {
            rows.back() += line[i];
            continue;
        }
        ++i;
        if (next == 'e') {
            rows.back() += kFirstSampleName;
        } else if (next == 'g') {
            rows.back() += kSecondSampleName;
        } else if (next == 'n') {
            // The new row repeats the colour in force: "`4ab`ncd" gives "`4ab" and "`4cd".
            rows.push_back(colour);
        } else {
            if (CodeColour(next) >= 0) colour = {'`', next};
            rows.back() += {'`', next};
        }
    }
    return rows;
}

std::string ShownInOneRow(std::string_view line) {
    const std::vector<std::string> rows = ShownRows(line);
    std::string joined = rows.front();
    for (size_t i = 1; i < rows.size(); ++i) {
        // Each later row opens with its own colour code, which ends the mark's: "a`nb" becomes
        // "a`8", the mark, "`2b".
        joined += std::string(kBreakColour) + kBreakMark + rows[i];
    }
    return joined;
}
