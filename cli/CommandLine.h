#pragma once
// VEX with a command works on LORD's files without a screen:
//   VEX [--dir DIR] players|monsters|menus|mail|check|versions|restore ...
// Without one it is the full-screen editor.

// True when the arguments name a command (behind a --dir DIR, if any).
bool IsCommandLine(int argc, char** argv);
// Runs the command; the exit code: 0 done, 1 refused or failed (or damage
// found by check), 2 a command line that is not understood.
int RunCommandLine(int argc, char** argv);
// Closes standard output as the program ends, and gives code, or 1 (told
// on standard error) when that is where a write failed.
int WithStandardOutputClosed(int code);
