/*
 * Joins fixed text, an owner, a stamp or a player number into file names, and takes such names
 * apart again. Both directions use the constants below, so changing one changes what is written
 * and what is recognised together, and files already on disk under the old spelling are no longer
 * known. ParseOwnFileName tries one parser per group of shapes and takes the first answer; a
 * parser that finds any part wrong gives nothing, not a half-filled result. Only the text of a
 * name is judged; no file is looked at.
 */
#include "files/OwnFileNames.h"

#include <sys/random.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::string_view kJournalPrefix = ".vex-rewrite-";
constexpr std::string_view kJournalSuffix = ".journal";
// Shared by journals and plans; the prefix alone tells the two apart.
constexpr std::string_view kSetAsideSuffix = ".kept";
constexpr std::string_view kPlanPrefix = ".vex-plan-";
constexpr std::string_view kPlanSuffix = ".plan";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kRecoverySuffix = ".recovery";
constexpr std::string_view kMailPrefix = "mail";
constexpr std::string_view kMailSuffix = ".dat";
constexpr std::string_view kSetAsideMail = ".deleted-";
// "20261225-110300.123456"
constexpr size_t kStampLength = 22;
// LORD's players are far fewer.
constexpr size_t kMailDigitsMax = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The dot must stay out of this set: ParseOwner splits at dots, and ThisHost uses the same test to
// clean the name. The cast is needed because isalnum is undefined for negative char values.
bool IsHostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-'; }
bool IsLowerHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }

// Empty text fails here, though all_of alone would pass it; that is how an empty host, number or
// random part is refused.
bool AllOf(std::string_view text, bool (*is)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), is);
}

// A number as to_string writes it: digits only, no sign, no leading zero.
template <typename Number>
std::optional<Number> Decimal(std::string_view digits) {
    // One number has one spelling: "0" passes and "07" does not, so a name rebuilt from its parsed
    // number is the name that was read.
    if (!AllOf(digits, IsDigit) || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports a number too large for the type as an error, so it is refused rather than
    // wrapped.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// "HOST.PID.RANDOM"
std::optional<NameOwner> ParseOwner(std::string_view middle) {
    // In "vex-box.4711.0a1b" the dots are at 7 and 12, so the number is the 4 characters from 8
    // and the random part starts at 13. A third dot would fall into the random part, which the
    // hexadecimal test refuses.
    const size_t first = middle.find('.');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = middle.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view host = middle.substr(0, first);
    const std::optional<pid_t> pid = Decimal<pid_t>(middle.substr(first + 1, second - first - 1));
    const std::string_view random = middle.substr(second + 1);
    if (!AllOf(host, IsHostCharacter) || !pid || *pid <= 0 || !AllOf(random, IsLowerHex)) return std::nullopt;
    return NameOwner{std::string(host), *pid, std::string(random)};
}

bool IsStamp(std::string_view text) {
    if (text.size() != kStampLength) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Eight digits, '-' at 8, six digits, '.' at 15, six digits. Only the shape is tested, not
        // the calendar: a month of 99 passes.
        if (i == 8 ? c != '-' : i == 15 ? c != '.' : !IsDigit(c)) return false;
    }
    return true;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The number of "mailN.dat", without case.
std::optional<int> MailNumber(std::string_view name) {
    const std::string lower = Lower(name);
    const std::string_view text = lower;
    // The two cannot overlap: a name with both holds the digits between them.
    if (!text.starts_with(kMailPrefix) || !text.ends_with(kMailSuffix)) return std::nullopt;
    // "mail12.dat" has 10 characters, less 4 and 4 leaves the 2 digits. "mail.dat" leaves none,
    // which Decimal refuses.
    const std::string_view digits =
        text.substr(kMailPrefix.size(), text.size() - kMailPrefix.size() - kMailSuffix.size());
    if (digits.size() > kMailDigitsMax) return std::nullopt;
    return Decimal<int>(digits);
}

// ".vex-rewrite-OWNER.journal" and the like: a prefix, the owner, a suffix.
std::optional<OwnFileName> Owned(std::string_view name) {
    struct Shape {
        std::string_view prefix;
        std::string_view suffix;
        OwnFileKind kind;
    };
    for (const auto& [prefix, suffix, kind] : {Shape{kJournalPrefix, kJournalSuffix, OwnFileKind::kJournal},
                                               Shape{kJournalPrefix, kSetAsideSuffix, OwnFileKind::kSetAsideJournal},
                                               Shape{kPlanPrefix, kPlanSuffix, OwnFileKind::kPlan},
                                               Shape{kPlanPrefix, kSetAsideSuffix, OwnFileKind::kSetAsidePlan}}) {
        // The length test keeps the unsigned subtraction below from wrapping, whatever prefix and
        // suffix the table lists.
        if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() < prefix.size() + suffix.size())
            continue;
        const std::optional<NameOwner> owner =
            ParseOwner(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
        if (!owner) return std::nullopt;
        OwnFileName parsed;
        parsed.kind = kind;
        parsed.owner = *owner;
        return parsed;
    }
    return std::nullopt;
}

// ".FILE.HOST.PID.RANDOM.tmp": the file's name may hold dots, the owner's three parts are the last.
std::optional<OwnFileName> Temporary(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTemporarySuffix)) return std::nullopt;
    // ".tmp" alone passes both tests above with the same dot; without this check the length below
    // would wrap.
    if (name.size() < 1 + kTemporarySuffix.size()) return std::nullopt;
    const std::string_view rest = name.substr(1, name.size() - 1 - kTemporarySuffix.size());
    size_t at = rest.size();
    // Steps back over three dots from the end. ".PLAYER.DAT.box.42.0f.tmp" leaves
    // "PLAYER.DAT.box.42.0f", where at goes 20, 17, 14, 10: the file is "PLAYER.DAT", the owner
    // "box.42.0f".
    for (int dots = 0; dots < 3; ++dots) {
        // At 0, at - 1 would wrap and rfind would search from the end again.
        if (at == 0) return std::nullopt;
        at = rest.rfind('.', at - 1);
        if (at == std::string_view::npos) return std::nullopt;
    }
    const std::optional<NameOwner> owner = ParseOwner(rest.substr(at + 1));
    if (at == 0 || !owner) return std::nullopt;
    OwnFileName parsed;
    parsed.kind = OwnFileKind::kTemporary;
    parsed.file = rest.substr(0, at);
    parsed.owner = *owner;
    return parsed;
}

std::optional<OwnFileName> Recovery(std::string_view name) {
    OwnFileName parsed;
    parsed.kind = OwnFileKind::kRecovery;
    // ".recovery" alone names no file and is refused.
    if (!name.ends_with(kRecoverySuffix) || name.size() == kRecoverySuffix.size()) return std::nullopt;
    parsed.file = name.substr(0, name.size() - kRecoverySuffix.size());
    return parsed;
}

std::optional<OwnFileName> SetAsideMail(std::string_view name) {
    // The marker is matched exactly, while the mail name before it may be in any case. What
    // follows it need only be non-empty; it is not held to the form of a stamp.
    const size_t aside = name.find(kSetAsideMail);
    if (aside == std::string_view::npos) return std::nullopt;
    const std::optional<int> number = MailNumber(name.substr(0, aside));
    const std::string_view stamp = name.substr(aside + kSetAsideMail.size());
    if (!number || stamp.empty()) return std::nullopt;
    OwnFileName parsed;
    parsed.kind = OwnFileKind::kSetAsideMail;
    parsed.file = name.substr(0, aside);
    parsed.stamp = stamp;
    parsed.mail = *number;
    return parsed;
}

std::optional<OwnFileName> KeptVersion(std::string_view name) {
    // The stamp holds a dot itself, so it is measured from the end, not split off at the last dot.
    // The least length is one character of file name, a dot and the 22 of the stamp.
    if (name.size() < kStampLength + 2 || name[name.size() - kStampLength - 1] != '.') return std::nullopt;
    const std::string_view stamp = name.substr(name.size() - kStampLength);
    if (!IsStamp(stamp)) return std::nullopt;
    OwnFileName parsed;
    parsed.kind = OwnFileKind::kKeptVersion;
    parsed.file = name.substr(0, name.size() - kStampLength - 1);
    parsed.stamp = stamp;
    return parsed;
}

std::optional<OwnFileName> Mail(std::string_view name) {
    const std::optional<int> number = MailNumber(name);
    if (!number) return std::nullopt;
    OwnFileName parsed;
    parsed.kind = OwnFileKind::kMail;
    parsed.file = name;
    parsed.mail = *number;
    return parsed;
}

std::string RandomHex() {
    uint64_t value = 0;
    // When the kernel does not fill all eight bytes, processor time and wall clock stand in. Such
    // values may repeat, so a name made from one still needs exclusive creation, as the plan
    // writer does it.
    if (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value))
        value = static_cast<uint64_t>(clock()) ^ (static_cast<uint64_t>(time(nullptr)) << 20);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

std::string ThisHost() {
    // The last byte is never handed to gethostname and stays zero, so a name cut short still ends.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "host";
    std::string host(name);
    std::replace_if(
        host.begin(), host.end(), [](char c) { return !IsHostCharacter(c); }, '-');
    return host;
}

// Each call draws a new random part: keep the result when several names must share one owner.
NameOwner ThisProcess() { return {ThisHost(), getpid(), RandomHex()}; }

std::string OwnerPart(const NameOwner& owner) {
    return owner.host + "." + std::to_string(owner.pid) + "." + owner.random;
}

// Fixed widths with leading zeros make text order time order, and UTC spares it the jumps of
// summer time.
std::string TimeStamp() {
    timeval now{};
    gettimeofday(&now, nullptr);
    tm utc{};
    gmtime_r(&now.tv_sec, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d.%06ld", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<long>(now.tv_usec));
    return text;
}

// Expects the full 22 characters of TimeStamp; with fewer than 15, substr throws. The last piece,
// 7 characters from 15, brings its own dot.
std::string ReadableTimeStamp(std::string_view stamp) {
    const std::string s(stamp);
    return s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " + s.substr(9, 2) + ":" + s.substr(11, 2) +
           ":" + s.substr(13, 2) + s.substr(15, 7) + " UTC";
}

std::string JournalName(const NameOwner& owner) {
    return std::string(kJournalPrefix) + OwnerPart(owner) + std::string(kJournalSuffix);
}

std::string SetAsideJournalName(const NameOwner& owner) {
    return std::string(kJournalPrefix) + OwnerPart(owner) + std::string(kSetAsideSuffix);
}

std::string PlanName(const NameOwner& owner) {
    return std::string(kPlanPrefix) + OwnerPart(owner) + std::string(kPlanSuffix);
}

// Keeps the plan's owner and changes only the suffix; once renamed to this, a plan is no longer
// found by the search for unfinished ones.
std::string SetAsidePlanName(const NameOwner& owner) {
    return std::string(kPlanPrefix) + OwnerPart(owner) + std::string(kSetAsideSuffix);
}

// file must be a bare name: the dot goes before the whole text, so a directory part would be
// spoilt.
std::string TemporaryFileName(std::string_view file, const NameOwner& owner) {
    return "." + std::string(file) + "." + OwnerPart(owner) + std::string(kTemporarySuffix);
}

std::string KeptVersionName(std::string_view file, std::string_view stamp) {
    return std::string(file) + "." + std::string(stamp);
}

std::string RecoveryFileName(std::string_view file) { return std::string(file) + std::string(kRecoverySuffix); }

// Not every int comes back through the parser: -1 gives "mail-1.dat", which it refuses, as it does
// more than six digits.
std::string MailFileName(int recipient) {
    return std::string(kMailPrefix) + std::to_string(recipient) + std::string(kMailSuffix);
}

std::string SetAsideMailName(int recipient, std::string_view stamp) {
    return MailFileName(recipient) + std::string(kSetAsideMail) + std::string(stamp);
}

// The order decides names that fit two shapes: "mail1.dat.deleted-x.recovery" is a recovery file,
// but SetAsideMail, asked first, would take "x.recovery" as its stamp.
std::optional<OwnFileName> ParseOwnFileName(std::string_view name) {
    // Each kind's suffix or prefix tells it from the others; the looser
    // shapes (a kept version's stamp, mail) come last.
    for (const auto parse : {Owned, Temporary, Recovery, SetAsideMail, KeptVersion, Mail})
        if (std::optional<OwnFileName> parsed = parse(name)) return parsed;
    return std::nullopt;
}
