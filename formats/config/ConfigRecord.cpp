#include "formats/config/ConfigRecord.h"

#include <algorithm>

#include "files/FileIo.h"

namespace {

// The fields both layouts share, in file order; visit gets each field's bytes.
template <class Record, class Visit>
void LegacyFields(Record& record, Visit&& visit) {
    visit(record.Header.bytes);
    visit(record.ReservedA.bytes);
    visit(record.ReservedB.bytes);
}

// Every field of VEX.CFG, in file order: the one description of the layout
// that reading and writing both walk.
template <class Record, class Visit>
void ConfigFields(Record& record, Visit&& visit) {
    LegacyFields(record, visit);
    visit(record.Palette);
    visit(record.LordPath.bytes);
    visit(record.ReservedC.bytes);
    visit(record.ReservedD.bytes);
}

// Copies consecutive bytes into each field it is given.
class FieldReader {
public:
    explicit FieldReader(const uint8_t* bytes) : at_(bytes) {}
    template <size_t Size>
    void operator()(std::array<uint8_t, Size>& field) {
        std::copy_n(at_, Size, field.begin());
        at_ += Size;
    }

private:
    const uint8_t* at_;
};

}  // namespace

ConfigRecord ConfigRecord::FromBytes(const uint8_t* bytes) {
    ConfigRecord record;
    ConfigFields(record, FieldReader(bytes));
    return record;
}

std::vector<uint8_t> ConfigRecord::ToBytes() const {
    std::vector<uint8_t> out;
    out.reserve(kSize);
    ConfigFields(*this, [&out](const auto& field) { out.insert(out.end(), field.begin(), field.end()); });
    return out;
}

ConfigRecord ConfigRecord::NewDefault() {
    ConfigRecord record;
    record.Palette = DefaultPalette();
    record.LordPath.Set("C:\\LORD\\");
    return record;
}

LegacyConfigRecord LegacyConfigRecord::FromBytes(const uint8_t* bytes) {
    LegacyConfigRecord record;
    LegacyFields(record, FieldReader(bytes));
    return record;
}

ConfigRecord ReadConfigFile(const std::string& path) {
    const auto bytes = ReadFilePrefix(path, ConfigRecord::kSize);
    return ConfigRecord::FromBytes(bytes.data());
}
