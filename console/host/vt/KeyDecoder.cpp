#include "console/host/vt/KeyDecoder.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "console/host/vt/KeySequenceTable.h"
#include "text/Cp437.h"
#include "text/Utf8Decode.h"

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kBel = 0x07;
constexpr uint8_t kSt8 = 0x9C;
// Longer than anything a terminal sends for one key or reply: a sequence that
// runs on past this without ending is garbage.
constexpr size_t kMaxSequence = 64;
constexpr int kMaxParams = 8;
// Numbers stop growing here, one past the last code point, so a long run of
// digits is never taken for a real character.
constexpr int kMaxParamValue = 0x110000;

enum class Outcome {
    Done,      // the item's bytes are used (events emitted or swallowed)
    NeedMore,  // the item may go on in bytes not yet read
    Rejected,  // ESC [ or ESC O followed by nothing that makes a sequence
};

// How far an item went: with Done, `next` is the first byte after it.
struct Step {
    Outcome outcome = Outcome::Done;
    size_t next = 0;
};

Step Done(size_t next) { return {Outcome::Done, next}; }
constexpr Step kNeedMore{Outcome::NeedMore};
constexpr Step kRejected{Outcome::Rejected};

bool IsParam(uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool IsIntermediate(uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool IsFinal(uint8_t b) { return b >= 0x40 && b <= 0x7E; }

// A parsed CSI or SS3 sequence. Each parameter keeps its first sub-field
// (kitty separates sub-fields with ':'); -1 marks an empty one.
struct Sequence {
    char prefix = 0;  // '<', '=', '>' or '?' before the parameters
    int params[kMaxParams] = {};
    int count = 0;
    bool intermediates = false;
    char final = 0;

    int Param(int i, int fallback) const { return i < count && params[i] >= 0 ? params[i] : fallback; }
};

Sequence ParseParams(std::span<const uint8_t> bytes) {
    Sequence seq;
    size_t i = 0;
    if (!bytes.empty() && bytes[0] >= '<') seq.prefix = static_cast<char>(bytes[i++]);
    if (i == bytes.size()) return seq;
    int value = -1;
    bool subField = false;
    auto finish = [&] {
        if (seq.count < kMaxParams) seq.params[seq.count++] = value;
        value = -1;
        subField = false;
    };
    for (; i < bytes.size(); ++i) {
        uint8_t b = bytes[i];
        if (b == ';') {
            finish();
        } else if (b == ':') {
            subField = true;
        } else if (b >= '0' && b <= '9' && !subField) {
            value = std::min((value < 0 ? 0 : value) * 10 + (b - '0'), kMaxParamValue);
        }
    }
    finish();
    return seq;
}

// The modifier parameter of xterm and kitty: 1 + (Shift 1, Alt 2, Ctrl 4,
// higher bits for Meta, Super, Caps Lock and Num Lock, which we ignore).
uint8_t ModsFromParam(int m) {
    if (m < 2) return 0;
    int bits = m - 1;
    return static_cast<uint8_t>(((bits & 1) ? kShift : 0) | ((bits & 2) ? kAlt : 0) | ((bits & 4) ? kCtrl : 0));
}

// rxvt marks modifiers by the last byte of CSI n ~ instead of a parameter.
uint8_t ModsFromEnding(char final) {
    switch (final) {
        case '$':
            return kShift;
        case '^':
            return kCtrl;
        case '@':
            return kShift | kCtrl;
        default:
            return 0;
    }
}

bool IsNumberEnding(char final) { return final == '~' || ModsFromEnding(final) != 0; }

// SGR button numbers to the driver's bit set (bit 0 left, 1 right, 2 middle).
constexpr uint8_t kButtonBits[4] = {1, 4, 2, 0};

InputEvent KeyPress(const KeyName& name, uint8_t mods) {
    InputEvent event;
    event.key = {name.key, static_cast<uint8_t>(name.mods | mods), name.codepoint};
    return event;
}

KeyEvent ByteKey(uint8_t b) {
    if (const KeyName* name = FindSequenceKey(kControlBytes, b)) return {name->key, 0, 0};
    return {Key::Char, 0, b};
}

// One pass over the held bytes.
class Parser {
public:
    Parser(KeyDecoder::State& state, bool flush) : state_(state), in_(state.held), flush_(flush) {}

    // The events that are complete; the bytes they used leave the held ones,
    // the rest waits for more input.
    std::vector<InputEvent> Run() {
        size_t pos = 0;
        while (pos < in_.size()) {
            if (state_.skipping) {
                pos = SkipRunaway(pos);
                continue;
            }
            Step step = state_.skippingString ? SkipString(pos) : Item(pos);
            if (step.outcome == Outcome::NeedMore) break;
            pos = step.next;
        }
        state_.held.erase(state_.held.begin(), state_.held.begin() + static_cast<std::ptrdiff_t>(pos));
        return std::move(out_);
    }

private:
    // The tail of a sequence that grew too long ends at its final byte, or
    // at any byte that cannot be part of it.
    size_t SkipRunaway(size_t pos) {
        while (state_.skipping && pos < in_.size()) {
            uint8_t b = in_[pos];
            if (IsParam(b) || IsIntermediate(b)) {
                ++pos;
                continue;
            }
            state_.skipping = false;
            if (IsFinal(b)) ++pos;
        }
        return pos;
    }

    Step Item(size_t at) { return in_[at] == kEsc ? Escape(at) : SingleKey(at, false); }

    // A byte or UTF-8 character that is not ESC; no key for a dropped byte.
    Step SingleKey(size_t at, bool afterEsc) {
        uint8_t b = in_[at];
        // DOS-style terminals send DEL for Delete (and BS for Backspace).
        if (b == 0x7F && state_.cp437) return EmitKey({Key::Del, 0, 0}, afterEsc, at + 1);
        if (b < 0x80) return EmitKey(ByteKey(b), afterEsc, at + 1);
        if (state_.cp437) return EmitKey({Key::Char, 0, Cp437ToUnicode(b)}, afterEsc, at + 1);
        Utf8Char c = DecodeUtf8(in_.subspan(at));
        if (c.status == Utf8::Complete) return EmitKey({Key::Char, 0, c.cp}, afterEsc, at + c.length);
        if (c.status == Utf8::Partial && !flush_) return kNeedMore;
        // Not UTF-8: from 0xA0 a Latin-1 character. A C1 byte is dropped; as
        // an 8-bit meta key it would let line noise fire Alt commands.
        if (b >= 0xA0) return EmitKey({Key::Char, 0, b}, afterEsc, at + 1);
        return Done(at + 1);
    }

    Step EmitKey(KeyEvent key, bool afterEsc, size_t next) {
        // The Linux console sends ESC Tab for Shift+Tab; a graphical
        // terminal's Alt+Tab belongs to the window manager.
        if (afterEsc) key.mods = key.key == Key::Tab ? kShift : kAlt;
        Emit(key);
        return Done(next);
    }

    Step Escape(size_t at) {
        if (at + 1 == in_.size()) {
            if (!flush_) return kNeedMore;
            Emit({Key::Esc, 0, 0});
            return Done(at + 1);
        }
        uint8_t second = in_[at + 1];
        if (second == '[' || second == 'O') {
            Step step = Introduced(at, 0);
            if (step.outcome != Outcome::Rejected) return step;
            Emit({Key::Char, kAlt, second});
            return Done(at + 2);
        }
        if (second == kEsc) return EscapePrefix(at);
        if (second == ']') {
            if (at + 2 == in_.size() && !flush_) return kNeedMore;
            // A reply starts with its number; anything else after ESC ] is Alt+].
            if (at + 2 < in_.size() && in_[at + 2] >= '0' && in_[at + 2] <= '9') return OscString(at + 2);
        }
        return SingleKey(at + 1, true);
    }

    // The body of an OSC string from `body` to its end: BEL, ST (ESC \\ or
    // the 8-bit 0x9C), or a bare ESC, which rxvt-unicode sends for ST; that
    // one is known by the ESC of the next reply after it.
    // Another control byte or a new ESC sequence cuts it off; what was read
    // of it is dropped and so is the rest, however late it comes, so no
    // reply turns into keys.
    Step OscString(size_t body) {
        size_t q = body;
        for (; q < in_.size(); ++q) {
            uint8_t b = in_[q];
            if (b == kBel || b == kSt8) {
                OscReply(in_.subspan(body, q - body));
                return Done(q + 1);
            }
            if (b == kEsc) {
                if (q + 1 == in_.size()) break;
                bool st = in_[q + 1] == '\\';
                bool bare = in_[q + 1] == kEsc;
                if (!st && !bare) return Done(q);
                OscReply(in_.subspan(body, q - body));
                return Done(q + (st ? 2 : 1));
            }
            if (b < 0x20) return Done(q);
        }
        if (!flush_ && q - body < kMaxSequence) return kNeedMore;
        state_.skippingString = true;
        return Done(q);
    }

    // The rest of an OSC string whose start was dropped, up to its end.
    Step SkipString(size_t pos) {
        if (state_.skippedEsc) {
            // The ESC was the start of the ST, or of something new.
            state_.skippedEsc = false;
            state_.skippingString = false;
            return Done(in_[pos] == '\\' ? pos + 1 : pos);
        }
        for (; pos < in_.size(); ++pos) {
            uint8_t b = in_[pos];
            if (b >= 0x20 && b != kEsc && b != kSt8) continue;
            if (b == kEsc && pos + 1 == in_.size()) {
                if (!flush_) return kNeedMore;
                state_.skippedEsc = true;
                return Done(pos + 1);
            }
            if (b == kBel || b == kSt8) {
                pos += 1;
            } else if (b == kEsc && (in_[pos + 1] == '\\' || in_[pos + 1] == kEsc)) {
                pos += in_[pos + 1] == '\\' ? 2 : 1;
            }
            state_.skippingString = false;
            return Done(pos);
        }
        return Done(pos);
    }

    // OSC 4's answer: 4 ; slot ; rgb:R/G/B, each component 1 to 4 hex digits.
    void OscReply(std::span<const uint8_t> text) {
        std::string_view s(reinterpret_cast<const char*>(text.data()), text.size());
        constexpr std::string_view kPrefix = "4;";
        if (!s.starts_with(kPrefix)) return;
        s.remove_prefix(kPrefix.size());
        int slot = 0;
        size_t digits = 0;
        while (digits < s.size() && digits < 3 && s[digits] >= '0' && s[digits] <= '9')
            slot = slot * 10 + (s[digits++] - '0');
        if (digits == 0 || slot > 255) return;
        s.remove_prefix(digits);
        constexpr std::string_view kRgb = ";rgb:";
        if (!s.starts_with(kRgb)) return;
        s.remove_prefix(kRgb.size());
        uint16_t components[3] = {};
        for (int i = 0; i < 3; ++i) {
            std::optional<uint16_t> value = HexComponent(s, i < 2 ? '/' : '\0');
            if (!value) return;
            components[i] = *value;
        }
        InputEvent event;
        event.kind = InputEvent::Kind::PaletteSlot;
        event.value = slot;
        event.slot = {components[0], components[1], components[2]};
        out_.push_back(event);
    }

    // One component up to `end` ('\0': the end of s), scaled to 16 bits.
    static std::optional<uint16_t> HexComponent(std::string_view& s, char end) {
        size_t length = end ? s.find(end) : s.size();
        if (length == 0 || length > 4 || length == std::string_view::npos) return std::nullopt;
        uint64_t value = 0;
        for (char c : s.substr(0, length)) {
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<uint64_t>(digit);
        }
        uint64_t max = (uint64_t{1} << (4 * length)) - 1;
        s.remove_prefix(end ? length + 1 : length);
        return static_cast<uint16_t>((value * 65535 + max / 2) / max);
    }

    // ESC ESC: PuTTY sends Alt as an ESC in front of any sequence; else Alt+Esc.
    Step EscapePrefix(size_t at) {
        if (at + 2 == in_.size() && !flush_) return kNeedMore;
        if (at + 2 < in_.size() && (in_[at + 2] == '[' || in_[at + 2] == 'O')) {
            Step step = Introduced(at + 1, kAlt);
            if (step.outcome != Outcome::Rejected) return step;
        }
        Emit({Key::Esc, kAlt, 0});
        return Done(at + 2);
    }

    // ESC [ or ESC O at `at`.
    Step Introduced(size_t at, uint8_t mods) {
        size_t body = at + 2;
        size_t q = body;
        while (q < in_.size() && IsParam(in_[q])) ++q;
        size_t paramsEnd = q;
        bool ss3 = in_[at + 1] == 'O';
        bool intermediates = false;
        bool rxvtEnding = false;
        while (!ss3 && q < in_.size() && IsIntermediate(in_[q])) {
            // rxvt's Shift ending: CSI n $ ends there.
            rxvtEnding = in_[q] == '$' && q == paramsEnd && q > body && in_[body] < '<';
            if (rxvtEnding) break;
            intermediates = true;
            ++q;
        }
        if (q - body >= kMaxSequence) {
            state_.skipping = true;
            return Done(q);
        }
        if (q == in_.size()) {
            if (!flush_) return kNeedMore;
            if (q == body) return kRejected;
            return Done(q);  // a sequence cut off: drop it
        }
        uint8_t last = in_[q];
        if (!IsFinal(last) && !rxvtEnding) {
            if (q == body) return kRejected;
            return Done(q);  // garbled: drop what was read, go on at the odd byte
        }
        Sequence seq = ParseParams(in_.subspan(body, paramsEnd - body));
        seq.intermediates = intermediates;
        seq.final = static_cast<char>(last);
        if (ss3) {
            Ss3(seq, mods);
            return Done(q + 1);
        }
        bool bare = paramsEnd == body && !intermediates;
        if (bare && last == '[') return LinuxFunctionKey(q + 1, mods);
        if (bare && last == 'M') return X10Mouse(q + 1);
        Csi(seq, mods);
        return Done(q + 1);
    }

    void Ss3(const Sequence& seq, uint8_t mods) {
        // Some terminals put the modifier parameter into SS3 (ESC O 5 A).
        if (seq.count > 0) mods |= ModsFromParam(seq.Param(seq.count - 1, 1));
        EmitNamed(FindSequenceKey(kSs3FinalKeys, seq.final), mods);
    }

    void Csi(const Sequence& seq, uint8_t mods) {
        if (seq.prefix == '<') {
            if (seq.final == 'M' || seq.final == 'm') SgrMouse(seq);
            return;
        }
        if (seq.prefix == '?') {
            if (seq.final == 'u') EmitReply(InputEvent::Kind::KittyFlags, seq.Param(0, 0));
            if (seq.final == 'c') EmitReply(InputEvent::Kind::DeviceAttributes, seq.Param(0, 0));
            return;
        }
        if (seq.prefix != 0 || seq.intermediates) return;
        if (seq.final == 'R' && state_.expectCursorPositions > 0) {
            CursorPosition(seq);
        } else if (IsNumberEnding(seq.final) && !(seq.final == '@' && seq.count == 0)) {
            NumberKey(seq, mods);
        } else if (seq.final == 'u') {
            CodepointKey(seq.Param(0, 0), mods | ModsFromParam(seq.Param(1, 1)));
        } else {
            EmitNamed(FindSequenceKey(kCsiFinalKeys, seq.final), mods | ModsFromParam(seq.Param(1, 1)));
        }
    }

    void NumberKey(const Sequence& seq, uint8_t mods) {
        int number = seq.Param(0, 0);
        bool tilde = seq.final == '~';
        // xterm's modifyOtherKeys: CSI 27 ; m ; codepoint ~
        if (tilde && number == 27 && seq.count >= 3) {
            CodepointKey(seq.Param(2, 0), mods | ModsFromParam(seq.Param(1, 1)));
            return;
        }
        mods |= tilde ? ModsFromParam(seq.Param(1, 1)) : ModsFromEnding(seq.final);
        EmitNamed(FindSequenceKey(kNumberKeys, number), mods);
    }

    void CodepointKey(int cp, uint8_t mods) {
        if (const KeyName* name = FindSequenceKey(kCodepointKeys, cp)) {
            EmitNamed(name, mods);
            return;
        }
        bool privateUse = cp >= 0xE000 && cp <= 0xF8FF;
        bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        if (cp < 0x20 || cp == 0x7F || privateUse || surrogate || cp > 0x10FFFF) return;
        // kitty reports Ctrl+C as a key, not as the byte 3.
        if ((mods & kCtrl) && (cp == 'c' || cp == 'C')) {
            Emit({Key::Break, 0, 0});
            return;
        }
        Emit({Key::Char, mods, static_cast<char32_t>(cp)});
    }

    Step LinuxFunctionKey(size_t at, uint8_t mods) {
        if (at == in_.size()) return flush_ ? kRejected : kNeedMore;
        if (!IsFinal(in_[at])) return Done(at);  // ESC [ [ alone: dropped
        EmitNamed(FindSequenceKey(kLinuxFunctionKeys, in_[at]), mods);
        return Done(at + 1);
    }

    // The old mouse encoding, CSI M and three bytes of 32 + value, which a
    // terminal without SGR reporting sends instead.
    Step X10Mouse(size_t at) {
        if (in_.size() - at < 3) return flush_ ? Done(in_.size()) : kNeedMore;
        int code = in_[at] - 32;
        if (code >= 0) {
            bool release = (code & 3) == 3 && !(code & 32);
            Pointer(code, in_[at + 1] - 32, in_[at + 2] - 32, release);
        }
        return Done(at + 3);
    }

    void SgrMouse(const Sequence& seq) {
        if (seq.count < 3) return;
        Pointer(seq.Param(0, 0), seq.Param(1, 1), seq.Param(2, 1), seq.final == 'm');
    }

    // Keeps the held set: a press adds its button, a release takes it away,
    // and motion with no button reported means nothing is held any more.
    void Pointer(int code, int column, int row, bool release) {
        if (code & (64 | 128)) return;  // wheel and extra buttons
        uint8_t bit = kButtonBits[code & 3];
        bool motion = code & 32;
        if (release) {
            state_.buttons = bit ? state_.buttons & ~bit : 0;
        } else if (motion && bit == 0) {
            state_.buttons = 0;
        } else {
            state_.buttons |= bit;
        }
        InputEvent event;
        event.kind = InputEvent::Kind::Pointer;
        event.column = std::max(column, 1);
        event.row = std::max(row, 1);
        event.buttons = state_.buttons;
        out_.push_back(event);
    }

    void CursorPosition(const Sequence& seq) {
        --state_.expectCursorPositions;
        InputEvent event;
        event.kind = InputEvent::Kind::CursorPosition;
        event.row = seq.Param(0, 1);
        event.column = seq.Param(1, 1);
        out_.push_back(event);
    }

    void EmitReply(InputEvent::Kind kind, int value) {
        InputEvent event;
        event.kind = kind;
        event.value = value;
        out_.push_back(event);
    }

    // An unknown sequence (no name) is swallowed.
    void EmitNamed(const KeyName* name, uint8_t mods) {
        if (name) out_.push_back(KeyPress(*name, mods));
    }

    void Emit(const KeyEvent& key) {
        InputEvent event;
        event.key = key;
        out_.push_back(event);
    }

    KeyDecoder::State& state_;
    std::span<const uint8_t> in_;
    bool flush_;
    std::vector<InputEvent> out_;
};

}  // namespace

std::vector<InputEvent> KeyDecoder::Feed(std::string_view bytes) {
    state_.held.insert(state_.held.end(), bytes.begin(), bytes.end());
    return Parser(state_, false).Run();
}

std::vector<InputEvent> KeyDecoder::Flush() { return Parser(state_, true).Run(); }

bool KeyDecoder::Pending() const { return !state_.held.empty(); }

void KeyDecoder::ExpectCursorPositions(int count) { state_.expectCursorPositions = count; }
