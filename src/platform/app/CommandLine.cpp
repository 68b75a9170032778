/*
 * Turns the argument list into an Options value and builds the help text. A leading "reminders"
 * selects a small grammar of its own that returns early; all other input goes through one chain of
 * flags that ends in the game's registered options. A bad value throws CommandLineError at once,
 * so a caller gets a complete Options or none. Rules that tie options together wait until every
 * argument is read, so flags may come in any order. Parsing and help both read GameOptions, which
 * must be filled first.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/app/GameOptions.h"
#include "platform/app/InputRecording.h"
#include "platform/audio/WavFile.h"

namespace platform {
namespace {

// from_chars stops at the first character it cannot use, so the end pointer is compared too: "5s"
// reads 5 but leaves "s" and is refused. It also accepts "inf" and "nan", hence isfinite. The
// upper bound keeps frame counts small: 1e7 seconds at 60 steps a second is 6e8 frames.
double ParseSeconds(const std::string& flag, const std::string& v) {
    double d = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
    if (ec != std::errc() || p != v.data() + v.size() || !std::isfinite(d) || d < 0 || d > 1e7)
        throw CommandLineError(flag + " takes a number of seconds (0 or more), not '" + v + "'");
    return d;
}

// An unsigned from_chars takes no minus sign, so "-1" is refused instead of wrapping round, and a
// number past 64 bits comes back as an error.
std::uint64_t ParseSeed(const std::string& v) {
    std::uint64_t n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || p != v.data() + v.size())
        throw CommandLineError("--seed takes a whole number from 0 to 18446744073709551615, not '" + v + "'");
    return n;
}

// Both halves around the first 'x' must be read to their ends: "540x960" gives 540 and 960, while
// "540x960x2" leaves "x2" over and is refused. The options change only after every check has
// passed.
void ParseWindow(const std::string& v, Options& o) {
    const auto x = v.find('x');
    int w = 0, h = 0;
    bool ok = x != std::string::npos;
    if (ok) {
        auto [p1, e1] = std::from_chars(v.data(), v.data() + x, w);
        auto [p2, e2] = std::from_chars(v.data() + x + 1, v.data() + v.size(), h);
        ok = e1 == std::errc() && e2 == std::errc() && p1 == v.data() + x && p2 == v.data() + v.size();
    }
    // The lower limits also turn away zero and negative sizes, which from_chars accepts for an
    // int.
    if (!ok || w < 90 || h < 160 || w > 8192 || h > 8192)
        throw CommandLineError("--window takes WIDTHxHEIGHT in pixels (90x160 to 8192x8192), not '" + v + "'");
    o.windowWidth = w;
    o.windowHeight = h;
}

std::string ParseDataDir(const std::string& v) {
    if (v.empty()) throw CommandLineError("--data-dir takes a folder, not an empty string");
    return v;
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    std::size_t i = 0;
    // The word counts only as the first argument; after a flag it is an unknown argument.
    if (!args.empty() && args[0] == "reminders") {
        o.command = Options::Command::Reminders;
        // A --data-dir in last place has no value to take, so it ends in the unknown-argument
        // error.
        for (i = 1; i < args.size(); ++i) {
            if (args[i] == "--deliver")
                o.deliver = true;
            else if (args[i] == "--data-dir" && i + 1 < args.size())
                o.dataDir = ParseDataDir(args[++i]);
            else
                throw CommandLineError("unknown argument to 'reminders': '" + args[i] + "'");
        }
        return o;
    }
    // Needed because a screenshotAt of 0 is both the default and a value that --at may give.
    bool atGiven = false;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so a branch calls it at most once and the loop's own step then
        // passes the value. The reference `a` stays on the flag, which keeps the error text right.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw CommandLineError(a + " needs a value");
            return args[++i];
        };
        // Help does not end the loop: a bad argument after it still throws.
        if (a == "--help" || a == "-h") o.command = Options::Command::Help;
        else if (a == "--headless") o.headless = true;
        else if (a == "--seconds") o.seconds = ParseSeconds(a, value());
        else if (a == "--data-dir") o.dataDir = ParseDataDir(value());
        else if (a == "--seed") o.seed = ParseSeed(value());
        else if (a == "--scene") o.scene = value();
        else if (a == "--script") o.script = value();
        else if (a == "--window") ParseWindow(value(), o);
        else if (a == "--screenshot") o.screenshot = value();
        else if (a == "--audio-file") {
            o.audioFile = value();
            if (o.audioFile->empty()) throw CommandLineError("--audio-file takes a file, not an empty string");
        }
        else if (a == "--record") o.record = value();
        else if (a == "--replay") o.replay = value();
        else if (a == "--final-dump") o.finalDump = value();
        else if (a == "--at") { o.screenshotAt = ParseSeconds(a, value()); atGiven = true; }
        else if (const GameOption* game = GameOptions::Find(a)) {
            // Engine flags are matched first, so a game option with the same flag is never
            // reached. A switch must not call value(), or it would swallow the next argument.
            const std::string v = game->takesValue ? value() : std::string();
            if (game->check) game->check(v);
            // Stored only once the check has let it through; an option given twice leaves two
            // entries, in order.
            o.gameOptions.emplace_back(a, v);
            // These requests add up: one option asking is enough, and a later one cannot take it
            // back.
            o.scratchProfile = o.scratchProfile || game->scratchProfile;
            o.scratchFromGivenSave = o.scratchFromGivenSave || game->scratchFromGivenSave;
            o.runUntilQuit = o.runUntilQuit || game->runsUntilQuit;
        }
        else throw CommandLineError("unknown argument '" + a + "' (see --help)");
    }
    // Comes before the checks below so that they judge the options as the replay leaves them.
    if (o.replay) InputRecording::TakeReplayOptions(o);
    if (atGiven && !o.screenshot) throw CommandLineError("--at goes with --screenshot FILE");
    if (o.script && !o.headless) throw CommandLineError("--script runs headless: add --headless");
    if (o.audioFile && !o.headless) throw CommandLineError("--audio-file records a headless run: add --headless");
    // Tests that the option was given, not its value, so "--seconds 0" needs --headless as well.
    if (o.seconds && !o.headless) throw CommandLineError("--seconds runs headless: add --headless");
    // A WAV file's sizes are 32-bit: a run known to be longer is refused before it starts (a script
    // that runs past it stops there with an error).
    constexpr double kLongestRecording = double(WAV_MAX_DATA_BYTES / (AudioFormat::CHANNELS * 2) / AudioFormat::SAMPLE_RATE);
    // One second of 16-bit stereo at 44.1 kHz takes 44100 * 2 * 2 = 176400 bytes, which is how the
    // byte limit becomes seconds. A length equal to the limit passes.
    if (o.audioFile && o.seconds && *o.seconds > kLongestRecording)
        throw CommandLineError(fmt::format("--seconds {} is longer than an --audio-file can hold (a WAV file holds at "
                                           "most {:.0f} seconds)",
                                           *o.seconds, kLongestRecording));
    return o;
}

// The engine's part is fixed text, so a flag added to the parser has to be added here by hand;
// game options list themselves.
std::string Usage() {
    std::string usage = "Usage:\n"
           "  cartguard [--window WxH] [--data-dir DIR] [--seed N] [--scene NAME] [game options below]\n"
           "  cartguard --headless [--seconds S] [--script FILE] [--screenshot FILE [--at S]] [--audio-file FILE]\n"
           "             [options above]\n"
           "  cartguard reminders [--deliver] [--data-dir DIR]\n"
           "\n"
           "  --headless         no window, fixed 1/60 s steps, as fast as the machine goes\n"
           "  --seconds S        how long a headless run lasts (default: the script's length, else 10 s)\n"
           "  --data-dir DIR     where the save and the reminders live (default $XDG_DATA_HOME/cartguard)\n"
           "  --seed N           seed the random generator: the same seed and script give the same match\n"
           "  --scene NAME       start in this scene instead of the boot scene\n"
           "  --script FILE      drive a headless run (see the README for the commands)\n"
           "  --window WxH       window size, or the screen size of a headless run (default 540x960)\n"
           "  --screenshot FILE  write a PNG of the screen at --at seconds (default 0: the first frame)\n"
           "  --audio-file FILE  write the run's sound (music and effects, mixed) as a 16-bit stereo 44.1 kHz WAV\n"
           "  --record FILE      write the run's seed, options, frames and input there at its end\n"
           "  --replay FILE      play a recording again (headless or in a window)\n"
           "  --final-dump FILE  write the scene's dump after the last frame\n"
           "  reminders          list the pending reminders; --deliver posts the due ones\n";
    // Pads the left column to 18 characters to line up with the text above: "--autoplay" has 10
    // and gets 8 spaces. Longer entries skip the resize, which would cut them short.
    for (const GameOption& game : GameOptions::All()) {
        std::string left = game.takesValue ? game.flag + " " + game.valueName : game.flag;
        if (left.size() < 18) left.resize(18, ' ');
        usage += "  " + left + " " + game.help + "\n";
    }
    return usage;
}

}  // namespace platform
