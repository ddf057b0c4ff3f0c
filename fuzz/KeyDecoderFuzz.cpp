// Terminal input of any shape: the decoder gives the same events whether the
// bytes come at once or one by one, holds nothing after a flush, and reports
// only real characters.
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/host/vt/KeyDecoder.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr const char* kTarget = "key decoder";

bool RealCharacter(uint32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

std::vector<InputEvent> Decode(std::string_view bytes, bool expectCursor, bool byteByByte) {
    KeyDecoder decoder;
    decoder.ExpectCursorPosition(expectCursor);
    std::vector<InputEvent> events;
    auto take = [&events](const std::vector<InputEvent>& more) {
        events.insert(events.end(), more.begin(), more.end());
    };
    if (byteByByte) {
        for (char b : bytes) take(decoder.Feed(std::string_view(&b, 1)));
    } else {
        take(decoder.Feed(bytes));
    }
    take(decoder.Flush());
    FuzzCheck(!decoder.Pending(), kTarget, "bytes held after a flush");
    return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool expectCursor = data[0] & 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<InputEvent> whole = Decode(bytes, expectCursor, false);
    FuzzCheck(whole == Decode(bytes, expectCursor, true), kTarget, "different events byte by byte");
    for (const InputEvent& e : whole) {
        if (e.kind == InputEvent::Kind::KeyPress && e.key.key == Key::Char)
            FuzzCheck(RealCharacter(e.key.codepoint), kTarget, "a character that is no code point");
    }
    return 0;
}
