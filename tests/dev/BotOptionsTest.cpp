// The built-in player's balance options: --profile sets a scratch profile's keys (a deck card
// plays as the deck), --bot-first forces the first pick, --bot-policy informed plays by the
// values given; every malformed value is refused with exit code 2.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "dev/BotSettings.h"
#include "dev/Loadout.h"
#include "dev/ProfileSpec.h"
#include "support/GameBinary.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunGame;
using testing_support::Slurp;

// Starts the game binary headless with the given options and returns the JSON it printed, while
// two of the tests below need only its exit code or call the parsers directly. Parsing is told not
// to throw, so unreadable output comes back as a discarded value; callers must check is_object
// before indexing. The output file is named after the process alone, so calls must follow one
// another, and each removes its file.
nlohmann::json Play(const std::string& args) {
    const fs::path out = fs::temp_directory_path() / ("cartguard-bot-options-" + std::to_string(::getpid()) + ".txt");
    EXPECT_EQ(RunGame("--headless --autoplay " + args, out.string()), 0) << args;
    const auto line = nlohmann::json::parse(Slurp(out), nullptr, false);
    fs::remove(out);
    return line;
}

TEST(BotOptions, TheProfileTheFirstPickAndThePolicyPlayAsAsked) {
    // Card 4 is the viking, given here together with a level for that card; it has to be the first
    // hero in the result.
    const auto viking = Play("--seed 2 --level 1 --profile deck-hero=4,hero-level-4=3");
    ASSERT_TRUE(viking.is_object());
    EXPECT_EQ(viking["heroes"][0]["hero"], "viking");

    for (const char* ability : {"frost", "knockback", "explosive"}) {
        const auto forced = Play(std::string("--seed 5 --level 1 --bot-first ") + ability);
        ASSERT_TRUE(forced.is_object()) << ability;
        // Guards the index below, because reading element 0 of an empty const array is undefined.
        ASSERT_FALSE(forced["picks"].empty());
        EXPECT_EQ(forced["picks"][0], ability);
    }

    // The informed player chooses by the values: the same seed plays another match.
    const auto greedy = Play("--seed 6 --level 1");
    // The values pull towards explosive, piercing and fire and away from frost and knockback. Seed
    // and level match the run above, so only the policy can account for different picks.
    const auto informed = Play("--seed 6 --level 1 --bot-policy informed --bot-values "
                               "explosive=0.9,piercing=0.9,fire=0.8,frost=0.1,knockback=0.1,viking=1,soldier=0.7");
    ASSERT_TRUE(greedy.is_object());
    ASSERT_TRUE(informed.is_object());
    EXPECT_NE(greedy["picks"], informed["picks"]);
    for (const auto* line : {&greedy, &informed})
        EXPECT_EQ((*line)["kills"].get<int>() == (*line)["monsters"].get<int>(), (*line)["result"] == "win");
}

TEST(BotOptions, MalformedValuesAreRefused) {
    // Among these are names that don't exist, keys given twice, keys without a value, a list with
    // nothing but a comma, and 1.5 as a value, which is above the top of the range.
    for (const char* args : {"--profile deck-hero=5", "--profile hero-level-0=0", "--profile coins=3",
                             "--profile upgrade-level=1,upgrade-level=2", "--profile deck-hero", "--profile ,",
                             "--bot-first lightning", "--bot-policy clever", "--bot-values fire=1.5",
                             "--bot-values dragon=0.5", "--bot-values fire=0.5,fire=0.6", "--bot-values fire"})
        EXPECT_EQ(RunGame(std::string("--headless --autoplay ") + args), 2) << args;
}

// Parsing and formatting undo each other, and the entries stay in the order typed, not sorted by
// key. An empty spec is valid and gives no entries.
TEST(BotOptions, ParsedSpecsKeepTheirOrderAndReadBack) {
    const auto entries = ProfileSpec::Parse("upgrade-level=7,deck-hero=1,hero-level-1=4");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(ProfileSpec::Format(entries), "upgrade-level=7,deck-hero=1,hero-level-1=4");
    EXPECT_TRUE(ProfileSpec::Parse("").empty());
    const auto values = BotSettings::ParseValues("explosive=0.86,soldier=0.68");
    EXPECT_FLOAT_EQ(values.at("explosive"), 0.86f);
    BotSettings settings;
    settings.values = values;
    // Frost is not among the parsed values, so it gets the fallback instead of failing.
    EXPECT_FLOAT_EQ(settings.ValueOf("frost"), BotSettings::UNKNOWN_VALUE);
    // The lower end of the range: a negative value throws when the parser is called directly.
    EXPECT_THROW(BotSettings::ParseValues("soldier=-0.1"), LoadoutError);
}

}  // namespace
