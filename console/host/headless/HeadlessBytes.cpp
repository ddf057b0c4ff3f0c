// Kept apart so that tests feeding only PC codes need no terminal decoder.
#include "console/host/headless/HeadlessHost.h"
#include "console/host/vt/KeyDecoder.h"

void HeadlessHost::AddBytes(std::string_view terminalBytes) {
    KeyDecoder decoder;
    std::vector<InputEvent> events = decoder.Feed(terminalBytes);
    for (const InputEvent& event : decoder.Flush()) events.push_back(event);
    for (const InputEvent& event : events) {
        if (event.kind == InputEvent::Kind::KeyPress) {
            AddEvent(event.key);
        } else if (event.kind == InputEvent::Kind::Pointer) {
            AddPointer(event.column, event.row, event.buttons);
        }
    }
}
