/*
 * Turns the text of the command-line option into integer save keys and writes them to the current
 * key-value store. Parse checks every entry against a table of known keys and ranges, and both the
 * option's validator and ApplyFromCommandLine go through it, so the rules live in one place.
 * Format does the reverse and yields text that Parse accepts, provided the entries obey those
 * rules. RegisterOption has to run before the command line is read, and ApplyFromCommandLine after
 * it.
 */
#include "dev/ProfileSpec.h"

#include <charconv>
#include <limits>

#include "data/HeroDatabase.h"
#include "data/HeroHelpers.h"
#include "data/ProfileDatabase.h"
#include "dev/Loadout.h"
#include "menus/UpgradeMenuController.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameOptions.h"
#include "platform/store/KeyValueStore.h"

namespace {

// One accepted key with its lowest and highest value, both inclusive.
struct KeyRange {
    std::string key;
    std::int32_t min, max;
};

std::vector<KeyRange> Keys() {
    constexpr std::int32_t kCount = std::numeric_limits<std::int32_t>::max();
    std::vector<KeyRange> keys{
        {std::string(ProfileDatabase::UPGRADE_LEVEL_KEY), 1, UpgradeMenuController::ITEM_COUNT + 1},
        {std::string(ProfileDatabase::UPGRADE_ATTACK_DAMAGE_KEY), 0, UpgradeMenuController::TRACK_REPEATS},
        {std::string(ProfileDatabase::UPGRADE_ATTACK_SPEED_KEY), 0, UpgradeMenuController::TRACK_REPEATS},
        {std::string(ProfileDatabase::UPGRADE_HEALTH_KEY), 0, UpgradeMenuController::TRACK_REPEATS},
        {HeroDatabase::DECK_HERO_KEY, 0, HeroHelpers::GetCardTypeCount() - 1},
        {std::string(ProfileDatabase::TROPHIES_COUNT_KEY), 0, kCount},
        {std::string(ProfileDatabase::COIN_COUNT_KEY), 0, kCount},
        {std::string(ProfileDatabase::GEM_COUNT_KEY), 0, kCount},
    };
    // Each card type has a level key of its own, so the table grows with the hero list.
    for (int i = 0; i < HeroHelpers::GetCardTypeCount(); ++i)
        keys.push_back({HeroDatabase::CardLevelKey(HeroHelpers::GetHeroTypeByIndex(i)), HeroDatabase::MIN_CARD_LEVEL,
                        HeroDatabase::MAX_CARD_LEVEL});
    return keys;
}

}  // namespace

ProfileSpec::Entries ProfileSpec::Parse(const std::string& text) {
    Entries entries;
    // Empty text means no entries. Without this return the loop would see one empty entry and
    // refuse it.
    if (text.empty()) return entries;
    const auto keys = Keys();
    std::size_t start = 0;
    // The test is <= so that a trailing comma still yields a last, empty entry, which is refused
    // for lacking '='. After the final entry start is size + 1, which ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string entry = text.substr(start, end - start);
        start = end + 1;
        const auto eq = entry.find('=');
        if (eq == std::string::npos) throw LoadoutError("'" + entry + "' is not KEY=NUMBER");
        const std::string key = entry.substr(0, eq);
        const KeyRange* range = nullptr;
        for (const KeyRange& k : keys)
            if (k.key == key) range = &k;
        if (!range) throw LoadoutError("unknown key '" + key + "'");
        std::int32_t value = 0;
        const char* last = entry.data() + entry.size();
        // Overflow and an empty number set ec, while trailing characters as in "7x" leave p short
        // of last. Both are refused along with values out of range.
        auto [p, ec] = std::from_chars(entry.data() + eq + 1, last, value);
        if (ec != std::errc() || p != last || value < range->min || value > range->max)
            throw LoadoutError(key + " takes a whole number from " + std::to_string(range->min) + " to " +
                               std::to_string(range->max) + ", not '" + entry.substr(eq + 1) + "'");
        for (const auto& [seen, v] : entries)
            if (seen == key) throw LoadoutError("'" + key + "' is given twice");
        entries.emplace_back(key, value);
    }
    return entries;
}

std::string ProfileSpec::Format(const Entries& entries) {
    std::string text;
    for (const auto& [key, value] : entries) text += (text.empty() ? "" : ",") + key + "=" + std::to_string(value);
    return text;
}

void ProfileSpec::RegisterOption() {
    platform::GameOption option{FLAG, "KEY=N,...", "a scratch profile with these save keys (see the README)",
                                [](const std::string& value) {
                                    try {
                                        // The result is dropped: this call only checks the text,
                                        // so that a fault surfaces as a command-line error.
                                        Parse(value);
                                    } catch (const LoadoutError& e) {
                                        throw platform::CommandLineError(std::string(FLAG) + ": " + e.what());
                                    }
                                }};
    option.scratchProfile = true;
    platform::GameOptions::Register(std::move(option));
}

void ProfileSpec::ApplyFromCommandLine() {
    const auto given = platform::GameOptions::Value(FLAG);
    if (!given) return;
    platform::KeyValueStore::Transaction all;
    // Parse finishes before the first SetInt, so a fault leaves no key written. The transaction
    // lives until the function returns and spans all the writes.
    for (const auto& [key, value] : Parse(*given)) platform::KeyValueStore::Current().SetInt(key, value);
}
