// Any directory entry's name: what the parser reads as one of VEX's own
// names, the builder of that kind writes back as it was (mail without case).
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/OwnFileNames.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr const char* kTarget = "own file names";

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string Built(const OwnFileName& name) {
    switch (name.kind) {
        case OwnFileKind::kJournal:
            return JournalName(name.owner);
        case OwnFileKind::kSetAsideJournal:
            return SetAsideJournalName(name.owner);
        case OwnFileKind::kPlan:
            return PlanName(name.owner);
        case OwnFileKind::kSetAsidePlan:
            return SetAsidePlanName(name.owner);
        case OwnFileKind::kTemporary:
            return TemporaryFileName(name.file, name.owner);
        case OwnFileKind::kKeptVersion:
            return KeptVersionName(name.file, name.stamp);
        case OwnFileKind::kRecovery:
            return RecoveryFileName(name.file);
        case OwnFileKind::kMail:
            return MailFileName(name.mail);
        case OwnFileKind::kSetAsideMail:
            return SetAsideMailName(name.mail, name.stamp);
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const std::optional<OwnFileName> parsed = ParseOwnFileName(name);
    if (!parsed) return 0;
    // Mail is matched without case; the builder writes it in lower case.
    const bool mail = parsed->kind == OwnFileKind::kMail || parsed->kind == OwnFileKind::kSetAsideMail;
    const std::string expected =
        mail ? Lower(parsed->file) + std::string(name.substr(parsed->file.size())) : std::string(name);
    FuzzCheck(!mail || parsed->mail >= 0, kTarget, "a negative mail number");
    FuzzCheck(Built(*parsed) == expected, kTarget, "built back differs");
    return 0;
}
