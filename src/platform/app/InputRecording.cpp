/*
 * Turns outside input into events tied to frames, which can be saved as text and fed back at the
 * same frames. Live input passes one gate, which hands it to the engine and, while a recording
 * runs, stores it under the number of the coming frame. A replay starts with TakeReplayOptions,
 * which parses the file and keeps it in the shared State, then Begin, which sets the mode. After
 * that ReplayFrame and EndFrame must alternate, because EndFrame is what advances the frame number
 * both modes go by. Finish writes the results and ends the mode.
 */
#include "platform/app/InputRecording.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include <fmt/format.h>

#include "platform/app/CommandLine.h"
#include "platform/app/Dump.h"
#include "platform/app/GameOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/SmallFile.h"
#include "platform/ui/UIInput.h"

namespace platform {
namespace {

// Compared with the whole first line, so even a trailing space makes ParseRecording refuse the
// file.
constexpr const char* kMagic = "cartguard-recording 1";
constexpr double kMaxCoordinate = 1e6;
// Bounds a single frame number and also the sum of the frame runs: 24 * 3600 * 240 = 20736000.
constexpr std::int64_t kMaxFrames = std::int64_t(24) * 3600 * 240;  // a day at 240 frames a second

// FormatRecording writes these names and ParseRecording compares against them, so the two cannot
// drift apart. A key without a name gives "", which matches no parsed word because Words yields no
// empty ones. A new edit key needs a case here and a place in the parser's list of keys.
const char* EditKeyName(UIKey key) {
    switch (key) {
        case UIKey::Backspace: return "backspace";
        case UIKey::Return: return "return";
        case UIKey::Escape: return "escape";
    }
    return "";
}

// nextEvent is the first replay event not yet delivered; runFrame counts the frames already taken
// from the current run. nextEvent and run only move forward during a replay, so the events must be
// in frame order.
struct State {
    bool recording = false;
    bool replaying = false;
    Recording record;          // being recorded
    Recording replay;          // being played
    std::size_t nextEvent = 0;
    std::size_t run = 0;       // the replay's current run of frames
    std::int64_t runFrame = 0;
    std::int64_t frame = 0;    // frames done
    int lastWidth = 0, lastHeight = 0;
};

State& S() {
    static State s;
    return s;
}

// The event gets the number of frames done, which is also the index of the coming frame: after
// frames 0, 1 and 2 it is stamped 3, and a replay delivers it just before frame 3 runs.
void Note(RecordedEvent e) {
    State& s = S();
    if (!s.recording) return;
    e.frame = s.frame;
    s.record.events.push_back(std::move(e));
}

// Delivery to the engine, for live input and replayed input alike.
void Deliver(const RecordedEvent& e) {
    // Kind decides which fields count; the others keep their defaults. Resize arrives here only
    // from a replay, since a live size change is noticed by EndFrame and goes straight to Note.
    switch (e.kind) {
        case RecordedEvent::Kind::Key: Input::InjectKey(e.text, e.on); break;
        case RecordedEvent::Kind::Pointer: Input::InjectPointer({e.x, e.y}, e.on, e.id); break;
        case RecordedEvent::Kind::Text: UIInput::InjectText(e.text); break;
        case RecordedEvent::Kind::UiKey: UIInput::InjectKey(UIKey(e.id)); break;
        case RecordedEvent::Kind::Wheel: UIInput::InjectWheel({e.x, e.y}); break;
        case RecordedEvent::Kind::Focus: Application::NotifyFocus(e.on); break;
        case RecordedEvent::Kind::Pause: Application::NotifyPause(e.on); break;
        case RecordedEvent::Kind::Resize: Screen::SetSize(int(e.x), int(e.y)); break;
    }
}

void Live(RecordedEvent e) {
    if (S().replaying) return;  // the recording drives the run: live input would change it
    // Delivery comes first because the move into Note may leave e.text empty.
    Deliver(e);
    Note(std::move(e));
}

// Lets text with spaces or line breaks survive a format that is split at white space. The loop
// variable is unsigned so that a byte above 7f still gives two digits: the bytes c3 a9 become
// "c3a9".
std::string Hex(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) out += fmt::format("{:02x}", c);
    return out;
}

// Without a precision, to_chars writes the fewest digits that from_chars reads back to the same
// value, so a replay gets the recorded float or double bit for bit: the float 0.1 is written
// "0.1".
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    auto [p, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, p);
}

// --- parsing ---------------------------------------------------------------------------------------

struct LineReader {
    // Hands out the values of one line from left to right. `at` starts at 1 because words[0] is
    // the kind of line; the error messages use words[0], so the reader must not be asked for
    // values when the line is blank.
    std::vector<std::string> words;
    std::size_t at = 1;

    const std::string& Word() {
        if (at >= words.size()) throw RecordingError("'" + words[0] + "' needs more values");
        return words[at++];
    }
    template <class T>
    T Number(T min, T max) {
        const std::string& w = Word();
        T value{};
        // from_chars stops at the first character it cannot use, so "12x" would pass as 12 if p
        // were not compared with the end of the word. The range test is written as a negated
        // "inside" because from_chars accepts "nan", for which both comparisons are false.
        auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (ec != std::errc() || p != w.data() + w.size() || !(value >= min && value <= max))
            throw RecordingError(fmt::format("'{}' is not a number from {} to {}", w, min, max));
        return value;
    }
    bool Flag() { return Number<int>(0, 1) == 1; }
    void End() const {
        if (at != words.size()) throw RecordingError("'" + words[0] + "' has too many values");
    }
};

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string Unhex(const std::string& hex) {
    if (hex.size() % 2 != 0) throw RecordingError("text must be an even number of hex digits");
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        auto [p, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // The end pointer matters as much as the error code: "4g" reads as 4 without an error, but
        // p stops at the g.
        if (ec != std::errc() || p != hex.data() + i + 2) throw RecordingError("'" + hex + "' is not hex");
        out += char(value);
    }
    return out;
}

}  // namespace

std::int64_t Recording::frameCount() const {
    std::int64_t n = 0;
    for (const auto& [count, seconds] : frameRuns) n += count;
    return n;
}

// Each line must pass its own checks and w.End() before the next is read. Errors are thrown bare
// and get their "NAME:LINE: " in the one handler at the end; the checks after the loop therefore
// carry the number of the last line read.
Recording ParseRecording(const std::string& text, const std::string& name) {
    Recording r;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool sawMagic = false, sawSeed = false;
    std::int64_t lastFrame = 0;
    try {
        while (std::getline(in, line)) {
            ++number;
            // getline leaves the '\r' of a CRLF file in place, and the first line would then fail
            // the exact comparison below.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!sawMagic) {
                if (line != kMagic) throw RecordingError(std::string("not a recording (the first line must be '") + kMagic + "')");
                sawMagic = true;
                continue;
            }
            LineReader w{Words(line)};
            if (w.words.empty()) continue;
            const std::string& kind = w.words[0];
            // Reads the frame number, the first value of an event line, so it must be called
            // before the line's other values are read. Equal numbers are fine, as several events
            // can precede one frame: 5, 5, 7 passes and 5, 4 is refused.
            const auto event = [&](RecordedEvent::Kind k) {
                RecordedEvent e;
                e.kind = k;
                e.frame = w.Number<std::int64_t>(0, kMaxFrames);
                if (e.frame < lastFrame) throw RecordingError("events must come in frame order");
                lastFrame = e.frame;
                return e;
            };
            if (kind == "seed") {
                r.seed = w.Number<std::uint64_t>(0, UINT64_MAX);
                sawSeed = true;
            } else if (kind == "screen") {
                r.width = w.Number(90, 8192);
                r.height = w.Number(160, 8192);
            } else if (kind == "scene") {
                r.scene = w.Word();
            } else if (kind == "option") {
                const std::string flag = w.Word();
                // FormatRecording leaves an empty value out, so a missing second word means an
                // empty value, not an error.
                const std::string value = w.at < w.words.size() ? Unhex(w.Word()) : "";
                r.gameOptions.emplace_back(flag, value);
            } else if (kind == "frames") {
                const auto count = w.Number<std::int64_t>(1, kMaxFrames);
                const double seconds = w.Number(0.0, 1.0);
                // Number's range includes both ends, so 0 has to be refused separately.
                if (!(seconds > 0)) throw RecordingError("a frame lasts more than 0 seconds");
                r.frameRuns.emplace_back(count, seconds);
                // Checked after each line, so the total is at most twice kMaxFrames when it is
                // tested and cannot overflow, however many lines the file has.
                if (r.frameCount() > kMaxFrames) throw RecordingError("too many frames");
            } else if (kind == "key") {
                RecordedEvent e = event(RecordedEvent::Kind::Key);
                e.text = w.Word();
                if (e.text.size() > 32) throw RecordingError("a key name is at most 32 characters");
                e.on = w.Flag();
                r.events.push_back(e);
            } else if (kind == "pointer") {
                RecordedEvent e = event(RecordedEvent::Kind::Pointer);
                e.x = w.Number<float>(-kMaxCoordinate, kMaxCoordinate);
                e.y = w.Number<float>(-kMaxCoordinate, kMaxCoordinate);
                e.on = w.Flag();
                e.id = w.Number(0, 1000000);
                r.events.push_back(e);
            } else if (kind == "text") {
                RecordedEvent e = event(RecordedEvent::Kind::Text);
                e.text = Unhex(w.Word());
                r.events.push_back(e);
            } else if (kind == "uikey") {
                RecordedEvent e = event(RecordedEvent::Kind::UiKey);
                const std::string& key = w.Word();
                // -1 stands for "no match" until one of the named keys is found.
                e.id = -1;
                for (UIKey k : {UIKey::Backspace, UIKey::Return, UIKey::Escape})
                    if (key == EditKeyName(k)) e.id = int(k);
                if (e.id < 0) throw RecordingError("unknown edit key '" + key + "'");
                r.events.push_back(e);
            } else if (kind == "wheel") {
                RecordedEvent e = event(RecordedEvent::Kind::Wheel);
                e.x = w.Number<float>(-kMaxCoordinate, kMaxCoordinate);
                e.y = w.Number<float>(-kMaxCoordinate, kMaxCoordinate);
                r.events.push_back(e);
            } else if (kind == "focus" || kind == "pause") {
                RecordedEvent e = event(kind == "focus" ? RecordedEvent::Kind::Focus : RecordedEvent::Kind::Pause);
                e.on = w.Flag();
                r.events.push_back(e);
            } else if (kind == "resize") {
                RecordedEvent e = event(RecordedEvent::Kind::Resize);
                // Read in two statements so that width comes before height; whole numbers up to
                // 8192 fit a float exactly.
                e.x = float(w.Number(1, 8192));
                e.y = float(w.Number(1, 8192));
                r.events.push_back(e);
            } else {
                throw RecordingError("unknown line '" + kind + "'");
            }
            w.End();
        }
        if (!sawMagic) throw RecordingError("empty");
        if (!sawSeed) throw RecordingError("no seed");
        // Events are in order, so testing the last one covers them all. Frames count from 0: with
        // "frames 3 ..." as the only run, an event at frame 2 passes and one at frame 3 would not
        // be delivered, so it is refused.
        if (!r.events.empty() && r.events.back().frame >= r.frameCount())
            throw RecordingError("an event comes after the last frame");
    } catch (const RecordingError& e) {
        throw RecordingError(fmt::format("{}:{}: {}", name, number, e.what()));
    }
    return r;
}

std::string FormatRecording(const Recording& r) {
    std::string out = std::string(kMagic) + "\n";
    out += fmt::format("seed {}\nscreen {} {}\n", r.seed, r.width, r.height);
    if (r.scene) out += "scene " + *r.scene + "\n";
    for (const auto& [flag, value] : r.gameOptions) out += "option " + flag + (value.empty() ? "" : " " + Hex(value)) + "\n";
    // Frame runs and events interleaved in frame order, so the file reads as the session went.
    std::size_t e = 0;
    // `frame` is the first frame after the runs written so far, and `e` carries on from run to
    // run. With runs of 3 and 2 frames, events of frames 0 to 2 follow the first run and those of
    // 3 and 4 the second. Input noted after the last finished frame is left out, which matches the
    // parser's refusal of such events.
    std::int64_t frame = 0;
    for (const auto& [count, seconds] : r.frameRuns) {
        out += fmt::format("frames {} {}\n", count, Shortest(seconds));
        frame += count;
        for (; e < r.events.size() && r.events[e].frame < frame; ++e) {
            const RecordedEvent& ev = r.events[e];
            switch (ev.kind) {
                // {:d} writes a bool as 1 or 0, the form Flag reads, where a plain {} would write
                // true or false.
                case RecordedEvent::Kind::Key: out += fmt::format("key {} {} {:d}\n", ev.frame, ev.text, ev.on); break;
                case RecordedEvent::Kind::Pointer:
                    out += fmt::format("pointer {} {} {} {:d} {}\n", ev.frame, Shortest(ev.x), Shortest(ev.y), ev.on, ev.id);
                    break;
                case RecordedEvent::Kind::Text: out += fmt::format("text {} {}\n", ev.frame, Hex(ev.text)); break;
                case RecordedEvent::Kind::UiKey: out += fmt::format("uikey {} {}\n", ev.frame, EditKeyName(UIKey(ev.id))); break;
                case RecordedEvent::Kind::Wheel: out += fmt::format("wheel {} {} {}\n", ev.frame, Shortest(ev.x), Shortest(ev.y)); break;
                case RecordedEvent::Kind::Focus: out += fmt::format("focus {} {:d}\n", ev.frame, ev.on); break;
                case RecordedEvent::Kind::Pause: out += fmt::format("pause {} {:d}\n", ev.frame, ev.on); break;
                case RecordedEvent::Kind::Resize: out += fmt::format("resize {} {} {}\n", ev.frame, int(ev.x), int(ev.y)); break;
            }
        }
    }
    return out;
}

// --- live input --------------------------------------------------------------------------------------

void InputRecording::Key(std::string_view name, bool down) {
    // This and the input functions after it only fill in an event; Live decides whether it is
    // dropped, delivered or also recorded.
    RecordedEvent e;
    e.kind = RecordedEvent::Kind::Key;
    // The event may be kept until Finish, so it needs its own copy of the characters behind the
    // view.
    e.text = std::string(name);
    e.on = down;
    Live(std::move(e));
}

void InputRecording::Pointer(Vector2 screen, bool down, int pointerId) {
    RecordedEvent e;
    e.kind = RecordedEvent::Kind::Pointer;
    e.x = screen.x;
    e.y = screen.y;
    e.on = down;
    e.id = pointerId;
    Live(std::move(e));
}

void InputRecording::Text(std::string_view utf8) {
    RecordedEvent e;
    e.kind = RecordedEvent::Kind::Text;
    e.text = std::string(utf8);
    Live(std::move(e));
}

void InputRecording::EditKey(UIKey key) {
    RecordedEvent e;
    e.kind = RecordedEvent::Kind::UiKey;
    e.id = int(key);
    Live(std::move(e));
}

void InputRecording::Wheel(Vector2 notches) {
    RecordedEvent e;
    e.kind = RecordedEvent::Kind::Wheel;
    e.x = notches.x;
    e.y = notches.y;
    Live(std::move(e));
}

void InputRecording::Focus(bool focused) {
    RecordedEvent e;
    e.kind = RecordedEvent::Kind::Focus;
    e.on = focused;
    Live(std::move(e));
}

void InputRecording::Pause(bool paused) {
    RecordedEvent e;
    e.kind = RecordedEvent::Kind::Pause;
    e.on = paused;
    Live(std::move(e));
}

// --- the run -------------------------------------------------------------------------------------------

void InputRecording::TakeReplayOptions(Options& o) {
    // Call this before Begin and only with o.replay set. The recording supplies these values
    // itself, so a second source is refused rather than one silently winning.
    if (o.seed || o.scene || !o.gameOptions.empty() || o.record)
        throw CommandLineError("--replay takes the seed, the scene and the game options from the recording: give "
                               "none of them (nor --record) with it");
    const std::string& path = *o.replay;
    const SmallFileRead read = ReadSmallFile(path, MAX_FILE_BYTES);
    // A failure without a reason is reported with the system's text for a missing file. The "64
    // MiB" in the message is MAX_FILE_BYTES (64 << 20) and has to change with it.
    if (read.outcome != SmallFileRead::Outcome::Read)
        throw CommandLineError(path + ": cannot read the recording: " +
                               (read.outcome == SmallFileRead::Outcome::TooLarge ? std::string("larger than 64 MiB")
                                : read.reason.empty()                            ? std::string(std::strerror(ENOENT))
                                                                                 : read.reason));
    Recording r;
    try {
        r = ParseRecording(read.contents, path);
    } catch (const RecordingError& e) {
        throw CommandLineError(e.what());
    }
    o.seed = r.seed;
    o.windowWidth = r.width;
    o.windowHeight = r.height;
    o.scene = r.scene;
    // Recorded options are looked up and checked again here, because the file may come from a game
    // with other options. Their side effects on the run are merged with "or", so a later option
    // cannot switch off what an earlier one or the command line asked for.
    for (const auto& [flag, value] : r.gameOptions) {
        const GameOption* game = GameOptions::Find(flag);
        if (!game) throw CommandLineError(path + ": the recorded option '" + flag + "' is not one of this game's");
        if (game->check) game->check(value);
        o.gameOptions.emplace_back(flag, value);
        o.scratchProfile = o.scratchProfile || game->scratchProfile;
        o.scratchFromGivenSave = o.scratchFromGivenSave || game->scratchFromGivenSave;
        o.runUntilQuit = o.runUntilQuit || game->runsUntilQuit;
    }
    // Done last, so a refused recording leaves the state as it was. The fresh State also puts the
    // replay cursor at the start, which Begin relies on.
    State& s = S();
    s = State{};
    s.replay = std::move(r);
}

void InputRecording::Begin(const Options& o, std::uint64_t seed) {
    // Sets the mode but leaves the replay and its cursor alone, since TakeReplayOptions has
    // already stored them.
    State& s = S();
    s.frame = 0;
    s.replaying = o.replay.has_value();
    s.recording = o.record.has_value();
    if (!s.recording) return;
    s.record = Recording{};
    s.record.seed = seed;
    s.record.width = o.windowWidth;
    s.record.height = o.windowHeight;
    s.record.scene = o.scene;
    s.record.gameOptions = o.gameOptions;
    // EndFrame compares the screen with these, so a run that keeps its starting size records no
    // resize event.
    s.lastWidth = o.windowWidth;
    s.lastHeight = o.windowHeight;
}

bool InputRecording::replaying() { return S().replaying; }

bool InputRecording::ReplayFrame(double& seconds) {
    // Outside a replay it returns true and leaves `seconds` alone. With runs of 2 frames at 0.016
    // and 1 at 0.033, the calls give 0.016, 0.016, 0.033 and then false.
    State& s = S();
    if (!s.replaying) return true;
    while (s.run < s.replay.frameRuns.size() && s.runFrame >= s.replay.frameRuns[s.run].first) {
        ++s.run;
        s.runFrame = 0;
    }
    if (s.run >= s.replay.frameRuns.size()) return false;
    seconds = s.replay.frameRuns[s.run].second;
    ++s.runFrame;
    // Delivers what is due before this frame and stops at the first later event; nextEvent keeps
    // each event from being sent twice.
    for (; s.nextEvent < s.replay.events.size() && s.replay.events[s.nextEvent].frame <= s.frame; ++s.nextEvent)
        Deliver(s.replay.events[s.nextEvent]);
    return true;
}

void InputRecording::EndFrame(double seconds) {
    State& s = S();
    if (s.recording) {
        // The resize takes the number of the frame now ending, because Note runs before ++s.frame,
        // so a replay sets the new size before that frame.
        if (Screen::width() != s.lastWidth || Screen::height() != s.lastHeight) {
            s.lastWidth = Screen::width();
            s.lastHeight = Screen::height();
            RecordedEvent e;
            e.kind = RecordedEvent::Kind::Resize;
            e.x = float(s.lastWidth);
            e.y = float(s.lastHeight);
            Note(std::move(e));
        }
        auto& runs = s.record.frameRuns;
        // Exact equality is intended: only identical lengths may share a run, or the replay's
        // timing would differ. Sixty equal frames become one entry with a count of 60.
        if (!runs.empty() && runs.back().second == seconds) ++runs.back().first;
        else runs.emplace_back(1, seconds);
    }
    ++s.frame;
}

bool InputRecording::Finish(const Options& o) {
    // Needs the options given to Begin, since *o.record is read whenever a recording is running. A
    // failed dump does not stop the recording from being written; either failure makes the result
    // false.
    State& s = S();
    bool ok = true;
    std::string error;
    if (o.finalDump) {
        // Without an active scene nothing is written and `error` stays empty, so the message says
        // "no scene" instead.
        Scene* scene = Scene::Active();
        if (!scene || !WriteJsonFile(*o.finalDump, DumpScene(*scene), error)) {
            Debug::LogError("Cannot write the final dump '" + *o.finalDump + "': " + (scene ? error : "no scene"));
            ok = false;
        }
    }
    if (s.recording) {
        // Cleared before the write, so a second Finish does not write the file again, even after a
        // failure.
        s.recording = false;
        if (!WriteFileAtomically(*o.record, FormatRecording(s.record), &error)) {
            Debug::LogError("Cannot write the recording '" + *o.record + "': " + error);
            ok = false;
        }
    }
    s.replaying = false;
    return ok;
}

}  // namespace platform
