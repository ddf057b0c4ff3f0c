// A mail message of any fifteen lines the composer could hold: its bytes
// open with a line end, carry every line up to the last that is not empty
// on a line of its own (ordinary ones behind LORD's mail colour), and close
// with "``"; the texts the mailer shows of a line never grow.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/mail/GiftCodes.h"
#include "formats/mail/MailFile.h"
#include "fuzz/FuzzCheck.h"
#include "mailer/RenderLine.h"

namespace {

constexpr const char* kTarget = "mail message";

// A line as the composer's field takes it: no line end, no Ctrl-Z (the save key).
std::string ComposerLine(FuzzedDataProvider& in) {
    std::string line = in.ConsumeRandomLengthString(kMessageLineLength);
    for (char& c : line)
        if (c == '\r' || c == '\n' || c == '\x1a') c = ' ';
    return line;
}

std::vector<std::string_view> SplitAtLineEnds(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t at = 0;;) {
        const size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) return lines;
        at = end + 2;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    MessageLines lines;
    for (std::string& line : lines) line = in.remaining_bytes() > 0 ? ComposerLine(in) : "";
    const std::vector<uint8_t> bytes = MessageBytes(lines);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    FuzzCheck(text.starts_with("\r\n") && text.ends_with("\r\n``"), kTarget,
              "not opened by a line end and closed by ``");
    const std::vector<std::string_view> written = SplitAtLineEnds(text.substr(2, text.size() - 4));
    size_t last = 1;
    for (size_t i = lines.size(); i > 1; --i)
        if (!lines[i - 1].empty()) {
            last = i;
            break;
        }
    // The header, the rule, the lines, and the empty text before "``".
    FuzzCheck(written.size() == 2 + last + 1 && written.back().empty(), kTarget, "lines lost or gained");
    for (size_t i = 0; i < last; ++i) {
        const std::string expected = IsGiftLine(lines[i]) ? lines[i] : "`.`2" + lines[i];
        FuzzCheck(written[2 + i] == expected, kTarget, "a line written otherwise");
    }
    for (const std::string& line : lines) {
        FuzzCheck(StripCodes(line).size() <= line.size(), kTarget, "a line grew without its codes");
        if (IsGiftLine(line)) {
            const GiftCode* code = GiftCodeFor(line[1]);
            FuzzCheck(code != nullptr, kTarget, "a gift line of no gift");
            GiftMarker(*code, line);
        }
    }
    return 0;
}
