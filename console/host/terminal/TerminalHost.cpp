#include "console/host/terminal/TerminalHost.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <langinfo.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/host/terminal/FdWrite.h"
#include "console/host/terminal/TerminalSignals.h"
#include "console/host/terminal/Terminfo.h"
#include "text/VisibleText.h"

namespace {

// A lone ESC is the Esc key once this much silence follows it.
constexpr int kEscTimeoutMs = 25;
// Every terminal answers the device attributes query; a slow link gets this long.
constexpr int kQueryTimeoutMs = 500;
// Late input (mouse reports) is read away for at most this long on the way out.
constexpr int kDrainTimeoutMs = 200;

std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool WindowSize(int fd, int& columns, int& rows) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return false;
    columns = size.ws_col;
    rows = size.ws_row;
    return true;
}

int MillisecondsLeft(std::chrono::steady_clock::time_point until) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<int64_t>(0, left.count()));
}

termios RawFrom(const termios& original) {
    termios raw = original;
    cfmakeraw(&raw);
    // Reads never block: poll() does the waiting.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    return raw;
}

// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG), read
// without changing the program's own locale. Most names tell it; loading
// the locale for the others costs a start a tenth of a millisecond.
std::string LocaleCodeset() {
    std::string_view name;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        name = Env(variable);
        if (!name.empty()) break;
    }
    if (std::optional<std::string> named = CodesetNamedBy(name)) return *named;
    locale_t locale = newlocale(LC_CTYPE_MASK, "", nullptr);
    if (locale == nullptr) return {};
    std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return codeset;
}

TerminalPlace PlaceFromEnvironment(const std::string& codeset) {
    return {.term = Env("TERM"),
            .colorterm = Env("COLORTERM"),
            .insideTmux = !Env("TMUX").empty(),
            .insideScreen = !Env("STY").empty(),
            .mouseAsked = Env("VEX_MOUSE") == "1",
            .charsetAsked = Env("VEX_CHARSET"),
            .localeCodeset = codeset};
}

}  // namespace

TerminalHost::TerminalHost()
    : traits_(TraitsOf(PlaceFromEnvironment(LocaleCodeset()), ReadTerminfo(std::string(Env("TERM"))))),
      writer_(traits_),
      palette_(traits_.palette) {
    // A CP437 terminal sends the PC's bytes for what is typed, too.
    decoder_.SetCp437Input(traits_.charset == GlyphCharset::Cp437);
    ReadSize();
    rows_ = std::clamp(terminalRows_, 25, 50);
    const char* tty = traits_.linuxConsole ? ttyname(out_) : nullptr;
    if (tty) {
        consoleDevice_ = ConsoleScreenCopy::DeviceForTty(tty);
        startScreen_ = ConsoleScreenCopy::Take(consoleDevice_);
    }
}

TerminalHost::~TerminalHost() { Restore(); }

bool TerminalHost::IsColourDisplay() { return isatty(in_) && isatty(out_) && traits_.colour; }

void TerminalHost::Write(std::string_view bytes) { WriteAll(out_, bytes.data(), bytes.size()); }

void TerminalHost::LineOutput(std::string_view text) {
    const std::string lines = LineModeText(text);
    lineOutputRows_ += static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
    Write(lines);
}

void TerminalHost::FailureOutput(std::string_view text) {
    const std::string lines = LineModeText(text);
    WriteAll(STDERR_FILENO, lines.data(), lines.size());
}

void TerminalHost::ReadSize() {
    // Unknown size (no terminal): take the mode as fitting.
    if (!WindowSize(out_, columns_, terminalRows_) && !WindowSize(in_, columns_, terminalRows_)) {
        columns_ = Display::kColumns;
        terminalRows_ = rows_;
    }
    writer_.SetTerminalSize(columns_, terminalRows_);
}

void TerminalHost::EnterScreenMode() {
    if (screenMode_) return;
    screenMode_ = true;
    haveTermios_ = tcgetattr(in_, &original_) == 0;
    raw_ = RawFrom(original_);
    modes_ = ModeSet{.mouse = traits_.mouseButtons > 0,
                     .modifyOtherKeys = traits_.modifyOtherKeys,
                     .metaSendsEscape = traits_.metaSendsEscape,
                     .linuxConsole = traits_.linuxConsole,
                     .palette = traits_.palette};

    TerminalSignals::Install();
    TerminalSignals::Arm(out_, ModesOff(modes_), in_, haveTermios_ ? &original_ : nullptr);
    if (haveTermios_) tcsetattr(in_, TCSANOW, &raw_);
    Write(ScreenOn(modes_));
    const StartupQuestions questions{.kittyKeyboard = traits_.askKittyKeyboard,
                                     .paletteSlots = traits_.askPaletteSlots,
                                     .repeat = traits_.repeatCharacter,
                                     .repeatAnyGlyph = traits_.repeatAnyGlyph};
    // REP waits for the probe; without a terminal to answer, nothing is
    // taken for granted.
    traits_.repeatCharacter = false;
    traits_.repeatAnyGlyph = false;
    writer_ = FrameWriter(traits_);
    // The keys' and mouse modes wait for the answers, which may offer the
    // kitty keyboard instead.
    if (haveTermios_ && (questions.kittyKeyboard || questions.paletteSlots || questions.repeat)) {
        Ask(questions);
    } else {
        Write(InputModesOn(modes_));
    }
    ReadSize();
    // The Linux console has no alternate screen: the shell's text is still there.
    writer_.Invalidate(modes_.linuxConsole ? FrameWriter::Contents::Unknown : FrameWriter::Contents::Blank);
    palette_.Invalidate();
    noticeShown_ = false;
}

void TerminalHost::Ask(const StartupQuestions& questions) {
    if (questions.repeat) decoder_.ExpectCursorPositions(questions.repeatAnyGlyph ? 2 : 1);
    Write(StartupQueryBytes(questions));
    answers_.emplace();
    answersDue_ = Clock::now() + std::chrono::milliseconds(kQueryTimeoutMs);
}

bool TerminalHost::TakeAnswers(std::vector<InputEvent>& events) {
    if (!answers_) return false;
    std::erase_if(events, [this](const InputEvent& e) { return answers_->Take(e); });
    if (!answers_->Complete()) return false;
    UseAnswers();
    return true;
}

void TerminalHost::AwaitAnswers() {
    while (answers_) {
        pollfd p{in_, POLLIN, 0};
        int ready = poll(&p, 1, MillisecondsLeft(answersDue_));
        if (ready < 0 && errno == EINTR) continue;
        std::vector<InputEvent> events;
        if (ready <= 0 || !ReadInput(events)) {
            UseAnswers();  // what came; a terminal that never answers keeps the safe defaults
            return;
        }
        TakeAnswers(events);
    }
}

void TerminalHost::UseAnswers() {
    const StartupAnswers answers = *answers_;
    answers_.reset();
    decoder_.ExpectCursorPosition(false);
    if (answers.KittyKeyboard()) {
        modes_.kittyKeyboard = true;
        modes_.modifyOtherKeys = false;
    }
    traits_.repeatCharacter = answers.Repeats();
    traits_.repeatAnyGlyph = answers.RepeatsAnyGlyph();
    writer_.SetRepeat(traits_.repeatCharacter, traits_.repeatAnyGlyph);
    if (std::optional<SlotColours> slots = answers.Slots()) {
        const ColourDepth depth = traits_.depth;
        TakeSlots(*slots);
        // The colours were drawn for another depth.
        if (traits_.depth != depth) {
            writer_ = FrameWriter(traits_);
            writer_.SetTerminalSize(columns_, terminalRows_);
        }
    }
    // The slots were held back until now, and xterm shows a slot's new
    // colour only in cells drawn after it changed: every cell again.
    if (traits_.askPaletteSlots) {
        palette_.Invalidate();
        writer_.Invalidate();
    }
    if (modes_.kittyKeyboard || modes_.answeredSlots) TerminalSignals::Arm(out_, ModesOff(modes_), in_, &original_);
    Write(InputModesOn(modes_));
}

void TerminalHost::TakeSlots(const SlotColours& slots) {
    const PaletteControl control = traits_.palette;
    traits_ = WithSlotsAnswered(traits_);
    if (traits_.palette != control) palette_ = PaletteWriter(traits_.palette);
    modes_.palette = traits_.palette;
    modes_.answeredSlots = slots;
}

void TerminalHost::SetUpAgain() {
    // The shell may have changed the modes while we were stopped.
    if (haveTermios_) tcsetattr(in_, TCSANOW, &raw_);
    Write(ModesOn(modes_));
    // Stopping gave the terminal its colour slots back.
    palette_.Invalidate();
}

void TerminalHost::Present(const Display& display, const MouseDriver& mouse) {
    if (!screenMode_) return;
    if (TerminalSignals::TakeContinued()) SetUpAgain();
    if (TerminalSignals::TakeResized()) {
        ReadSize();
        writer_.Invalidate();
        noticeShown_ = false;
    }
    if (TooSmall()) {
        TerminalSignals::FrameGuard guard;
        if (!noticeShown_) {
            Write("\x1b[0m\x1b[2J\x1b[H\x1b[?25lPlease make the terminal at least 80 x " + std::to_string(rows_));
            noticeShown_ = true;
            writer_.Invalidate();
        }
        return;
    }
    std::optional<CellPosition> pointer;
    if (traits_.mouseButtons > 0 && mouse.Visible()) pointer = CellPosition{mouse.Column(), mouse.Row()};
    // The slots first: the frame's cells are drawn in them. While their own
    // colours are still being asked, they are left alone, so that whatever
    // ends us gives back exactly what the terminal had.
    const bool slotsAsked = answers_ && traits_.askPaletteSlots;
    std::string frame = (slotsAsked ? "" : palette_.Changes(display)) + writer_.Frame(display, pointer);
    if (frame.empty()) return;
    TerminalSignals::FrameGuard guard;
    Write(frame);
}

bool TerminalHost::ReadInput(std::vector<InputEvent>& events) {
    char buffer[4096];
    ssize_t n = read(in_, buffer, sizeof buffer);
    if (n < 0) return errno == EINTR || errno == EAGAIN;
    if (n == 0) return false;
    lastInput_ = Clock::now();
    std::vector<InputEvent> decoded = decoder_.Feed(std::string_view(buffer, static_cast<size_t>(n)));
    events.insert(events.end(), decoded.begin(), decoded.end());
    return true;
}

bool TerminalHost::Deliver(const std::vector<InputEvent>& events, Keyboard& keys, MouseDriver& mouse) {
    bool any = false;
    for (const InputEvent& e : events) {
        // The sysop cannot see the screen the keys would act on; only Break gets through.
        if (TooSmall() && !(e.kind == InputEvent::Kind::KeyPress && e.key.key == Key::Break)) {
            held_.push_back(e);
            continue;
        }
        if (e.kind == InputEvent::Kind::KeyPress) {
            keys.Press(e.key);
            any = true;
        } else if (e.kind == InputEvent::Kind::Pointer) {
            mouse.Report(e.column, e.row, e.buttons);
            any = true;
        }
    }
    return any;
}

bool TerminalHost::Pump(int timeoutMs, Keyboard& keys, MouseDriver& mouse) {
    EnterScreenMode();
    std::vector<InputEvent> waiting;
    if (!TooSmall()) {
        waiting.assign(held_.begin(), held_.end());
        held_.clear();
    }
    bool any = Deliver(waiting, keys, mouse);
    const bool limited = timeoutMs >= 0;
    auto until = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    while (!any) {
        int wait = limited ? MillisecondsLeft(until) : -1;
        if (decoder_.Pending()) {
            const int escLeft = MillisecondsLeft(lastInput_ + std::chrono::milliseconds(kEscTimeoutMs));
            wait = limited ? std::min(wait, escLeft) : escLeft;
        }
        if (answers_) wait = wait < 0 ? MillisecondsLeft(answersDue_) : std::min(wait, MillisecondsLeft(answersDue_));
        pollfd p{in_, POLLIN, 0};
        int ready = TerminalSignals::PollInput(p, wait);
        if (ready < 0) return any;  // a signal: let the caller present (resize, resume)
        if (ready > 0) {
            std::vector<InputEvent> events;
            bool gone = (p.revents & POLLIN) == 0 || !ReadInput(events);
            if (gone) TerminalGone();
            const bool answered = TakeAnswers(events);
            any = Deliver(events, keys, mouse);
            if (answered) return any;  // the caller draws again in what the answers told
            continue;
        }
        if (answers_ && MillisecondsLeft(answersDue_) == 0) {
            UseAnswers();  // what came; a terminal that never answers keeps the safe defaults
            return any;
        }
        if (decoder_.Pending() && MillisecondsLeft(lastInput_ + std::chrono::milliseconds(kEscTimeoutMs)) == 0) {
            any = Deliver(decoder_.Flush(), keys, mouse);
            continue;
        }
        if (limited && MillisecondsLeft(until) == 0) break;
    }
    return any;
}

void TerminalHost::TerminalGone() {
    // End as a hang-up does, even when the program was started ignoring it:
    // without a terminal every later wait would return at once.
    raise(SIGHUP);
    std::_Exit(128 + SIGHUP);
}

void TerminalHost::Beep() { Write("\a"); }

void TerminalHost::Drain() {
    if (!haveTermios_) return;
    Write("\x1b[6n");
    decoder_.ExpectCursorPosition(true);
    auto until = Clock::now() + std::chrono::milliseconds(kDrainTimeoutMs);
    bool answered = false;
    while (!answered) {
        pollfd p{in_, POLLIN, 0};
        int ready = poll(&p, 1, MillisecondsLeft(until));
        if (ready < 0 && errno == EINTR) continue;
        std::vector<InputEvent> events;
        if (ready <= 0 || !ReadInput(events)) break;
        answered = std::any_of(events.begin(), events.end(),
                               [](const InputEvent& e) { return e.kind == InputEvent::Kind::CursorPosition; });
    }
    decoder_ = KeyDecoder{};
    decoder_.SetCp437Input(traits_.charset == GlyphCharset::Cp437);
}

void TerminalHost::Restore() {
    if (!screenMode_) return;
    {
        TerminalSignals::FrameGuard guard;
        // The slots' own colours go back, and no late answer reaches the shell.
        AwaitAnswers();
        Write(ModesOff(modes_));
        // Leaving the alternate screen put the cursor back behind the start-up
        // lines; the shell looks as it did before we started. The Linux
        // console has no alternate screen: it was cleared, and gets what it
        // showed back where its screen device lets us.
        if (eraseLineOutput_ && !modes_.linuxConsole && lineOutputRows_ > 0)
            Write("\r\x1b[" + std::to_string(lineOutputRows_) + "A\x1b[J");
        if (eraseLineOutput_ && modes_.linuxConsole && !startScreen_.Empty()) {
            tcdrain(out_);
            startScreen_.PutBack(consoleDevice_);
        }
        Drain();
        if (haveTermios_) tcsetattr(in_, TCSAFLUSH, &original_);
        TerminalSignals::Uninstall();
    }
    screenMode_ = false;
    held_.clear();
    writer_.Invalidate();
}

std::unique_ptr<Host> MakeTerminalHost() { return std::make_unique<TerminalHost>(); }
