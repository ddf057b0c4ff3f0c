/*
 * Converts the configuration between its file bytes and its record, and reads and writes the file
 * itself. FromBytes and ToBytes visit the same fields in the same order, and no offset is written
 * down anywhere, so a field added, removed or moved in one must change in the other too.
 */
#include "setup/ConfigRecord.h"

#include <algorithm>

#include "console/FileIo.h"

namespace {

// Walks a record's bytes field by field, in file order.
class FieldCursor {
public:
    explicit FieldCursor(const uint8_t* bytes) : at_(bytes) {}
    template <size_t Size>
    void Take(std::array<uint8_t, Size>& field) {
        std::copy_n(at_, Size, field.begin());
        // The field's array type sets the step, so each Take starts where the one before it ended.
        at_ += Size;
    }

private:
    const uint8_t* at_;
};

template <size_t Size>
void Append(std::vector<uint8_t>& out, const std::array<uint8_t, Size>& field) {
    out.insert(out.end(), field.begin(), field.end());
}

}  // namespace

// Takes no length: the caller must pass at least as many bytes as the fields below take together.
ConfigRecord ConfigRecord::FromBytes(const uint8_t* bytes) {
    ConfigRecord record;
    FieldCursor in(bytes);
    in.Take(record.Header.bytes);
    in.Take(record.ReservedA.bytes);
    in.Take(record.ReservedB.bytes);
    in.Take(record.Palette);
    in.Take(record.LordPath.bytes);
    in.Take(record.ReservedC.bytes);
    in.Take(record.ReservedD.bytes);
    return record;
}

std::vector<uint8_t> ConfigRecord::ToBytes() const {
    std::vector<uint8_t> out;
    out.reserve(kSize);
    Append(out, Header.bytes);
    Append(out, ReservedA.bytes);
    Append(out, ReservedB.bytes);
    Append(out, Palette);
    Append(out, LordPath.bytes);
    Append(out, ReservedC.bytes);
    Append(out, ReservedD.bytes);
    return out;
}

ConfigRecord ConfigRecord::NewDefault() {
    ConfigRecord record;
    record.Palette = DefaultPalette();
    record.LordPath.Set("C:\\LORD\\");
    return record;
}

// This layout stops after ReservedB, so it yields no palette and no path.
LegacyConfigRecord LegacyConfigRecord::FromBytes(const uint8_t* bytes) {
    LegacyConfigRecord record;
    FieldCursor in(bytes);
    in.Take(record.Header.bytes);
    in.Take(record.ReservedA.bytes);
    in.Take(record.ReservedB.bytes);
    return record;
}

ConfigRecord ReadConfigFile() {
    const auto bytes = ReadFilePrefix(kConfigFileName, ConfigRecord::kSize);
    return ConfigRecord::FromBytes(bytes.data());
}

void WriteConfigFile(const ConfigRecord& record) { ReplaceFile(kConfigFileName, record.ToBytes()); }
