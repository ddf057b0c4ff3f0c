/*
 * Runs the import and export dialogs of the drawer. Each asks its questions first and returns
 * without a change as soon as one is called off. An import reads and converts the whole file
 * before it touches the canvas, and an export builds all its bytes in memory before it touches the
 * disk. Failures to read, draw or write end in a message, not in an exception for the caller.
 */
#include "drawer/ArtTransfer.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/core/Console.h"
#include "console/core/ProgramEnd.h"
#include "console/raster/PngImage.h"
#include "drawer/ArtExport.h"
#include "drawer/ArtFileChooser.h"
#include "drawer/ArtImport.h"
#include "drawer/BottomQuestion.h"
#include "drawer/SauceMemory.h"
#include "drawer/SaveDialog.h"
#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "formats/menus/MenuFileText.h"
#include "formats/menus/MenuSaveChecks.h"
#include "text/NumberText.h"
#include "text/TextHelpers.h"

namespace {

// Art files are a few kilobytes; one beyond this is no art.
constexpr size_t kArtFileLimit = 4 << 20;

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // Eight digits and the closing zero: 5 March 2024 gives "20240305".
    char date[9];
    std::strftime(date, sizeof date, "%Y%m%d", &local);
    return date;
}

// Names remembered from an earlier export are used without asking. The lengths 35, 20 and 20 are
// the sizes of the SAUCE record's fields. Esc on a question leaves that field empty, and names
// that cannot be stored still go into this export.
SauceFields SauceToSign(const StateFolder& state, int screenRows) {
    if (const std::optional<SauceFields> remembered = RememberedSauce(state)) return *remembered;
    SauceFields fields;
    fields.Title = AskText(screenRows, "Title Of The Art: ", "", 35);
    fields.Author = AskText(screenRows, "Its Author: ", "", 20);
    fields.Group = AskText(screenRows, "The Author's Group: ", "", 20);
    if (!RememberSauce(state, fields)) Tell(screenRows, "The names cannot be kept for next time. Press A Key");
    return fields;
}

}  // namespace

void ImportArtDialog(DrawerSession& session, int screenRows) {
    const std::optional<std::string> path = ChooseArtFile("Import ANSI Art", {".ANS", ".ASC"}, "", screenRows);
    if (!path) return;
    const char where = AskLetter(screenRows, "Place It At (L)ine 1, Or At The (C)ursor: ", "LC");
    if (where == 0) return;
    std::vector<uint8_t> bytes;
    try {
        bytes = ReadWholeFile(*path, kArtFileLimit);
    } catch (const RunTimeError& error) {
        Tell(screenRows, NameOf(*path) + " cannot be read (error " + NumberText(error.Number()) + "). Press A Key");
        return;
    }
    const ImportedArt art = ImportArt(AsText(bytes), screenRows);
    AsOneStep(session, [&] {
        if (where == 'L')
            session.canvas = art.Picture;
        else
            PlaceArt(session.canvas, art, session.state.EditColumn, session.state.EditLine());
    });
    session.iceColours = art.IceColours || (where == 'C' && session.iceColours);
    // Art that names no spacing clears the setting when it replaces the canvas, and leaves it
    // alone when it is only pasted in.
    if (art.NineDotCells || where == 'L') session.nineDotCells = art.NineDotCells;
    if (art.Clipped)
        Tell(screenRows, "It is " + NumberText(art.Width) + " columns wide: columns 81 on are cut off. Press A Key");
}

void ExportArtDialog(const StateFolder& state, const DrawerSession& session, std::string_view menuName,
                     int screenRows) {
    const char kind = AskLetter(screenRows, "Export As (A)NSI With SAUCE, Or As A (P)NG Picture: ", "AP");
    if (kind == 0) return;
    const std::string used = NumberText(LastLineHoldingAnything(session.canvas));
    // Esc gives back the suggested last used line. The clamp keeps the number on the canvas: 0
    // becomes 1 and 999 becomes kCanvasLines.
    const int lastLine =
        std::clamp(NumberValue(AskText(screenRows, "Export From Line 1 To Line: ", used, 3)), 1, kCanvasLines);
    // The drawer's own import reads a back-quote or a control as the loader does.
    if (kind == 'A' && !FormatThatMaySave(session.canvas, SaveFormat::Ansi, lastLine)) return;
    const std::string ending = kind == 'A' ? ".ANS" : ".PNG";
    const std::string suggested = (menuName.empty() ? std::string("CANVAS") : UpperText(menuName)) + ending;
    std::optional<std::string> path =
        ChooseArtFile(kind == 'A' ? "Export As ANSI" : "Export As PNG", {ending}, suggested, screenRows);
    if (!path) return;
    // "LOGO" becomes "LOGO.ANS", while a name with an extension is kept. This has to come before
    // the exists test, so that the question is about the file that will be written.
    if (!std::filesystem::path(*path).has_extension()) *path += ending;
    std::error_code error;
    if (std::filesystem::exists(*path, error) &&
        !AskYesNo(screenRows, NameOf(*path) + " exists. Write over it? (Y/N): "))
        return;
    // The flag is set only when an exported cell has the blink bit, for otherwise it would change
    // nothing in the picture.
    const bool ice = session.iceColours && UsesBlinkBit(session.canvas, lastLine);
    std::vector<uint8_t> bytes;
    if (kind == 'A') {
        // Without a spacing of its own the canvas is recorded with the cell width of the current
        // display.
        const ArtLook look{ice, session.nineDotCells.value_or(Console::Vga().nineDotCells)};
        // The names are asked for here, after the user has agreed to write over an existing file,
        // so a refusal there costs no typing.
        const std::string file = AnsiArtFile(session.canvas, lastLine, SauceToSign(state, screenRows), look, Today());
        bytes.assign(file.begin(), file.end());
    } else {
        try {
            // Drawn in memory, so a failure here leaves any existing file as it was.
            bytes = PngBytes(ArtPicture(session.canvas, lastLine, Console::Vga(), ice));
        } catch (const std::runtime_error& failure) {
            Tell(screenRows, NameOf(*path) + " cannot be made: " + failure.what() + ". Press A Key");
            return;
        }
    }
    try {
        ReplaceFile(state, *path, bytes);
    } catch (const RunTimeError& failure) {
        Tell(screenRows,
             NameOf(*path) + " cannot be written (error " + NumberText(failure.Number()) + "). Press A Key");
        return;
    }
    Tell(screenRows, NameOf(*path) + " is written. Press A Key");
}
