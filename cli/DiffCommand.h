#pragma once
// players diff and monsters diff: what differs, field by field, between a
// record file now and an export of it or a kept version.
#include "cli/CommandSetup.h"
#include "cli/RecordKind.h"

// Adds diff to the kind's command.
void AddDiffCommand(CLI::App& group, const RecordKind& kind, CommandRun& run);
