#include "formats/menus/MenuLoader.h"

#include <algorithm>

#include "text/AnsiColours.h"
#include "text/ColourCodes.h"
#include "text/NumberText.h"

const std::array<std::string_view, 16> SgrColourText = {
    "",      "0;34m", "0;32m", "0;36m", "0;31m", "0;35m", "0;33m", "0;37m",
    "1;30m", "1;34m", "1;32m", "1;36m", "1;31m", "1;35m", "1;33m", "1;37m",
};

namespace {

constexpr uint8_t kBlinkBit = 0x80;
constexpr uint8_t kBackgroundBits = 0x70;

// The letters that end a sequence, and a carriage return that cuts one short.
bool IsFinalLetter(char b) {
    switch (b) {
        case '\r':
        case 'A':
        case 'B':
        case 'C':
        case 'D':
        case 'H':
        case 'J':
        case 'K':
        case 'f':
        case 'm':
        case 's':
        case 'u':
            return true;
        default:
            return false;
    }
}

// The colour that a code's selector gives, or 0 for none: a menu file
// knows no black ("^"), which changes nothing like any unknown selector.
int SelectorColour(char selector) { return std::max(CodeColour(selector), 0); }

void SetForeground(LoaderState& state, int value) {
    const bool blink = value >= 16 || state.Blink;
    state.Colour = static_cast<uint8_t>((state.Colour & kBackgroundBits) | (value % 16) | (blink ? kBlinkBit : 0));
}

void SetBackground(LoaderState& state, int value) {
    state.Colour = static_cast<uint8_t>((state.Colour & ~kBackgroundBits) | ((value % 8) << 4));
}

void ApplyGraphicRendition(LoaderState& state, std::string_view parameter) {
    // An empty parameter is a missing number, read as 0 (ESC "[m" resets).
    const char first = parameter.empty() ? '0' : parameter[0];
    const char second = parameter.size() > 1 ? parameter[1] : '\0';
    const bool colourDigit = second >= '0' && second <= '7';
    if (first == '0') {
        state.Colour = kBlankAttribute;
        state.Bright = state.Blink = false;
    } else if (first == '1') {
        // An already bright foreground stays as it is.
        const int foreground = state.Colour & 0x0F;
        if (foreground < 8) SetForeground(state, foreground + 8);
        state.Bright = true;
    } else if (first == '3' && colourDigit) {
        SetForeground(state, PcColourOfAnsi(second - '0') + (state.Bright ? 8 : 0));
    } else if (first == '4' && colourDigit) {
        SetBackground(state, PcColourOfAnsi(second - '0'));
    } else if (first == '5') {
        state.Colour |= kBlinkBit;
        state.Blink = true;
    }
}

// Each parameter in turn, without keeping them: most sequences have one or two.
template <class Take>
void ForEachParameter(std::string_view text, Take take) {
    for (size_t at = 0;;) {
        const size_t stop = std::min(text.find(';', at), text.size());
        take(text.substr(at, stop - at));
        if (stop == text.size()) return;
        at = stop + 1;
    }
}

std::string_view FirstParameter(std::string_view text) { return text.substr(0, std::min(text.find(';'), text.size())); }

// A cursor move by a count of any size: it saturates at low and high.
int Moved(int from, int64_t by, int low, int high) {
    return static_cast<int>(
        std::clamp(static_cast<int64_t>(from) + by, static_cast<int64_t>(low), static_cast<int64_t>(high)));
}

// Text may flow below the canvas; a line fed past this stops counting.
constexpr int kLineCountLimit = 1 << 30;

void NextLine(LoaderState& state) { state.Line = std::min(state.Line + 1, kLineCountLimit); }

// The bytes that begin a sequence, a colour code or a possible "@#".
bool StartsSomething(char b) { return b == kEscape || b == kBackquote || b == '@'; }

void Place(MenuCanvas& canvas, LoaderState& state, char ch) { PlaceText(canvas, state, std::string_view(&ch, 1)); }

void TreatByte(MenuCanvas& canvas, LoaderState& state, char b) {
    if (state.Previous == '@' && b == '#') {
        state.BodyEnded = true;
        return;
    }
    if (state.HeldBackAt) {
        state.HeldBackAt = false;
        Place(canvas, state, '@');
    }
    if (state.PendingBackquote && !state.InSequence) {
        state.PendingBackquote = false;
        state.Previous = b;
        if (b == kBackquote) {
            Place(canvas, state, static_cast<char>(kLiteralBackquote));
            return;
        }
        const int colour = SelectorColour(b);
        if (colour != 0) {
            ApplySequence(canvas, state, SgrColourText[static_cast<size_t>(colour)]);
            state.Previous = 'm';
            return;
        }
        // An unknown selector is dropped, but an ESC still starts a sequence.
        if (b == kEscape) state.InSequence = true;
        return;
    }
    state.Previous = b;
    if (!state.InSequence) {
        if (b == kEscape) {
            state.InSequence = true;
        } else if (b == kBackquote) {
            state.PendingBackquote = true;
        } else if (b == '@') {
            state.HeldBackAt = true;
        } else {
            Place(canvas, state, b);
        }
        return;
    }
    if (b == '[') return;
    const bool final = IsFinalLetter(b);
    // A long sequence keeps its start and always its final letter.
    if (state.SequenceText.size() + 1 < kSequenceTextMax || final) state.SequenceText += b;
    if (final) {
        ApplySequence(canvas, state, state.SequenceText);
        state.SequenceText.clear();
        state.InSequence = false;
    }
}

}  // namespace

void StartLoad(LoaderState& state) {
    LoaderState fresh;
    fresh.Column = state.Column;
    fresh.Line = state.Line;
    fresh.ScreenRows = state.ScreenRows;
    fresh.Width = state.Width;
    state = fresh;
}

void PlaceText(MenuCanvas& canvas, LoaderState& state, std::string_view text) {
    for (const char ch : text) {
        if (ch == '\r') {
            state.Column = 1;
        } else if (ch == '\n') {
            NextLine(state);
        } else if (ch == '\b') {
            state.Column = std::max(state.Column - 1, 1);
        } else {
            if (state.Column > kCanvasColumns)
                state.Clipped = true;
            else if (state.Line <= kCanvasLines)
                canvas.At(state.Column, state.Line) = {static_cast<uint8_t>(ch), state.Colour};
            else
                state.LinesDropped = true;
            if (++state.Column > state.Width) {
                state.Column = 1;
                NextLine(state);
            }
        }
    }
}

void ApplySequence(MenuCanvas& canvas, LoaderState& state, std::string_view sequence) {
    if (sequence.empty()) return;
    const char final = sequence.back();
    const std::string_view text = sequence.substr(0, sequence.size() - 1);
    const int count = text.empty() ? 1 : NumberValue(text);
    switch (final) {
        case '\r':
            state.Column = 1;
            return;
        // A move up from below the canvas comes back to the true line; every
        // other move stays inside the canvas.
        case 'A':
            if (state.Line > 1) state.Line = Moved(state.Line, -int64_t{count}, 1, std::max(state.Line, kCanvasLines));
            return;
        case 'B':
            if (state.Line < state.ScreenRows) state.Line = Moved(state.Line, count, 1, kCanvasLines);
            return;
        case 'C':
            if (state.Column < state.Width) state.Column = Moved(state.Column, count, 1, state.Width);
            return;
        case 'D':
            if (state.Column > 1) state.Column = Moved(state.Column, -int64_t{count}, 1, state.Width);
            return;
        case 'H':
        case 'f':
            if (text.empty()) {
                state.Column = state.Line = 1;
            } else {
                // A missing number counts as 1; anything after the second is ignored.
                const std::string_view line = FirstParameter(text);
                const std::string_view rest = text.substr(std::min(line.size() + 1, text.size()));
                const std::string_view column = line.size() < text.size() ? FirstParameter(rest) : std::string_view();
                state.Line = line.empty() ? 1 : Moved(NumberValue(line), 0, 1, kCanvasLines);
                state.Column = column.empty() ? 1 : Moved(NumberValue(column), 0, 1, state.Width);
            }
            return;
        case 'J':
            if (FirstParameter(text) == "2") canvas.Clear();
            return;
        case 'K':
            if (state.Line <= kCanvasLines)
                for (int column = state.Column; column <= kCanvasColumns; ++column)
                    canvas.At(column, state.Line) = CanvasCell{};
            return;
        case 's':
            state.SavedColumn = state.Column;
            state.SavedLine = state.Line;
            state.SavedColour = state.Colour;
            return;
        case 'u':
            state.Column = state.SavedColumn;
            state.Line = state.SavedLine;
            state.Colour = state.SavedColour;
            return;
        case 'm':
            ForEachParameter(text, [&](std::string_view parameter) { ApplyGraphicRendition(state, parameter); });
            return;
        default:
            return;
    }
}

void LoadBody(MenuCanvas& canvas, LoaderState& state, std::string_view body) {
    // Runs of bytes that would each only be placed, or only be collected
    // into a sequence, go in one step; every other byte is treated alone.
    size_t at = 0;
    while (at < body.size() && !state.BodyEnded) {
        const bool placing = !state.InSequence && !state.PendingBackquote && !state.HeldBackAt;
        const bool collecting = state.InSequence && !state.HeldBackAt;
        size_t end = at;
        if (placing)
            while (end < body.size() && !StartsSomething(body[end])) ++end;
        else if (collecting)
            while (end < body.size() && body[end] != '@' && body[end] != '[' && !IsFinalLetter(body[end])) ++end;
        if (end == at) {
            TreatByte(canvas, state, body[at++]);
            continue;
        }
        const std::string_view run = body.substr(at, end - at);
        if (placing) {
            PlaceText(canvas, state, run);
        } else {
            // A long sequence keeps its start; its final letter comes alone.
            const size_t room = kSequenceTextMax - 1 - std::min(state.SequenceText.size(), kSequenceTextMax - 1);
            state.SequenceText.append(run.substr(0, room));
        }
        state.Previous = run.back();
        at = end;
    }
}

void FinishBody(MenuCanvas& canvas, LoaderState& state) {
    if (state.HeldBackAt && !state.BodyEnded) Place(canvas, state, '@');
    state.HeldBackAt = false;
}

void LoadNothing(MenuCanvas& canvas, LoaderState& state) {
    StartLoad(state);
    canvas.Clear();
}

void LoadSection(MenuCanvas& canvas, LoaderState& state, std::string_view file, const MenuSection& section) {
    LoadNothing(canvas, state);
    LoadBody(canvas, state, file.substr(section.Body, section.End - section.Body));
    FinishBody(canvas, state);
}

bool LoadMenuText(MenuCanvas& canvas, LoaderState& state, std::string_view file, std::string_view name,
                  int occurrence) {
    const MenuFileIndex index = IndexMenuFile(file);
    const MenuSection* section = FindSection(index, name, occurrence);
    if (section == nullptr) {
        LoadNothing(canvas, state);
        return false;
    }
    LoadSection(canvas, state, file, *section);
    return true;
}
