#include "console/host/vt/StartupQueries.h"

#include "console/host/vt/TerminalPalette.h"

namespace {

// Home, a blank in the default colours and REP 3: a terminal that repeats
// stands after the fourth blank. One that does not know REP stands after
// the first (rxvt-unicode and GNU screen ignore it, whatever TERM says).
constexpr const char* kRepeatProbe = "\x1b[H\x1b[0m \x1b[3b\x1b[6n";
constexpr const char* kRepeatAnyGlyphProbe = "\x1b[H\u00a0\x1b[3b\x1b[6n";
constexpr int kColumnAfterRepeats = 5;

}  // namespace

std::string StartupQueryBytes(const StartupQuestions& questions) {
    std::string out = questions.kittyKeyboard ? "\x1b[?u" : "";
    if (questions.paletteSlots) out += PaletteSlotQueries();
    if (questions.repeat) out += kRepeatProbe;
    if (questions.repeat && questions.repeatAnyGlyph) out += kRepeatAnyGlyphProbe;
    return out + "\x1b[c";
}

bool StartupAnswers::Take(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::DeviceAttributes:
            complete_ = true;
            return true;
        case InputEvent::Kind::KittyFlags:
            kittyKeyboard_ = true;
            return true;
        case InputEvent::Kind::PaletteSlot:
            if (event.value < 16) {
                slots_[static_cast<size_t>(event.value)] = event.slot;
                answered_.set(static_cast<size_t>(event.value));
            }
            return true;
        case InputEvent::Kind::CursorPosition: {
            // The reports come in the order of the probes.
            const bool repeated = event.row == 1 && event.column == kColumnAfterRepeats;
            if (cursorReports_++ == 0) {
                repeats_ = repeated;
            } else {
                repeatsAnyGlyph_ = repeats_ && repeated;
            }
            return true;
        }
        default:
            return false;
    }
}

std::optional<SlotColours> StartupAnswers::Slots() const {
    if (!answered_.all()) return std::nullopt;
    return slots_;
}
