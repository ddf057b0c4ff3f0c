#pragma once
// PLAYER.DAT for the command line: the player editor's fields by their labels.
#include "cli/RecordKind.h"

const RecordKind& PlayerKind();
