/*
 * Declares the developer options, answers which of them were given, and brings the profile into
 * the state they ask for. The answers are read from the stored option values on each call, with
 * nothing cached here. PrepareProfile combines them, and it leaves the profile alone when none of
 * the options that concern it is present.
 */
#include "dev/DeveloperStart.h"

#include <charconv>
#include <string>

#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "dev/BotSettings.h"
#include "dev/ProfileSpec.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameOptions.h"
#include "platform/services/Application.h"

namespace {

// Used both as the option's check and by Level(), so the two agree on the range: "1000000" passes,
// while "0", "1000001" and "5x" are refused.
std::int32_t ParseLevel(const std::string& text) {
    std::int32_t level = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (ec != std::errc() || p != text.data() + text.size() || level < 1 || level > DeveloperStart::MAX_LEVEL)
        throw platform::CommandLineError(std::string(DeveloperStart::LEVEL_FLAG) + " takes a level from 1 to " +
                                         std::to_string(DeveloperStart::MAX_LEVEL) + ", not '" + text + "'");
    return level;
}

}  // namespace

void DeveloperStart::RegisterOptions() {
    // The fields are set before the option is moved into Register; the local must not be used
    // after that.
    platform::GameOption autoplay{AUTOPLAY_FLAG, "", "a built-in player plays one match (see the README)", {}};
    autoplay.takesValue = false;
    autoplay.scratchProfile = true;
    autoplay.scratchFromGivenSave = true;
    autoplay.runsUntilQuit = true;
    platform::GameOptions::Register(std::move(autoplay));

    platform::GameOption testKeys{TEST_KEYS_FLAG, "", "in a window, `w` wins and `l` loses a running match", {}};
    testKeys.takesValue = false;
    platform::GameOptions::Register(std::move(testKeys));

    platform::GameOption level{LEVEL_FLAG, "L", "play level L on a scratch profile", [](const std::string& v) { ParseLevel(v); }};
    level.scratchProfile = true;
    platform::GameOptions::Register(std::move(level));
    ProfileSpec::RegisterOption();
    BotSettings::RegisterOptions();
}

bool DeveloperStart::Autoplay() { return platform::GameOptions::Value(AUTOPLAY_FLAG).has_value(); }

bool DeveloperStart::TestKeys() {
    return platform::Application::isHeadless() || platform::GameOptions::Value(TEST_KEYS_FLAG).has_value();
}

std::optional<std::int32_t> DeveloperStart::Level() {
    const auto value = platform::GameOptions::Value(LEVEL_FLAG);
    if (!value) return std::nullopt;
    return ParseLevel(*value);
}

void DeveloperStart::PrepareProfile() {
    const auto level = Level();
    const bool profile = platform::GameOptions::Value(ProfileSpec::FLAG).has_value();
    // --test-keys is not among the conditions, so given alone it leaves the saved onboarding step
    // and level as they are.
    if (!level && !Autoplay() && !profile) return;
    // The profile spec goes first, so --level and the finished onboarding step have the last word
    // over anything it sets for the same values.
    ProfileSpec::ApplyFromCommandLine();
    if (level) LevelDatabase::SetCurrentLevel(*level);
    ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FINISHED);
}
