/*
 * Puts up the editor's help, jump, find and list boxes, worded from the layout's recordWord and
 * nameWord so that one set serves different files. The last three report only by setting
 * browse.record, which counts from 0, and leave it alone when the sysop cancels or nothing is
 * found. The records themselves are only read.
 */
#include "records/RecordBoxes.h"

#include <algorithm>

#include "records/RecordList.h"
#include "text/NumberText.h"
#include "text/TextHelpers.h"
#include "widgets/AskBox.h"
#include "widgets/NameSearch.h"
#include "widgets/NumberInput.h"
#include "widgets/TableScreen.h"

namespace {

// The most cells a name to find is typed in, so the prompt fits the box.
constexpr int kFindRoom = 30;

std::string Word(const RecordLayout& layout) { return std::string(layout.recordWord); }

}  // namespace

void ShowEditorKeys(const RecordLayout& layout) {
    const std::vector<std::string> lines(layout.keysBox.begin(), layout.keysBox.end());
    TellInBox(" " + Word(layout) + " Editor Keys ", lines);
}

void JumpToNumber(const RecordLayout& layout, RecordBrowse& browse) {
    const std::string count = NumberText(browse.records);
    const auto typed = AskInBox(" Go To " + Word(layout) + " ", Word(layout) + " number (1-" + count + "): ", "",
                                static_cast<int>(count.size()));
    if (!typed || typed->empty()) return;
    // The sysop counts from 1, the editor from 0. With 150 records, 0 goes to the first (index 0)
    // and 999 to the last (index 149).
    browse.record = ClampNumber(NumberValue(*typed), 1, browse.records) - 1;
}

void FindByName(const RecordLayout& layout, const std::vector<RecordBytes>& records, RecordBrowse& browse,
                std::string& lastFind) {
    const std::string title = " Find " + Word(layout) + " ";
    const std::string name(layout.nameWord);
    const int room = std::min(layout.format->name.maxLength, kFindRoom);
    const auto typed = AskInBox(title, Capitalised(name, false) + " holds: ", lastFind, room);
    if (!typed || typed->empty()) return;
    // Remembered before the search, so a text that finds nothing is offered again as well.
    lastFind = *typed;
    std::vector<std::string> names;
    names.reserve(records.size());
    for (const RecordBytes& record : records) names.push_back(NameOf(*layout.format, record));
    const int found = NextNameWith(names, browse.record, *typed);
    if (found < 0)
        TellInBox(title, {"No " + name + " holds \"" + *typed + "\"."});
    else
        browse.record = found;
}

void ChooseFromList(const RecordLayout& layout, const std::vector<RecordBytes>& records, RecordBrowse& browse) {
    const auto chosen = ChooseFromTable(" All " + Word(layout) + "s ", ListColumnsOf(layout),
                                        ListRowsOf(layout, records), browse.record);
    // The choice is used as an index into records as it stands, so the rows must stand for the
    // records in their own order.
    if (chosen) browse.record = *chosen;
}
