#pragma once
// What LENEMY.DAT's screen alone has: the death text on two lines in a box
// of its own, the box for a missing file, and opening and saving the file.
#include <optional>
#include <span>
#include <string>

#include "records/RecordLayout.h"

// The box the death lines stand in, one of the frame's pieces.
inline constexpr FramePiece kDeathLinesBox = FramePiece::Box(13, 13, 67, 16, {9, 1});
void DrawDeathLines(const FieldShown& shown);
void EditDeathLines(std::span<uint8_t> record, const RecordField& field);

std::optional<OpenedFile> OpenEnemies(const std::string& path);
