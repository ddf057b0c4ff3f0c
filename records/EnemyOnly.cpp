/*
 * Shows and edits a monster's death text as two lines in a box, and opens the monster file for the
 * record editor. The text is stored as one field, so drawing and editing both split it first, and
 * editing joins it again only after a change. A missing file is reported in a box of its own and
 * gives no opened file.
 */
#include "records/EnemyOnly.h"

#include <string_view>

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "formats/enemies/DeathLines.h"
#include "formats/enemies/EnemyFile.h"
#include "records/RecordCopies.h"
#include "widgets/TextInput.h"

namespace {

// Inside the box; a longer line never runs over its right edge.
constexpr int kDeathColumn = kDeathLinesBox.column + 2;
constexpr int kDeathRow = kDeathLinesBox.row + 1;
// With the box from column 13 to 67, text starts at 15 and has 52 cells, so it ends at 66, just
// before the border. The two lines take rows 14 and 15, between the borders on 13 and 16.
constexpr int kDeathCells = kDeathLinesBox.lastColumn - kDeathColumn;

void MissingFileBox() {
    Screen::SetColors(13, 5);
    FramedBox(10, 10, 70, 13, " Error ");
    Screen::SetColors(15, 5);
    PageWriteCentred(40, 11, "Must have LENEMY.DAT in current dir");
    PageWriteCentred(40, 12, "Press any key.");
    PageShow();
    ReadPcKey();
}

}  // namespace

void DrawDeathLines(const FieldShown& shown) {
    const DeathLines lines = SplitDeath(TextIn(shown.Bytes(), shown.field.text));
    // Cutting a view copies nothing, and a line that is shorter or empty passes through whole.
    PageWrite(kDeathColumn, kDeathRow, std::string_view(lines.first).substr(0, kDeathCells));
    PageWrite(kDeathColumn, kDeathRow + 1, std::string_view(lines.second).substr(0, kDeathCells));
}

void EditDeathLines(std::span<uint8_t> record, const RecordField& field) {
    const DeathLines shown = SplitDeath(TextIn(record, field.text));
    DeathLines edited = shown;
    edited.first = EditText(kDeathColumn, kDeathRow, edited.first, kDeathLineRoom, kDeathCells, 7);
    edited.second = EditText(kDeathColumn, kDeathRow + 1, edited.second, kDeathLineRoom, kDeathCells, 7);
    // Lines given back as shown leave the text as it was, blanks and all.
    if (edited.first != shown.first || edited.second != shown.second) SetTextIn(record, field.text, JoinDeath(edited));
}

std::optional<OpenedFile> OpenEnemies(const std::string& path) {
    EnemyTableLoad load = LoadEnemyTable(path);
    if (!load.present) {
        MissingFileBox();
        return std::nullopt;
    }
    // The tail and the file are moved out of load, so nothing may read them from it after this.
    return OpenedFile{BytesOfRecords(load.table.records), std::move(load.table.tail), std::move(load.file)};
}
