#pragma once
// Alt-G and Alt-W: art read from a file onto the canvas, and the canvas
// written out as an .ANS file or a PNG picture.
#include <string_view>

#include "drawer/DrawerSession.h"
#include "files/StateFolder.h"

// The import is one step of the undo history.
void ImportArtDialog(DrawerSession& session, int screenRows);
// The SAUCE names asked once are kept in state, which also takes the journal
// of a rewrite in place.
void ExportArtDialog(const StateFolder& state, const DrawerSession& session, std::string_view menuName, int screenRows);
