// Where VEX keeps its own files, as a program finds it at its start: for
// now the editor's folder itself, always as an absolute path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/ProgramFolders.h"
#include "files/StateFolder.h"
#include "tests/support/TestDirectory.h"

namespace {

TEST(StateFolder, IsTheEditorsFolderAsAnAbsolutePath) {
    TestDirectory editor;
    editor.MakeDirectory("sub");
    const std::string& root = editor.Path();
    for (const std::string& spelt : {root, root + "/", root + "/./sub/..", root + "//"}) {
        SCOPED_TRACE(spelt);
        const StateFolder state = StateFolder::ForEditorFolder(spelt);
        EXPECT_EQ(state.Path(), root);
        EXPECT_EQ(state.File("PLAYER.DAT.recovery"), root + "/PLAYER.DAT.recovery");
        EXPECT_EQ(state.File("versions"), root + "/versions");
    }
    EXPECT_EQ(StateFolder::ForEditorFolder("/").File("VEXSAUCE.TXT"), "/VEXSAUCE.TXT");
}

TEST(StateFolder, ARelativeFolderIsTakenFromTheWorkingDirectoryOnceAtTheStart) {
    TestDirectory editor;
    editor.MakeDirectory("Editor");
    TestDirectory elsewhere;
    editor.Enter();
    const ProgramFolders folders = ProgramFolders::ForEditorFolder("Editor");
    elsewhere.Enter();  // what is made at the start stays where it was
    EXPECT_EQ(folders.editor, editor / "Editor");
    EXPECT_EQ(folders.EditorFile("VEX.CFG"), editor / "Editor/VEX.CFG");
    EXPECT_EQ(folders.state.Path(), editor / "Editor");
    EXPECT_EQ(ProgramFolders::ForEditorFolder(".").editor, std::filesystem::current_path().string());
}

}  // namespace
