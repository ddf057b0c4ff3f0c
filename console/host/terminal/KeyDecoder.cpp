#include "console/host/terminal/KeyDecoder.h"

#include <algorithm>
#include <optional>
#include <span>

#include "console/host/terminal/KeySequenceTable.h"

namespace {

constexpr uint8_t kEsc = 0x1B;
// Longer than anything a terminal sends for one key or reply: a sequence that
// runs on past this without ending is garbage.
constexpr size_t kMaxSequence = 64;
constexpr int kMaxParams = 8;
constexpr int kMaxParamValue = 0x10FFFF;

enum class Outcome {
    Done,      // bytes up to `next` are used (events emitted or swallowed)
    NeedMore,  // the item may go on in bytes not yet read
    Rejected,  // ESC [ or ESC O followed by nothing that makes a sequence
};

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

    int Param(int i, int fallback) const {
        return i < count && params[i] >= 0 ? params[i] : fallback;
    }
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
    return static_cast<uint8_t>(((bits & 1) ? kShift : 0) | ((bits & 2) ? kAlt : 0) |
                                ((bits & 4) ? kCtrl : 0));
}

// rxvt marks modifiers by the last byte of CSI n ~ instead of a parameter.
uint8_t ModsFromEnding(char final) {
    switch (final) {
        case '$': return kShift;
        case '^': return kCtrl;
        case '@': return kShift | kCtrl;
        default: return 0;
    }
}

bool IsNumberEnding(char final) { return final == '~' || ModsFromEnding(final) != 0; }

// SGR button numbers to the driver's bit set (bit 0 left, 1 right, 2 middle).
constexpr uint8_t kButtonBits[4] = {1, 4, 2, 0};

enum class Utf8 { Complete, Partial, Invalid };

Utf8 DecodeUtf8(std::span<const uint8_t> in, char32_t& cp, size_t& length) {
    uint8_t lead = in[0];
    uint8_t low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return Utf8::Invalid;
    }
    for (size_t i = 1; i < length; ++i) {
        if (i >= in.size()) return Utf8::Partial;
        uint8_t b = in[i];
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return Utf8::Invalid;
        cp = (cp << 6) | (b & 0x3F);
    }
    return Utf8::Complete;
}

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
    Parser(std::span<const uint8_t> in, bool flush, bool& skipping, uint8_t& buttons,
           bool& expectCursor, std::vector<InputEvent>& out)
        : in_(in), flush_(flush), skipping_(skipping), buttons_(buttons),
          expectCursor_(expectCursor), out_(out) {}

    // Returns how many bytes were used; the rest waits for more input.
    size_t Run() {
        size_t pos = 0;
        while (pos < in_.size()) {
            if (skipping_) {
                pos = SkipRunaway(pos);
                continue;
            }
            size_t next = pos;
            if (Item(pos, next) == Outcome::NeedMore) break;
            pos = next;
        }
        return pos;
    }

private:
    // The tail of a sequence that grew too long ends at its final byte, or
    // at any byte that cannot be part of it.
    size_t SkipRunaway(size_t pos) {
        while (skipping_ && pos < in_.size()) {
            uint8_t b = in_[pos];
            if (IsParam(b) || IsIntermediate(b)) {
                ++pos;
                continue;
            }
            skipping_ = false;
            if (IsFinal(b)) ++pos;
        }
        return pos;
    }

    Outcome Item(size_t at, size_t& next) {
        if (in_[at] == kEsc) return Escape(at, next);
        std::optional<KeyEvent> key;
        Outcome outcome = SingleKey(at, key, next);
        if (key) Emit(*key);
        return outcome;
    }

    // A byte or UTF-8 character that is not ESC; no key for a dropped byte.
    Outcome SingleKey(size_t at, std::optional<KeyEvent>& key, size_t& next) {
        uint8_t b = in_[at];
        next = at + 1;
        if (b < 0x80) {
            key = ByteKey(b);
            return Outcome::Done;
        }
        char32_t cp = 0;
        size_t length = 0;
        Utf8 utf8 = DecodeUtf8(in_.subspan(at), cp, length);
        if (utf8 == Utf8::Complete) {
            key = KeyEvent{Key::Char, 0, cp};
            next = at + length;
            return Outcome::Done;
        }
        if (utf8 == Utf8::Partial && !flush_) return Outcome::NeedMore;
        // Not UTF-8: from 0xA0 a Latin-1 character. A C1 byte is dropped; as
        // an 8-bit meta key it would let line noise fire Alt commands.
        if (b >= 0xA0) key = KeyEvent{Key::Char, 0, b};
        return Outcome::Done;
    }

    Outcome Escape(size_t at, size_t& next) {
        if (at + 1 == in_.size()) {
            if (!flush_) return Outcome::NeedMore;
            Emit({Key::Esc, 0, 0});
            next = at + 1;
            return Outcome::Done;
        }
        uint8_t second = in_[at + 1];
        if (second == '[' || second == 'O') {
            Outcome outcome = Introduced(at, 0, next);
            if (outcome != Outcome::Rejected) return outcome;
            Emit({Key::Char, kAlt, second});
            next = at + 2;
            return Outcome::Done;
        }
        if (second == kEsc) return EscapePrefix(at, next);
        std::optional<KeyEvent> key;
        Outcome outcome = SingleKey(at + 1, key, next);
        if (!key) return outcome;
        // The Linux console sends ESC Tab for Shift+Tab; a graphical
        // terminal's Alt+Tab belongs to the window manager.
        key->mods = key->key == Key::Tab ? kShift : kAlt;
        Emit(*key);
        return outcome;
    }

    // ESC ESC: PuTTY sends Alt as an ESC in front of any sequence; else Alt+Esc.
    Outcome EscapePrefix(size_t at, size_t& next) {
        if (at + 2 == in_.size() && !flush_) return Outcome::NeedMore;
        if (at + 2 < in_.size() && (in_[at + 2] == '[' || in_[at + 2] == 'O')) {
            Outcome outcome = Introduced(at + 1, kAlt, next);
            if (outcome != Outcome::Rejected) return outcome;
        }
        Emit({Key::Esc, kAlt, 0});
        next = at + 2;
        return Outcome::Done;
    }

    // ESC [ or ESC O at `at`.
    Outcome Introduced(size_t at, uint8_t mods, size_t& next) {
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
            skipping_ = true;
            next = q;
            return Outcome::Done;
        }
        if (q == in_.size()) {
            if (!flush_) return Outcome::NeedMore;
            if (q == body) return Outcome::Rejected;
            next = q;  // a sequence cut off: drop it
            return Outcome::Done;
        }
        uint8_t last = in_[q];
        if (!IsFinal(last) && !rxvtEnding) {
            if (q == body) return Outcome::Rejected;
            next = q;  // garbled: drop what was read, go on at the odd byte
            return Outcome::Done;
        }
        next = q + 1;
        Sequence seq = ParseParams(in_.subspan(body, paramsEnd - body));
        seq.intermediates = intermediates;
        seq.final = static_cast<char>(last);
        if (ss3) {
            Ss3(seq, mods);
            return Outcome::Done;
        }
        bool bare = paramsEnd == body && !intermediates;
        if (bare && last == '[') return LinuxFunctionKey(q + 1, mods, next);
        if (bare && last == 'M') return X10Mouse(q + 1, next);
        Csi(seq, mods);
        return Outcome::Done;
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
        if (seq.final == 'R' && expectCursor_) {
            CursorPosition(seq);
        } else if (IsNumberEnding(seq.final)) {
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
        if (cp < 0x20 || cp == 0x7F || privateUse) return;
        // kitty reports Ctrl+C as a key, not as the byte 3.
        if ((mods & kCtrl) && (cp == 'c' || cp == 'C')) {
            Emit({Key::Break, 0, 0});
            return;
        }
        Emit({Key::Char, mods, static_cast<char32_t>(cp)});
    }

    Outcome LinuxFunctionKey(size_t at, uint8_t mods, size_t& next) {
        if (at == in_.size()) return flush_ ? Outcome::Rejected : Outcome::NeedMore;
        if (!IsFinal(in_[at])) return Outcome::Done;  // ESC [ [ alone: dropped
        next = at + 1;
        EmitNamed(FindSequenceKey(kLinuxFunctionKeys, in_[at]), mods);
        return Outcome::Done;
    }

    // The old mouse encoding, CSI M and three bytes of 32 + value, which a
    // terminal without SGR reporting sends instead.
    Outcome X10Mouse(size_t at, size_t& next) {
        if (in_.size() - at < 3) {
            if (!flush_) return Outcome::NeedMore;
            next = in_.size();
            return Outcome::Done;
        }
        next = at + 3;
        int code = in_[at] - 32;
        if (code < 0) return Outcome::Done;
        bool release = (code & 3) == 3 && !(code & 32);
        Pointer(code, in_[at + 1] - 32, in_[at + 2] - 32, release);
        return Outcome::Done;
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
            buttons_ = bit ? buttons_ & ~bit : 0;
        } else if (motion && bit == 0) {
            buttons_ = 0;
        } else {
            buttons_ |= bit;
        }
        InputEvent event;
        event.kind = InputEvent::Kind::Pointer;
        event.column = std::max(column, 1);
        event.row = std::max(row, 1);
        event.buttons = buttons_;
        out_.push_back(event);
    }

    void CursorPosition(const Sequence& seq) {
        expectCursor_ = false;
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

    std::span<const uint8_t> in_;
    bool flush_;
    bool& skipping_;
    uint8_t& buttons_;
    bool& expectCursor_;
    std::vector<InputEvent>& out_;
};

}  // namespace

std::vector<InputEvent> KeyDecoder::Feed(std::string_view bytes) {
    held_.insert(held_.end(), bytes.begin(), bytes.end());
    return Decode(false);
}

std::vector<InputEvent> KeyDecoder::Flush() { return Decode(true); }

bool KeyDecoder::Pending() const { return !held_.empty(); }

void KeyDecoder::ExpectCursorPosition(bool on) { expectCursorPosition_ = on; }

std::vector<InputEvent> KeyDecoder::Decode(bool flush) {
    std::vector<InputEvent> events;
    Parser parser(held_, flush, skipping_, buttons_, expectCursorPosition_, events);
    size_t used = parser.Run();
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(used));
    return events;
}
