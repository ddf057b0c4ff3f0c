/*
 * Gives the player screen its own actions, value texts, list cells and file opening, called
 * through the pointers in kPlayerLayout. The actions change the editor's records in memory only;
 * writing the file is left to the save. Two ways of counting meet here: an index into records
 * counts deleted players too, while Married To holds a position among the live ones, which
 * AtPosition turns back into a record.
 */
#include "records/PlayerOnly.h"

#include "console/KeyReader.h"
#include "console/Mouse.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "files/LordDirectory.h"
#include "formats/players/PlayerFile.h"
#include "formats/players/PlayerFormat.h"
#include "records/MailViewer.h"
#include "records/PlayingBox.h"
#include "records/RecordCopies.h"
#include "text/NumberText.h"
#include "widgets/NameSearch.h"
#include "widgets/ProblemBox.h"

namespace {

namespace F = PlayerFields;

PlayerTable TableOf(const std::vector<RecordBytes>& records) { return {RecordsOfBytes<PlayerRecord>(records)}; }

// The record at a position among the live ones; none when no record has it.
const RecordBytes* AtPosition(const std::vector<RecordBytes>& records, int32_t position) {
    // With the second of three records deleted, the third has the position right after the first,
    // so positions and indexes part from there on.
    const std::vector<std::optional<int>> positions = PositionsOf(kPlayerFormat, records);
    // A record without a position compares unequal to every number, so it is never found.
    for (size_t i = 0; i < records.size(); ++i)
        if (positions[i] == position) return &records[i];
    return nullptr;
}

}  // namespace

// Player Dead is cleared with the encounters, so a dead player is alive again.
void NewDay(std::span<uint8_t> record) {
    SetNumberIn(record, F::HitPoints, NumberIn(record, F::HpMax));
    for (RecordNumber seen : {F::SeenMaster, F::SeenViolet, F::SeenDragon, F::SeenBard, F::PlayerDead})
        SetNumberIn(record, seen, 0);
}

void NewDayFor(std::vector<RecordBytes>& records, int record) { NewDay(records[static_cast<size_t>(record)]); }

void AskToDelete(std::vector<RecordBytes>& records, int record) {
    // Nobody may be moved while the game holds the players' places.
    const GameInPlay game = WhoPlays(kPlayerFormat, LordFile(kPlayerFileName));
    if (game.Any() && AskWhilePlaying(game, kPlayerFileName, false) != WhilePlaying::GoAhead) return;
    Screen::SetColors(10, 2);
    FramedBox(28, 11, 52, 13);
    Screen::SetColors(15, 2);
    PageWriteCentred(40, 12, "Confirm Delete (y/N)");
    PageShow();
    const PcKey answer = ReadPcKey();
    // Only Y or y deletes; Enter, Esc and the arrows all count as no.
    if (answer.extended || (answer.code != 'Y' && answer.code != 'y')) return;
    // DeletePlayer works on the file's own record type, so the bytes are copied into a table and
    // back. The whole vector is replaced, so a reference to a record taken before this is no
    // longer valid.
    PlayerTable table = TableOf(records);
    DeletePlayer(table, record);
    records = BytesOfRecords(table.slots);
}

// Until the editor saves, slot n is still player n of the file: mail<n>.dat.
void ShowMailOf(std::vector<RecordBytes>& records, int record) {
    // Browse hides the pointer itself, but ShowMail may put up a box and return before it gets
    // there.
    const HiddenPointer hidden;
    ShowMail(record, NameOf(kPlayerFormat, records[static_cast<size_t>(record)]));
}

// Only a negative number means unmarried; 0 is looked up like any other position.
std::string SpouseName(const FieldShown& shown) {
    const int32_t spouse = NumberIn(shown.Bytes(), shown.field.number);
    if (spouse < 0) return "`%N`7o-`%O`7ne";
    if (const RecordBytes* found = AtPosition(shown.records, spouse)) return NameOf(kPlayerFormat, *found);
    return "#" + NumberText(spouse) + " (no such player)";
}

std::string SkillValue(const FieldShown& shown) {
    const int32_t value = NumberIn(shown.Bytes(), shown.field.number);
    return value >= shown.field.high ? "Mastered" : NumberText(value);
}

// Dead as the editor's Player Dead shows it.
TableCell AliveCell(const std::vector<RecordBytes>& records, int record) {
    const bool alive = !ToggleIsYes(records[static_cast<size_t>(record)], *kPlayerFormat.Field("Player Dead"));
    return {alive ? "Alive" : "Dead", alive ? 1 : 0};
}

// The same three cases as SpouseName, made short for a 9-cell column: a dash, the name without
// colour codes, or just #12.
TableCell MarriedCell(const std::vector<RecordBytes>& records, int record) {
    const int32_t spouse = NumberIn(records[static_cast<size_t>(record)], F::MarriedTo);
    if (spouse < 0) return {"-"};
    if (const RecordBytes* found = AtPosition(records, spouse)) return {PlainName(NameOf(kPlayerFormat, *found))};
    return {"#" + NumberText(spouse)};
}

// Too many players has a message of its own, so it is tested first; every other failure shares the
// second one. An empty table is refused because the editor starts on record 0.
std::optional<OpenedFile> OpenPlayers(const std::string& path) {
    PlayerTableLoad load = LoadPlayerTable(path);
    if (load.outcome == PlayerTableLoad::Outcome::TooManyPlayers) {
        ProblemBox(std::string(kPlayerFileName) + " holds " + NumberText(load.livePlayers) + " players, more than the",
                   NumberText(kPlayerTableSlots) + " this editor can take. Nothing was changed.");
        return std::nullopt;
    }
    // Also for a file whose records are all deleted: there is no one to show.
    if (load.outcome != PlayerTableLoad::Outcome::Loaded || load.table.slots.empty()) {
        ProblemBox("Sorry, you cannot run a player editor when there", "are not any payers to edit!");
        return std::nullopt;
    }
    return OpenedFile{BytesOfRecords(load.table.slots), {}, std::move(load.file)};
}
