/*
 * Recognises a file by its name and judges whether bytes offered as a version of it have that
 * file's shape. VersionShapeFault picks the check by name, for a record, menu, line or mail file
 * or for the configuration file, and returns the complaint or nothing. KeepsVersionsOf runs the
 * same name tests without looking at bytes, so a kind of file added to one has to be added to the
 * other.
 */
#include "saving/VersionShapes.h"

#include "files/OwnFileNames.h"
#include "formats/config/ConfigRecord.h"
#include "formats/enemies/EnemyFile.h"
#include "formats/enemies/EnemyFormat.h"
#include "formats/lines/LineFile.h"
#include "formats/mail/MailFile.h"
#include "formats/masters/MasterFormat.h"
#include "formats/menus/MenuFileDisk.h"
#include "formats/menus/MenuFileText.h"
#include "formats/players/PlayerFile.h"
#include "formats/players/PlayerFormat.h"
#include "formats/records/RecordFormat.h"
#include "formats/shop/ShopFormat.h"
#include "saving/LineFileSave.h"

namespace {

std::optional<std::string> MenuFault(const std::vector<uint8_t>& bytes) {
    // Size comes first, so an oversized file is turned away before it is indexed.
    if (bytes.size() > kMenuFileLimit) return "is larger than any menu file VEX reads";
    if (IndexMenuFile(AsText(bytes)).Sections.empty()) return "holds no section the menu loader reads";
    return std::nullopt;
}

// LORD's mail files are text of any shape; only their size is bounded.
std::optional<std::string> MailFault(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > kMailFileLimit) return "is larger than any mail file VEX reads";
    return std::nullopt;
}

std::optional<std::string> ConfigFault(const std::vector<uint8_t>& bytes) {
    // Only too few bytes are refused; a longer file passes.
    if (bytes.size() >= static_cast<size_t>(ConfigRecord::kSize)) return std::nullopt;
    return "holds " + std::to_string(bytes.size()) + " bytes, fewer than VEX.CFG's " +
           std::to_string(ConfigRecord::kSize);
}

constexpr const RecordFormat* kRecordFormats[] = {&kPlayerFormat, &kEnemyFormat, &kWeaponFormat, &kArmourFormat,
                                                  &kMasterFormat};

const RecordFormat* RecordFormatNamed(std::string_view file) {
    for (const RecordFormat* format : kRecordFormats)
        if (file == format->fileName) return format;
    return nullptr;
}

bool IsLineFileName(std::string_view file) {
    const LineFileType* type = LineFileTypeNamed(file);
    // Finding a type is not enough: its name must equal file exactly, case included.
    return type != nullptr && file == type->fileName;
}

bool IsMailFileName(std::string_view file) {
    const std::optional<OwnFileName> name = ParseOwnFileName(file);
    return name && name->kind == OwnFileKind::kMail;
}

}  // namespace

std::string VersionedFileNames() {
    std::string names;
    // Each name brings its own trailing comma, so the fixed last words can follow directly.
    for (const RecordFormat* format : kRecordFormats) names += std::string(format->fileName) + ", ";
    for (const MenuFileKind& menu : kMenuFiles) names += std::string(menu.Name) + ", ";
    for (const LineFileType& type : LineFileTypes()) names += std::string(type.fileName) + ", ";
    return names + "the mail files and " + std::string(kConfigFileName);
}

bool KeepsVersionsOf(std::string_view file) {
    return RecordFormatNamed(file) != nullptr || MenuSourceNamed(file) || file == kConfigFileName ||
           IsLineFileName(file) || IsMailFileName(file);
}

std::optional<std::string> VersionShapeFault(std::string_view file, const std::vector<uint8_t>& bytes) {
    if (const RecordFormat* format = RecordFormatNamed(file)) return ShapeFault(*format, bytes.size());
    if (MenuSourceNamed(file)) return MenuFault(bytes);
    if (file == kConfigFileName) return ConfigFault(bytes);
    // The dereference relies on IsLineFileName having just found a type for this name.
    if (IsLineFileName(file)) return LineFileShapeFault(*LineFileTypeNamed(file), bytes);
    if (IsMailFileName(file)) return MailFault(bytes);
    // A name that none of the tests knows is a fault whatever the bytes hold.
    return "is a version of no file VEX saves";
}
