#pragma once
// A LORD mail file: CP437 lines ending in CR LF, each message opened by a
// line end and closed by "``" without one. Messages are only ever appended.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/OwnFileNames.h"

inline constexpr int kMessageLines = 15;
inline constexpr int kMessageLineLength = 75;
using MessageLines = std::array<std::string, kMessageLines>;
// Far more than LORD keeps waiting for anyone; a larger file is not shown.
inline constexpr size_t kMailFileLimit = 1 << 20;
// The line that closes each message; LORD does not show it.
inline constexpr std::string_view kMessageEnd = "``";

// MailFileName(recipient), "mail" + the recipient's position among the live
// players + ".dat", is files/OwnFileNames.h's, beside its parser.
// The bytes one message adds to the end of a mail file.
std::vector<uint8_t> MessageBytes(const MessageLines& lines);
// Appends the message to the mail file at path (found without case, created
// as spelt) with one write, flushed to disk. On failure the file is cut back
// to its old length and RunTimeError is thrown.
void AppendMessage(const std::string& path, const MessageLines& lines);
// AppendMessage to the recipient's mail file in the LORD directory.
void SaveMessage(int recipient, const MessageLines& lines);
// A mail file's lines: split at each line end, the CR before it dropped.
std::vector<std::string> MailLines(const std::vector<uint8_t>& bytes);
