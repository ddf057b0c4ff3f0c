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
    if (bytes.size() >= static_cast<size_t>(ConfigRecord::kSize)) return std::nullopt;
    return "holds " + std::to_string(bytes.size()) + " bytes, fewer than VEX.CFG's " +
           std::to_string(ConfigRecord::kSize);
}

}  // namespace

std::optional<std::string> VersionShapeFault(std::string_view file, const std::vector<uint8_t>& bytes) {
    if (file == kPlayerFileName) return ShapeFault(kPlayerFormat, bytes.size());
    for (const RecordFormat* format : {&kEnemyFormat, &kWeaponFormat, &kArmourFormat, &kMasterFormat})
        if (file == format->fileName) return ShapeFault(*format, bytes.size());
    if (MenuSourceNamed(file)) return MenuFault(bytes);
    if (file == kConfigFileName) return ConfigFault(bytes);
    if (const LineFileType* type = LineFileTypeNamed(file); type && file == type->fileName)
        return LineFileShapeFault(*type, bytes);
    if (const auto name = ParseOwnFileName(file); name && name->kind == OwnFileKind::kMail) return MailFault(bytes);
    return "is a version of no file VEX saves";
}
