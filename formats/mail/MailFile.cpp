/*
 * Builds a composed message as the bytes LORD's mail file takes, and splits such a file back into
 * lines. MessageBytes assembles everything in memory first, so AppendMessage hands AppendFile one
 * finished block; SaveMessage only adds the recipient's path. MailLines undoes the line ends
 * alone: header, rule and colour prefixes come back as part of the lines.
 */
#include "formats/mail/MailFile.h"

#include <string_view>

#include "files/FileIo.h"
#include "files/LordDirectory.h"
#include "formats/mail/GiftCodes.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeader = "`%The sysop used VEX's LORD mailer to send you this...";
constexpr std::string_view kRule = "`0-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-";
// In front of every ordinary line, so LORD shows it in the mail colour.
constexpr std::string_view kOrdinaryPrefix = "`.`2";

// Line 1 when every line is empty.
size_t LastLine(const MessageLines& lines) {
    for (size_t i = lines.size(); i > 1; --i)
        if (!lines[i - 1].empty()) return i;
    return 1;
}

}  // namespace

std::vector<uint8_t> MessageBytes(const MessageLines& lines) {
    std::string text;
    auto add = [&text](std::string_view part) { text += part; };
    add(kLineEnd);
    add(kHeader);
    add(kLineEnd);
    add(kRule);
    add(kLineEnd);
    for (size_t i = 0; i < LastLine(lines); ++i) {
        if (!IsGiftLine(lines[i])) add(kOrdinaryPrefix);
        add(lines[i]);
        add(kLineEnd);
    }
    add(kMessageEnd);
    return {text.begin(), text.end()};
}

void AppendMessage(const std::string& path, const MessageLines& lines) { AppendFile(path, MessageBytes(lines)); }

void SaveMessage(int recipient, const MessageLines& lines) { AppendMessage(LordFile(MailFileName(recipient)), lines); }

std::vector<std::string> MailLines(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> lines(1);
    for (uint8_t byte : bytes) {
        if (byte == '\n') {
            if (lines.back().ends_with('\r')) lines.back().pop_back();
            lines.emplace_back();
        } else {
            lines.back() += static_cast<char>(byte);
        }
    }
    // A final line end leaves an empty string open, which is no line of its own; an empty file
    // likewise gives no lines.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}
