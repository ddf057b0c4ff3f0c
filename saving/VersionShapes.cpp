#include "saving/VersionShapes.h"

#include "formats/config/ConfigRecord.h"
#include "formats/enemies/EnemyFile.h"
#include "formats/enemies/EnemyFormat.h"
#include "formats/menus/MenuFileDisk.h"
#include "formats/menus/MenuFileText.h"
#include "formats/players/PlayerFile.h"
#include "formats/players/PlayerFormat.h"
#include "formats/records/RecordFormat.h"

namespace {

std::optional<std::string> MenuFault(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > kMenuFileLimit) return "is larger than any menu file VEX reads";
    if (IndexMenuFile(AsText(bytes)).Sections.empty()) return "holds no section the menu loader reads";
    return std::nullopt;
}

std::optional<std::string> ConfigFault(const std::vector<uint8_t>& bytes) {
    if (bytes.size() >= static_cast<size_t>(ConfigRecord::kSize)) return std::nullopt;
    return "holds " + std::to_string(bytes.size()) + " bytes, fewer than VEX.CFG's " +
           std::to_string(ConfigRecord::kSize);
}

constexpr std::string_view kVersioned[] = {kPlayerFileName, kEnemyFileName, kMenuTxtFileName, kMenuExtFileName,
                                           kConfigFileName};

}  // namespace

std::span<const std::string_view> VersionedFiles() { return kVersioned; }

std::optional<std::string> VersionShapeFault(std::string_view file, const std::vector<uint8_t>& bytes) {
    if (file == kPlayerFileName) return ShapeFault(kPlayerFormat, bytes.size());
    if (file == kEnemyFileName) return ShapeFault(kEnemyFormat, bytes.size());
    if (file == kMenuTxtFileName || file == kMenuExtFileName) return MenuFault(bytes);
    if (file == kConfigFileName) return ConfigFault(bytes);
    return "is a version of no file VEX saves";
}
