/*
 * Loads a file of fixed-size records, finds records by number, position or name, and turns them
 * into export rows and hex text. ReadRecordFile fetches the bytes and RecordFileOf checks their
 * size, cuts them into views and counts the positions once. The records are windows into the read
 * buffer, so that buffer must not be resized while they are in use. Find and FindNamed work on
 * those views and return an index in file order, which the other functions take.
 */
#include "cli/RecordFile.h"

#include <algorithm>
#include <cctype>

#include "cli/CommandError.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "files/LordDirectory.h"
#include "text/ColourCodes.h"

std::optional<int> RecordFile::PositionOf(size_t index) const {
    if (!kind->format->positions) return std::nullopt;
    return positions[index];
}

std::string RecordFile::Describe(size_t index) const {
    return "record " + std::to_string(index + 1) + " (" + kind->NameOf(records[index]) + ")";
}

size_t RecordFile::Find(const std::string& id) const {
    // Digits alone are taken as a position or number and never as a name. An empty id is no number
    // and goes to the name search, where it finds nothing.
    const bool number = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return std::isdigit(c); });
    const bool positioned = kind->format->positions;
    if (!number) return FindNamed(id, positioned ? "give the position" : "give the number");
    // Beyond any file's records when it has more digits than that.
    const long long wanted = id.size() < 10 ? std::stoll(id) : -1;
    // A deleted player's position is empty and equals no number, so it can't be picked this way.
    // Positions count from 0 and numbers from 1.
    for (size_t i = 0; i < records.size(); ++i)
        if (positioned ? PositionOf(i) == wanted : static_cast<long long>(i + 1) == wanted) return i;
    throw CommandError("no " + kind->what + (positioned ? " at position " : " number ") + id + " in " + kind->fileName);
}

size_t RecordFile::FindNamed(const std::string& name, const std::string& several) const {
    // Both sides pass through FieldKey, so case, spaces and punctuation don't matter. A name left
    // empty by that matches no record, instead of matching every other such name.
    const std::string key = FieldKey(WithoutColourCodes(name));
    std::vector<size_t> found;
    for (size_t i = 0; i < records.size(); ++i)
        if (!key.empty() && !kind->Deleted(records[i]) && FieldKey(kind->NameOf(records[i])) == key) found.push_back(i);
    if (found.empty()) throw CommandError("no " + kind->what + " named " + name + " in " + kind->fileName);
    if (found.size() > 1) {
        std::string all;
        // Lists all the matches, so the user can pick one by the number or position that the
        // closing hint asks for.
        for (const size_t i : found) all += (all.empty() ? "" : ", ") + Describe(i);
        throw CommandError("several " + kind->what + "s are named " + name + ": " + all + "; " + several);
    }
    return found.front();
}

RecordFile ReadRecordFile(const RecordKind& kind) {
    const std::string path = LordFile(kind.fileName);
    if (!FileTools::Exists(path))
        throw CommandError("no " + kind.fileName + " in the LORD directory \"" + LordDirectory() + "\"");
    // The limit comes from the format and caps how much is read into memory.
    return RecordFileOf(kind, path, ReadWholeFile(path, kind.format->fileLimit));
}

RecordFile RecordFileOf(const RecordKind& kind, std::string path, std::vector<uint8_t> bytes) {
    RecordFile file;
    file.kind = &kind;
    file.path = std::move(path);
    // Has to come before the views are made. Moving the RecordFile later hands over the same
    // buffer, so the views stay good.
    file.read = std::move(bytes);
    const size_t size = kind.format->recordSize;
    size_t count = file.read.size() / size;
    // A fixed count is a minimum: a longer file is accepted and a shorter one is refused. Without
    // one, the size must divide evenly: with 100-byte records 300 bytes are three records and 350
    // are an error.
    if (kind.format->fixedCount > 0 && count < kind.format->fixedCount)
        throw CommandError(kind.fileName + " holds " + std::to_string(file.read.size()) + " bytes, fewer than its " +
                           std::to_string(kind.format->fixedCount) + " records; VEX check tells more");
    if (kind.format->fixedCount == 0 && file.read.size() % size != 0)
        throw CommandError(kind.fileName + " holds " + std::to_string(file.read.size()) +
                           " bytes, not a whole number of " + std::to_string(size) +
                           "-byte records; VEX check tells more");
    // Bytes past the fixed records stay in file.read but get no view.
    if (kind.format->fixedCount > 0) count = kind.format->fixedCount;
    file.records.reserve(count);
    for (size_t i = 0; i < count; ++i) file.records.push_back(RecordView(file.read).subspan(i * size, size));
    file.positions = PositionsOf(*kind.format, file.records);
    return file;
}

std::string HexOf(RecordView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const uint8_t b : bytes) {
        // High half first, so the byte 0xAF becomes "af".
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

RecordBytes BytesOfHex(const std::string& hex, size_t size) {
    // The length is checked first, which also makes it even, so reading hex[i + 1] below can't run
    // past the end.
    if (hex.size() != size * 2)
        throw CommandError("raw holds " + std::to_string(hex.size()) + " hex digits, not the record's " +
                           std::to_string(size * 2));
    RecordBytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const auto digit = [&](char c) {
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                throw CommandError("raw holds \"" + std::string(1, c) + "\", which is no hex digit");
            // Letters count on from ten in either case: 'c' and 'C' both give 2 + 10 = 12.
            return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        };
        // Two digits make one byte: "1f" gives 1 * 16 + 15 = 31.
        bytes.push_back(static_cast<uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    }
    return bytes;
}

// ExportValues must follow this order exactly, as rows are matched to names by place.
std::vector<std::string> ExportColumns(const RecordKind& kind) {
    std::vector<std::string> columns{"record"};
    if (kind.format->positions) columns.insert(columns.end(), {"position", "deleted"});
    for (const CommandField& field : kind.fields) columns.push_back(field.name);
    columns.emplace_back("raw");
    return columns;
}

std::vector<Json> ExportValues(const RecordFile& file, size_t index) {
    std::vector<Json> values;
    // Room for the fields and at most four more: record, position, deleted and raw.
    values.reserve(file.kind->fields.size() + 4);
    values.emplace_back(index + 1);
    if (file.kind->format->positions) {
        const std::optional<int> position = file.PositionOf(index);
        values.push_back(position ? Json(*position) : Json(nullptr));
        values.emplace_back(!position.has_value());
    }
    for (const CommandField& field : file.kind->fields) values.push_back(field.get(file.records[index]));
    values.emplace_back(HexOf(file.records[index]));
    return values;
}
