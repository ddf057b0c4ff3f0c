#pragma once
// LENEMY.DAT for the command line: the monster editor's fields by their labels.
#include "cli/RecordKind.h"

const RecordKind& MonsterKind();
