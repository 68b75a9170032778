#include "platform/app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace platform {
namespace {

struct Shape {
    ScriptCommand::Kind kind;
    int numbers;    // how many numeric arguments
    bool text;      // one text argument (the rest of the line)
    const char* usage;
};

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
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& source, const std::string& fileName) {
    std::vector<ScriptCommand> out;
    std::istringstream in(source);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        auto fail = [&](const std::string& message) {
            throw ScriptError(fileName + ":" + std::to_string(lineNo) + ": " + message);
        };
        const auto space = line.find_first_of(" \t");
        const std::string word = line.substr(0, space);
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
            if (static_cast<int>(cmd.numbers.size()) != shape.numbers)
                fail(std::string("expected ") + std::to_string(shape.numbers) + " number(s); usage: " + shape.usage);
        }
        using K = ScriptCommand::Kind;
        if ((cmd.kind == K::Wait || cmd.kind == K::DragWorld) && cmd.numbers.back() < 0) fail("a duration cannot be negative");
        if (cmd.kind == K::Frames && (cmd.numbers[0] < 0 || cmd.numbers[0] != std::floor(cmd.numbers[0])))
            fail("frames takes a whole number of frames");
        out.push_back(std::move(cmd));
    }
    return out;
}

std::vector<ScriptCommand> LoadScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ScriptError(path + ": cannot read the script");
    std::ostringstream text;
    text << file.rdbuf();
    return ParseScript(text.str(), path);
}

}  // namespace platform
