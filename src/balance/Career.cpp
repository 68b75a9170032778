/*
 * Plays one simulated player's matches in sequence against a save of its own. Each turn of the
 * loop reads the level and progress from the current store, plays a match with them, settles the
 * result back into the store and spends the income, so the next turn starts from what this one
 * left. The order matters: the row takes stage and card level before the match, and the balances
 * after the spending.
 */
#include "balance/Career.h"

#include <cstdlib>
#include <filesystem>

#include "balance/CareerSpending.h"
#include "balance/MatchRunner.h"
#include "balance/PlayerModels.h"
#include "data/HeroDatabase.h"
#include "data/HeroHelpers.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "data/Settlement.h"
#include "dev/ProfileSpec.h"
#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

namespace Career {
namespace {

// The save's progress that a match plays with: what the battle reads. (Not the trophies: the
// leaderboard greeting they bring to the main menu is no part of a match.)
ProfileSpec::Entries Progress() {
    const HeroType deck = HeroDatabase::GetDeckCard();
    return {
        {std::string(ProfileDatabase::UPGRADE_LEVEL_KEY), ProfileDatabase::GetUpgradeLevel()},
        {std::string(ProfileDatabase::UPGRADE_ATTACK_DAMAGE_KEY), ProfileDatabase::GetUpgradeAttackDamage()},
        {std::string(ProfileDatabase::UPGRADE_ATTACK_SPEED_KEY), ProfileDatabase::GetUpgradeAttackSpeed()},
        {std::string(ProfileDatabase::UPGRADE_HEALTH_KEY), ProfileDatabase::GetUpgradeHealth()},
        {HeroDatabase::DECK_HERO_KEY, HeroHelpers::GetIndexByHeroType(deck)},
        {HeroDatabase::CardLevelKey(deck), HeroDatabase::GetCardLevel(deck)},
    };
}

}  // namespace

// Career 3, match 7 gives 300008. The seeds of two careers do not meet while a career has at most
// 100000 matches, the most that --career-budget accepts. The cast comes before the product, which
// can pass 32 bits.
std::uint64_t Seed(int career, int match) { return std::uint64_t(career) * 100000 + std::uint64_t(match) + 1; }

int Run(const CareerOptions& o, std::ostream& out) {
    std::string dir = (std::filesystem::temp_directory_path() / "cartguard-career-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in dir, which the later lines use.
    if (!::mkdtemp(dir.data())) {
        platform::Debug::LogError("Cannot make a folder for the career's save in " + dir);
        return 1;
    }
    platform::KeyValueStore::SetCurrent(platform::OpenSqliteStore(std::filesystem::path(dir) / "save.db"));
    ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FINISHED);
    int attempt = 0, lastLevel = 0;
    bool soldierTaken = false;
    for (int match = 0; match < o.budget; ++match) {
        const std::int32_t level = LevelDatabase::GetCurrentLevel();
        if (level > o.cap) break;
        // Done once, and before the row is filled in, so the match on level 3 is already played
        // with the soldier.
        if (level >= SOLDIER_LEVEL && !soldierTaken) {
            HeroDatabase::SetDeckCard(HeroType::SOLDIER);
            soldierTaken = true;
        }
        // A level lost twice and then won gives attempts 1, 2 and 3; the next level starts at 1
        // again.
        attempt = level == lastLevel ? attempt + 1 : 1;
        lastLevel = level;

        MatchRow row;
        row.sub = match;
        row.experiment = "career";
        row.model = "career";
        row.policy = o.policy;
        row.career = o.career;
        row.attempt = attempt;
        row.level = level;
        row.seed = Seed(o.career, match);
        row.stage = ProfileDatabase::GetUpgradeLevel();
        row.cardLevel = HeroDatabase::GetCardLevel(HeroDatabase::GetDeckCard());
        row.deck = HeroHelpers::GetHeroData(HeroDatabase::GetDeckCard(), 1).GetHeroName();
        std::vector<std::string> extra{"--profile", ProfileSpec::Format(Progress())};
        const auto policy = PlayerModels::PolicyArguments(o.policy, o.values);
        extra.insert(extra.end(), policy.begin(), policy.end());
        MatchRunner::Play(row, MatchRunner::MatchArguments(row, extra), o.timeout);
        const bool played = row.result == "win" || row.result == "lose";
        if (played) {
            // The last number is the waves reached less one, and not below zero: 5 reached gives
            // 4, and 0 stays 0.
            const MatchOutcome outcome{row.result == "win", row.waves, std::max(0, row.wavesReached - 1)};
            platform::KeyValueStore::Current().Apply(SettlementRules::Settle(ProfileSnapshot::Read(), outcome).changes);
            CareerSpending::SpendAll();
        }
        row.coinBalance = ProfileDatabase::GetCoinCount();
        row.gemBalance = ProfileDatabase::GetGemCount();
        // endl flushes, so a reader of the stream gets each row as its match ends, not when the
        // career does.
        out << nlohmann::json(row).dump() << std::endl;
        if (!played) break;  // a worker that failed leaves nothing to go on from
    }
    // The current store is moved off save.db before the folder that holds it is deleted.
    platform::KeyValueStore::SetCurrent(platform::MakeMemoryStore());
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return 0;
}

}  // namespace Career
