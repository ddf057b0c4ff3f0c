// VEX lines: list, export and import of the fight lines and the looks.
#include "tests/cli/CommandTest.h"

namespace {

// Mixed line ends, a CP437 character, and no end after the last line.
const std::string kSay = "** c **\r\n3\r\n\"Ow, `e!,\" `g cries.\r\nBy\xA2rk\nlast";
// Unlike kSay this has no comment line and no count, and its third line is empty, which an export
// and import must not lose.
const std::string kLooks = "is tall.\r\nis short.\r\n\r\n";

class LineCommands : public CommandTest {
protected:
    LineCommands() {
        WriteText(Lord("NORMSAY.DAT"), kSay);
        WriteText(Lord("MLOOKS.DAT"), kLooks);
    }
    // The bytes as they lie on disk, with no change of line ends or characters, so the tests can
    // compare them exactly.
    std::string File(const std::string& name) const {
        const std::vector<uint8_t> bytes = dir.Read(name);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(LineCommands, ListNumbersTheLinesAfterTheCountInUtf8) {
    const CommandResult result = Run({"lines", "list", "normsay", "--format", "csv"});
    EXPECT_EQ(result.code, 0) << result.err;
    // The first text holds a comma and quotes, so CSV wraps it in quotes and doubles those inside.
    // CP437 0xA2 comes out as the two UTF-8 bytes C3 B3.
    EXPECT_EQ(result.out, "Line,Text\r\n1,\"\"\"Ow, `e!,\"\" `g cries.\"\r\n2,By\xC3\xB3rk\r\n3,last\r\n");
    EXPECT_EQ(Run({"lines", "list", "LENEMY"}).code, 2) << "no such kind";
}

// The way out turns CP437 into UTF-8 and drops the comment and the count. The way back must undo
// both and find no difference, even with mixed line ends and no end after the last line.
TEST_F(LineCommands, AnUnchangedExportImportsBackByteForByte) {
    for (const char* kind : {"NORMSAY", "MLOOKS"}) {
        SCOPED_TRACE(kind);
        const std::string file = std::string(kind) + ".DAT";
        const std::string before = File(Lord(file));
        ASSERT_EQ(Run({"lines", "export", kind, "out.txt"}).code, 0);
        const CommandResult result = Run({"lines", "import", kind, "out.txt"});
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_EQ(result.out, file + ": nothing to change\n");
        EXPECT_EQ(File(Lord(file)), before);
    }
    ASSERT_EQ(Run({"lines", "export", "NORMSAY", "out.txt"}).code, 0);
    // What the editor of an export sees: the lines alone, with the lone LF and the missing last
    // end as in the file.
    EXPECT_EQ(File("out.txt"), "\"Ow, `e!,\" `g cries.\r\nBy\xC3\xB3rk\nlast");
}

// With a fourth line added the count goes from 3 to 4, while an edited line leaves it at 3. A lone
// LF survives in NORMSAY.DAT, which has mixed ends already, but becomes CR LF in MLOOKS.DAT, whose
// ends are all CR LF.
TEST_F(LineCommands, AnImportKeepsTheCommentAndTheCountFollows) {
    const struct {
        const char* name;
        const char* kind;
        std::string import;
        std::string saved;
    } cases[] = {
        {"one line edited", "NORMSAY", "\"Ow, `e!,\" `g cries.\r\nBy\xC3\xB3rk!\nlast",
         "** c **\r\n3\r\n\"Ow, `e!,\" `g cries.\r\nBy\xA2rk!\nlast"},
        {"a line added", "NORMSAY", "\"Ow, `e!,\" `g cries.\r\nBy\xC3\xB3rk\nlast\r\n`%New\r\n",
         "** c **\r\n4\r\n\"Ow, `e!,\" `g cries.\r\nBy\xA2rk\nlast\r\n`%New\r\n"},
        {"LF lines into a CR LF file take CR LF", "MLOOKS", "is tall.\nis very short.\n\n",
         "is tall.\r\nis very short.\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are put back for each case, since the case before has saved its import.
        WriteText(Lord("NORMSAY.DAT"), kSay);
        WriteText(Lord("MLOOKS.DAT"), kLooks);
        WriteText("in.txt", c.import);
        // The dry run goes first on the same input: the file must still hold its old text before
        // the real import changes it.
        ASSERT_EQ(Run({"lines", "import", c.kind, "in.txt", "--dry-run"}).code, 0);
        EXPECT_EQ(File(Lord(std::string(c.kind) + ".DAT")), c.kind == std::string("MLOOKS") ? kLooks : kSay);
        const CommandResult result = Run({"lines", "import", c.kind, "in.txt"});
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_EQ(File(Lord(std::string(c.kind) + ".DAT")), c.saved);
    }
}

TEST_F(LineCommands, AFileWhoseLinesCannotBeToldApartIsRefused) {
    // "many" stands where the count belongs, so the import cannot check the file's layout and must
    // leave it as it is.
    WriteText(Lord("BADSAY.DAT"), "** c **\r\nmany\r\nx\r\n");
    WriteText("in.txt", "y\r\n");
    const CommandResult result = Run({"lines", "import", "BADSAY", "in.txt"});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("BADSAY.DAT: its second line, \"many\", holds no count"), std::string::npos)
        << result.err;
    EXPECT_EQ(File(Lord("BADSAY.DAT")), "** c **\r\nmany\r\nx\r\n");
    // GOODSAY passes as a kind, unlike LENEMY above, and fails later because its file is not
    // there.
    EXPECT_NE(Run({"lines", "list", "GOODSAY"}).err.find("no GOODSAY.DAT in the LORD directory"), std::string::npos);
}

}  // namespace
