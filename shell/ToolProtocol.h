#pragma once
// The tool protocol the menus run a tool by: made with the state folder and
// made (the record editor with a file's screen), Init, Run, and Done where
// the tool has one (the drawer has none).
#include "files/StateFolder.h"

template <class Tool, const auto&... made>
void Open(const StateFolder& state) {
    Tool tool(state, made...);
    tool.Init();
    tool.Run();
    if constexpr (requires { tool.Done(); }) tool.Done();
}
