/*
 * Turns the text of an automation script into a list of checked commands. LoadScript reads the
 * file and passes its contents to ParseScript, which cleans each line, looks its first word up in
 * one table of shapes, collects the arguments that shape asks for and then applies the limits. The
 * first bad line ends the parse with an exception, so a caller gets either the whole script or
 * nothing.
 */
#include "platform/app/Script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <string_view>

#include "platform/services/SmallFile.h"

namespace platform {
namespace {

// A command takes either text or numbers: when `text` is true, `numbers` is not looked at.
struct Shape {
    ScriptCommand::Kind kind;
    int numbers;    // how many numeric arguments
    bool text;      // one text argument (the rest of the line)
    const char* usage;
};

// The map is built once and lives as long as the program, so ParseScript can hold a reference to
// an entry. A new command needs a row here, and a limit check in ParseScript if its numbers have
// bounds.
const std::map<std::string, Shape>& Shapes() {
    using K = ScriptCommand::Kind;
    static const std::map<std::string, Shape> shapes = {
        {"wait", {K::Wait, 1, false, "wait SECONDS"}},
        {"frames", {K::Frames, 1, false, "frames N"}},
        {"key", {K::Key, 0, true, "key NAME"}},
        {"tap-world", {K::TapWorld, 2, false, "tap-world X Z"}},
        {"drag-world", {K::DragWorld, 5, false, "drag-world X1 Z1 X2 Z2 SECONDS"}},
        {"tap-screen", {K::TapScreen, 2, false, "tap-screen X Y"}},
        {"click", {K::Click, 0, true, "click PATH"}},
        {"dump", {K::Dump, 0, true, "dump FILE"}},
        {"store", {K::Store, 0, true, "store FILE"}},
        {"screenshot", {K::Screenshot, 0, true, "screenshot FILE"}},
    };
    return shapes;
}

std::optional<double> ParseNumber(const std::string& word) {
    double v = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    // The end test refuses "3s", which would otherwise read as 3. from_chars also accepts "inf"
    // and "nan", hence isfinite.
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Limits that keep every count inside the runner's integers: a day of game time at most.
constexpr double kMaxSeconds = 86400;
// 86400 * 60 = 5184000, the figure repeated in the error message for `frames`.
constexpr double kMaxFrames = kMaxSeconds * 60;
constexpr double kMaxCoordinate = 1e6;

// '\r' counts as blank because getline leaves it at the end of each line of a CRLF file. A line of
// blanks gives an empty string.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& source, const std::string& fileName) {
    std::vector<ScriptCommand> out;
    // Editors on some systems start UTF-8 files with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(source.starts_with(kByteOrderMark) ? source.substr(kByteOrderMark.size()) : source);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // A '#' anywhere cuts the line, so a path or file name cannot contain one. Without a '#',
        // find gives npos and substr keeps the whole line.
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        // Always throws, and the code below depends on it: `it` and `v` are used right after their
        // checks with no other way out.
        auto fail = [&](const std::string& message) {
            throw ScriptError(fileName + ":" + std::to_string(lineNo) + ": " + message);
        };
        const auto space = line.find_first_of(" \t");
        const std::string word = line.substr(0, space);
        // Only the ends are trimmed, so a text argument keeps its inner spaces: "click Menu/Play
        // Button" gives "Menu/Play Button".
        const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
        auto it = Shapes().find(word);
        if (it == Shapes().end()) fail("unknown command '" + word + "'");
        const Shape& shape = it->second;
        ScriptCommand cmd{shape.kind, lineNo, {}, {}};
        if (shape.text) {
            if (rest.empty()) fail(std::string("missing argument; usage: ") + shape.usage);
            cmd.text = rest;
        } else {
            std::istringstream args(rest);
            std::string a;
            while (args >> a) {
                auto v = ParseNumber(a);
                if (!v) fail("'" + a + "' is not a number; usage: " + shape.usage);
                cmd.numbers.push_back(*v);
            }
            // From here on the count is exact, so the checks below can use back() and fixed
            // indexes.
            if (static_cast<int>(cmd.numbers.size()) != shape.numbers)
                fail(std::string("expected ") + std::to_string(shape.numbers) + " number(s); usage: " + shape.usage);
        }
        using K = ScriptCommand::Kind;
        if (cmd.kind == K::Wait || cmd.kind == K::DragWorld) {
            // The duration is the last number of both commands: the only one of `wait`, the fifth
            // of `drag-world`.
            if (cmd.numbers.back() < 0) fail("a duration cannot be negative");
            if (cmd.numbers.back() > kMaxSeconds) fail("a duration is at most 86400 seconds");
        }
        if (cmd.kind == K::Frames) {
            if (cmd.numbers[0] < 0 || cmd.numbers[0] != std::floor(cmd.numbers[0])) fail("frames takes a whole number of frames");
            if (cmd.numbers[0] > kMaxFrames) fail("frames takes at most 5184000 frames");
        }
        if (cmd.kind == K::TapWorld || cmd.kind == K::TapScreen || cmd.kind == K::DragWorld) {
            // A drag has five numbers, but the last is its duration and has its own limit above.
            const std::size_t coordinates = cmd.kind == K::DragWorld ? 4 : 2;
            for (std::size_t i = 0; i < coordinates; ++i)
                if (std::fabs(cmd.numbers[i]) > kMaxCoordinate) fail("a coordinate is at most 1000000 from 0");
        }
        out.push_back(std::move(cmd));
    }
    return out;
}

// Read as the game's other small files are (SmallFile.h): a FIFO or a device named as the script
// is refused instead of hanging or reading forever, and at most a script's size is read.
std::vector<ScriptCommand> LoadScript(const std::string& path) {
    using Outcome = SmallFileRead::Outcome;
    const SmallFileRead read = ReadSmallFile(path, kMaxScriptBytes);
    switch (read.outcome) {
        case Outcome::Read: break;
        case Outcome::NotRegular: throw ScriptError(path + ": not a regular file");
        case Outcome::TooLarge: throw ScriptError(path + ": a script is at most 1 MiB");
        case Outcome::Absent:
            // The reason can be empty for an absent file; the system's text for a missing file
            // then takes its place.
            throw ScriptError(path + ": cannot read the script: " + (read.reason.empty() ? std::strerror(ENOENT) : read.reason));
        case Outcome::Unreadable: throw ScriptError(path + ": cannot read the script: " + read.reason);
    }
    return ParseScript(read.contents, path);
}

}  // namespace platform
