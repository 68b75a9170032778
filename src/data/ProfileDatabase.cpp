/*
 * Implements each profile accessor as a direct call on the store that is current at that moment,
 * with no state of its own. Getters take one of two routes: counts that must not be negative go
 * through ReadCount, while other numbers go through ReadInt and come back exactly as stored. The
 * add methods are built from the matching getter and a saturating sum, so a damaged count is
 * already brought to 0 before anything is added to it.
 */
#include "data/ProfileDatabase.h"

#include <algorithm>
#include <cassert>

#include "data/PlayerName.h"
#include "data/RangeWarning.h"
#include "data/Saturating.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Looked up again on each call, not kept in a static, so a change of the current store takes
// effect with the next read or write.
platform::KeyValueStore& Store() {
    return platform::KeyValueStore::Current();
}

// The default stands in for an absent key only; a stored value is passed on without a range check.
std::int32_t ReadInt(std::string_view key, std::int32_t defaultValue = 0) {
    return Store().GetInt(key, defaultValue);
}

void WriteInt(std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
}

// A count never reads below zero, whatever the file holds; a damaged count is reported once.
std::int32_t ReadCount(std::string_view key) {
    // An absent key gives 0 and passes silently. A stored -5 is reported and read as 0, but stays
    // in the store until the next write to that key.
    const std::int32_t stored = ReadInt(key);
    if (stored >= 0) return stored;
    WarnOutOfRangeOnce(key, stored, 0);
    return 0;
}

}  // namespace

std::string ProfileDatabase::GetProfileName() { return player_name::Read(PROFILE_NAME_KEY, DEFAULT_PROFILE_NAME); }

void ProfileDatabase::SetProfileName(const std::string& name) {
    // A precondition for callers, checked only in builds with assertions enabled; they must run
    // IsValid on typed text before coming here.
    assert(player_name::IsValid(name) && "a name is checked before it is stored");
    Store().SetString(PROFILE_NAME_KEY, name);
}

std::int32_t ProfileDatabase::GetProfileIcon() { return ReadInt(PROFILE_ICON_KEY); }
void ProfileDatabase::SetProfileIcon(std::int32_t index) { WriteInt(PROFILE_ICON_KEY, index); }

std::int32_t ProfileDatabase::GetTrophiesCount() { return ReadCount(TROPHIES_COUNT_KEY); }
void ProfileDatabase::SetTrophiesCount(std::int32_t newTrophiesCount) {
    WriteInt(TROPHIES_COUNT_KEY, NonNegative(newTrophiesCount));
}

// Read unchecked, unlike the current trophies: a negative value in the store is returned as it is.
std::int32_t ProfileDatabase::GetHighestTrophiesCount() { return ReadInt(HIGHEST_TROPHIES_COUNT_KEY); }
void ProfileDatabase::SetHighestTrophiesCount(std::int32_t newTrophiesCount) {
    WriteInt(HIGHEST_TROPHIES_COUNT_KEY, newTrophiesCount);
}

std::int32_t ProfileDatabase::GetVictoriesCount() { return ReadCount(VICTORIES_COUNT_KEY); }
// Counts on from the corrected value: a stored -5 reads as 0, so the next victory writes 1.
void ProfileDatabase::AddVictory() { WriteInt(VICTORIES_COUNT_KEY, SaturatingAdd(GetVictoriesCount(), 1)); }

std::int32_t ProfileDatabase::GetDefeatsCount() { return ReadCount(DEFEATS_COUNT_KEY); }
void ProfileDatabase::AddDefeat() { WriteInt(DEFEATS_COUNT_KEY, SaturatingAdd(GetDefeatsCount(), 1)); }

std::int32_t ProfileDatabase::GetCoinCount() { return ReadCount(COIN_COUNT_KEY); }
void ProfileDatabase::SetCoinCount(std::int32_t coinCount) { WriteInt(COIN_COUNT_KEY, NonNegative(coinCount)); }
// A negative amount cannot take the balance below zero: 30 coins plus -50 gives -20, which
// SetCoinCount stores as 0.
void ProfileDatabase::AddCoins(std::int32_t amount) { SetCoinCount(SaturatingAdd(GetCoinCount(), amount)); }

std::int32_t ProfileDatabase::GetGemCount() { return ReadInt(GEM_COUNT_KEY); }
void ProfileDatabase::SetGemCount(std::int32_t gemCount) { WriteInt(GEM_COUNT_KEY, gemCount); }
// Here 30 gems plus -50 is stored as -20 and read back as -20, because neither the getter nor the
// setter clamps.
void ProfileDatabase::AddGems(std::int32_t amount) { SetGemCount(SaturatingAdd(GetGemCount(), amount)); }

std::int32_t ProfileDatabase::GetMoneyInGameCount() { return ReadCount(MONEY_IN_GAME_COUNT_KEY); }
void ProfileDatabase::SetMoneyInGameCount(std::int32_t moneyInGame) {
    WriteInt(MONEY_IN_GAME_COUNT_KEY, NonNegative(moneyInGame));
}
void ProfileDatabase::AddMoneyInGame(std::int32_t amount) {
    SetMoneyInGameCount(SaturatingAdd(GetMoneyInGameCount(), amount));
}

std::int32_t ProfileDatabase::GetCurrentArena() { return ReadInt(CURRENT_ARENA_KEY); }
void ProfileDatabase::SetCurrentArena(std::int32_t arenaIndex) { WriteInt(CURRENT_ARENA_KEY, arenaIndex); }

std::int32_t ProfileDatabase::GetOnboardingStep() { return ReadInt(ONBOARDING_STEP_KEY); }
void ProfileDatabase::SetOnboardingStep(std::int32_t step) { WriteInt(ONBOARDING_STEP_KEY, step); }

// Deleting the key therefore puts the player back at level 1, which the scripted defeat in
// Settlement.cpp relies on.
std::int32_t ProfileDatabase::GetUpgradeLevel() { return ReadInt(UPGRADE_LEVEL_KEY, DEFAULT_UPGRADE_LEVEL); }
void ProfileDatabase::SetUpgradeLevel(std::int32_t level) { WriteInt(UPGRADE_LEVEL_KEY, level); }

std::int32_t ProfileDatabase::GetUnlockPopupLevel() { return ReadInt(UNLOCK_POPUP_LEVEL_KEY); }
void ProfileDatabase::SetUnlockPopupLevel(std::int32_t level) { WriteInt(UNLOCK_POPUP_LEVEL_KEY, level); }

std::int32_t ProfileDatabase::GetUpgradeAttackDamage() { return ReadInt(UPGRADE_ATTACK_DAMAGE_KEY); }
void ProfileDatabase::SetUpgradeAttackDamage(std::int32_t damage) { WriteInt(UPGRADE_ATTACK_DAMAGE_KEY, damage); }

std::int32_t ProfileDatabase::GetUpgradeAttackSpeed() { return ReadInt(UPGRADE_ATTACK_SPEED_KEY); }
void ProfileDatabase::SetUpgradeAttackSpeed(std::int32_t attackSpeed) {
    WriteInt(UPGRADE_ATTACK_SPEED_KEY, attackSpeed);
}

std::int32_t ProfileDatabase::GetUpgradeHealth() { return ReadInt(UPGRADE_HEALTH_KEY); }
void ProfileDatabase::SetUpgradeHealth(std::int32_t health) { WriteInt(UPGRADE_HEALTH_KEY, health); }
