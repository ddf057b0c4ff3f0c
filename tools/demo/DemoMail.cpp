#include "formats/mail/MailFile.h"
#include "tools/demo/DemoFiles.h"

// One earlier message for the first player, so a new one shows as appended.
std::vector<uint8_t> DemoMailFile() {
    MessageLines lines;
    lines[0] = "`0Welcome back to the realm, `%Grimtooth`0!";
    lines[2] = "The inn keeps your room, and the dragon still sleeps.";
    return MessageBytes(lines);
}
