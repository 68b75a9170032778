/*
 * Turns the texts of three command-line options into the settings that steer the automatic player.
 * The same parsers serve twice: registered as checks, where their LoadoutError is turned into a
 * command-line error and the result is dropped, and again in FromCommandLine, which parses the
 * stored texts and keeps the results. An option that was not given leaves its field at the default
 * from the struct.
 */
#include "dev/BotSettings.h"

#include <charconv>
#include <cmath>

#include "dev/Loadout.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameOptions.h"

namespace {

// A parse error of a developer option becomes the command line's refusal (exit code 2).
template <class Parse>
std::function<void(const std::string&)> Checked(const char* flag, Parse parse) {
    // The lambda outlives this call, so it captures by copy. For the flag that copies only the
    // pointer, so it must point to text that lives on, as the string constants do.
    return [flag, parse](const std::string& value) {
        try {
            parse(value);
        } catch (const LoadoutError& e) {
            throw platform::CommandLineError(std::string(flag) + ": " + e.what());
        }
    };
}

}  // namespace

float BotSettings::ValueOf(const std::string& name) const {
    const auto it = values.find(name);
    return it == values.end() ? UNKNOWN_VALUE : it->second;
}

BotPolicy BotSettings::ParsePolicy(const std::string& text) {
    if (text == "greedy") return BotPolicy::GREEDY;
    if (text == "informed") return BotPolicy::INFORMED;
    throw LoadoutError("unknown policy '" + text + "' (greedy or informed)");
}

std::map<std::string, float> BotSettings::ParseValues(const std::string& text) {
    std::map<std::string, float> values;
    std::size_t start = 0;
    // Empty text gives an empty map. Because start may equal the size, a trailing comma yields one
    // more, empty entry, which is refused for lacking '='. For "fire=0.7" (8 characters) start
    // becomes 9 and the loop ends.
    while (start <= text.size() && !text.empty()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string entry = text.substr(start, end - start);
        const auto eq = entry.find('=');
        if (eq == std::string::npos) throw LoadoutError("'" + entry + "' is not NAME=VALUE");
        const std::string name = entry.substr(0, eq);
        try {
            Loadout::ParseAbility(name);
        } catch (const LoadoutError&) {
            Loadout::ParseHero(name);  // neither an ability nor a hero: its error names the heroes
        }
        float value = -1.f;
        const char* first = entry.data() + eq + 1;
        const char* last = entry.data() + entry.size();
        auto [p, ec] = std::from_chars(first, last, value);
        // Comparing p with last refuses trailing text such as "0.5x". The isfinite test is needed
        // for "nan", which from_chars accepts and which would pass both range comparisons.
        if (ec != std::errc() || p != last || !std::isfinite(value) || value < 0.f || value > 1.f)
            throw LoadoutError("the value of '" + name + "' must be a number from 0 to 1");
        // emplace does not overwrite an existing key, so a repeated name shows up as a failed
        // insertion.
        if (!values.emplace(name, value).second) throw LoadoutError("'" + name + "' is given twice");
        start = end + 1;
    }
    return values;
}

void BotSettings::RegisterOptions() {
    platform::GameOptions::Register({POLICY_FLAG, "NAME", "with --autoplay: greedy or informed (see the README)",
                                     Checked(POLICY_FLAG, ParsePolicy)});
    platform::GameOptions::Register({VALUES_FLAG, "NAME=V,...", "with --autoplay: measured strengths for informed",
                                     Checked(VALUES_FLAG, ParseValues)});
    platform::GameOptions::Register({FIRST_FLAG, "ABILITY", "with --autoplay: the first card taken",
                                     Checked(FIRST_FLAG, Loadout::ParseAbility)});
}

BotSettings BotSettings::FromCommandLine() {
    BotSettings s;
    if (const auto v = platform::GameOptions::Value(POLICY_FLAG)) s.policy = ParsePolicy(*v);
    if (const auto v = platform::GameOptions::Value(VALUES_FLAG)) s.values = ParseValues(*v);
    if (const auto v = platform::GameOptions::Value(FIRST_FLAG)) s.firstPick = Loadout::ParseAbility(*v);
    return s;
}
