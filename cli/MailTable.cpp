/*
 * Turns a CSV table into deliveries, one for each row that is neither blank nor the header.
 * DeliveryOf checks the cells of a row and passes its text and gift to MessageOf, so a row obeys
 * the same limits as a message from the command line. Any bad row stops the whole table, and since
 * nothing is sent until the full list is returned, no player gets mail from a table with an error.
 */
#include "cli/MailTable.h"

#include "cli/CommandError.h"
#include "cli/CsvText.h"
#include "cli/MailCommand.h"
#include "cli/RecordKind.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
const CsvRow kColumns = {"player", "gift", "amount", "text"};

bool IsHeader(const CsvRow& row) {
    // A header may leave out the text column, so three or four cells are accepted, in this order
    // only.
    if (row.size() < 3 || row.size() > kColumns.size()) return false;
    for (size_t i = 0; i < row.size(); ++i)
        if (FieldKey(row[i]) != kColumns[i]) return false;
    return true;
}

// An empty line of the table is taken to be a row with a single empty cell.
bool IsBlank(const CsvRow& row) { return row.size() == 1 && row.front().empty(); }

Delivery DeliveryOf(const RecordFile& players, CsvRow row, std::vector<std::string>& notes) {
    if (row.size() > kColumns.size())
        throw CommandError(std::to_string(row.size()) + " cells; a row holds player, gift, amount and text");
    // Short rows are filled up with empty cells, so a row of only player and gift is allowed. The
    // references below must be taken after this, as resizing can move the cells.
    row.resize(kColumns.size());
    const std::string& player = row[0];
    const std::string& gift = row[1];
    const std::string& amount = row[2];
    const std::string& text = row[3];
    if (player.empty()) throw CommandError("no player");
    if (gift.empty() && !amount.empty()) throw CommandError("an amount without a gift code");
    if (gift.empty() && text.empty()) throw CommandError("nothing to send: no gift and no text");
    std::vector<std::string> gifts;
    // Puts the cells into the form --gift takes: "B" and "1000" become "B=1000", and "K" without
    // an amount stays "K". Whether the code needs an amount is left to MessageOf.
    if (!gift.empty()) gifts.push_back(amount.empty() ? gift : gift + "=" + amount);
    const MessageLines lines = MessageOf(text, gifts, notes);
    return {players.Find(player), lines};
}

}  // namespace

std::vector<Delivery> MailTable(const RecordFile& players, std::string_view text, std::vector<std::string>& notes) {
    // The mark would otherwise stick to the first cell, and a header starting with "player" would
    // not be recognised.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::vector<CsvRow> rows = CsvRows(text);
    std::vector<Delivery> deliveries;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (IsBlank(rows[i]) || (i == 0 && IsHeader(rows[i]))) continue;
        // Blank rows and the header are skipped but still counted, so the first message under a
        // header is row 2.
        const std::string where = "row " + std::to_string(i + 1);
        // Each row collects its notes apart, so that its number can be put before them.
        std::vector<std::string> rowNotes;
        try {
            deliveries.push_back(DeliveryOf(players, rows[i], rowNotes));
        } catch (const CommandError& e) {
            throw CommandError(where + ": " + e.what() + "; nothing sent");
        }
        for (const std::string& note : rowNotes) notes.push_back(where + ": " + note);
    }
    if (deliveries.empty()) throw CommandError("the table holds no message; nothing sent");
    return deliveries;
}
