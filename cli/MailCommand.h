#pragma once
// mail send: a message with gift lines appended to players' mail files,
// exactly as the mailer appends it.
#include <string>
#include <vector>

#include "cli/CommandSetup.h"
#include "formats/mail/MailFile.h"

// The message lines of a text (UTF-8, lines ending in LF or CR LF) and the
// gifts ("B=1000", "K"), gifts last. CommandError naming the line or gift
// that does not fit; clamped amounts are noted.
MessageLines MessageOf(const std::string& text, const std::vector<std::string>& gifts, std::vector<std::string>& notes);

void AddMailCommand(CLI::App& app, CommandRun& run);
