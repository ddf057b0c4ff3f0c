/*
 * Reads a file's lock and its in-game marks afresh at each call, as both can change between calls.
 */
#include "saving/GameInPlay.h"

#include "files/FileIo.h"
#include "files/FileTools.h"
#include "files/LockProbe.h"

GameInPlay WhoPlays(const RecordFormat& format, const std::string& path) {
    GameInPlay game;
    if (format.playing.width == 0 || !FileTools::Exists(path)) return game;
    game.locked = LockedByAnother(path);
    const std::vector<uint8_t> bytes = ReadWholeFile(path, format.fileLimit);
    // Bytes that are not whole records give no names, but a lock found above still counts.
    if (ShapeFault(format, bytes.size())) return game;
    const std::vector<RecordBytes> records = SplitRecords(format, bytes).records;
    for (const size_t i : RecordsInPlay(format, records)) game.playing.push_back(NameOf(format, records[i]));
    return game;
}
