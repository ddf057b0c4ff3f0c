/*
 * Splits an art file from its SAUCE record, takes width and look from the record, and runs the
 * rest through the menu loader. PlaceArt then pastes the result into a canvas.
 */
#include "drawer/ArtImport.h"

#include "drawer/CanvasBlock.h"
#include "drawer/SauceRecord.h"
#include "formats/menus/MenuLoader.h"
#include "formats/menus/MenuSaveChecks.h"

namespace {

constexpr uint8_t kCharacterData = 1;

}  // namespace

ImportedArt ImportArt(std::string_view file, int screenRows) {
    const ArtFile split = SplitArtFile(file);
    ImportedArt art;
    if (split.Sauce && split.Sauce->DataType == kCharacterData) {
        if (split.Sauce->Width > 0) art.Width = split.Sauce->Width;
        art.IceColours = (split.Sauce->Flags & kSauceIceColours) != 0;
        const uint8_t spacing = split.Sauce->Flags & kSauceLetterSpacing;
        // Any other spacing value leaves NineDotCells empty, so the caller can tell "not said"
        // from 8-dot.
        if (spacing == kSauceEightDotCells || spacing == kSauceNineDotCells)
            art.NineDotCells = spacing == kSauceNineDotCells;
    }
    LoaderState loader;
    loader.ScreenRows = screenRows;
    loader.Width = art.Width;
    StartLoad(loader);
    LoadBody(art.Picture, loader, split.Art);
    FinishBody(art.Picture, loader);
    art.Clipped = loader.Clipped;
    // A blank picture is caught first and counts 0 lines, which makes PlaceArt do nothing.
    art.Lines = art.Picture == MenuCanvas{} ? 0 : LastLineHoldingAnything(art.Picture);
    return art;
}

void PlaceArt(MenuCanvas& canvas, const ImportedArt& art, int column, int line) {
    if (art.Lines == 0) return;
    PasteBlock(canvas, CopyBlock(art.Picture, {1, 1, kCanvasColumns, art.Lines}), column, line, false);
}
