#pragma once
// The player's profile in the persistent store. Every operation reads or writes exactly one key,
// straight through (nothing is cached); an absent key reads as its default. Only coins, trophies
// and match money are clamped when written (a negative value is stored as 0); gems are stored
// unchanged, so callers check the balance before spending.
//
// Range checks where the save is read: the counts (trophies, coins, match money, victories,
// defeats) read as 0 when the file holds a negative value; the name reads as a valid name
// (PlayerName.h: cut to 16 characters, or DEFAULT_PROFILE_NAME when nothing usable is left).
// Additions saturate: a counter at INT32_MAX stays there instead of wrapping to a negative count.
#include <cstdint>
#include <string>
#include <string_view>

class ProfileDatabase {
public:
    ProfileDatabase() = delete;

    static constexpr std::string_view PROFILE_NAME_KEY = "profile-name";
    static constexpr std::string_view PROFILE_ICON_KEY = "profile-icon";
    static constexpr std::string_view TROPHIES_COUNT_KEY = "trophies-count";
    static constexpr std::string_view HIGHEST_TROPHIES_COUNT_KEY = "highest-trophies-count";
    static constexpr std::string_view VICTORIES_COUNT_KEY = "victories-count";
    static constexpr std::string_view DEFEATS_COUNT_KEY = "defeats-count";
    static constexpr std::string_view COIN_COUNT_KEY = "coin-count";
    static constexpr std::string_view GEM_COUNT_KEY = "gem-count";
    static constexpr std::string_view MONEY_IN_GAME_COUNT_KEY = "money-ingame-count";
    static constexpr std::string_view CURRENT_ARENA_KEY = "current-arena";
    static constexpr std::string_view ONBOARDING_STEP_KEY = "onboarding-step";
    static constexpr std::string_view UPGRADE_LEVEL_KEY = "upgrade-level";
    static constexpr std::string_view UNLOCK_POPUP_LEVEL_KEY = "unlock-popup-level";
    static constexpr std::string_view UPGRADE_ATTACK_DAMAGE_KEY = "upgrade-attack-damage";
    static constexpr std::string_view UPGRADE_ATTACK_SPEED_KEY = "upgrade-attack-speed";
    static constexpr std::string_view UPGRADE_HEALTH_KEY = "upgrade-health";

    static constexpr std::string_view DEFAULT_PROFILE_NAME = "Player";
    static constexpr std::int32_t DEFAULT_UPGRADE_LEVEL = 1;

    // Onboarding steps: 0 new player (first match straight from boot), 1 first tutorial part
    // done, 2 second part under way, -1 finished.
    static constexpr std::int32_t ONBOARDING_STEP_NEW = 0;
    static constexpr std::int32_t ONBOARDING_STEP_FIRST_DONE = 1;
    static constexpr std::int32_t ONBOARDING_STEP_SECOND = 2;
    static constexpr std::int32_t ONBOARDING_STEP_FINISHED = -1;

    static std::string GetProfileName();  // always a valid name (PlayerName.h)
    static void SetProfileName(const std::string& name);  // a valid name, stored as given

    static std::int32_t GetProfileIcon();
    static void SetProfileIcon(std::int32_t index);

    static std::int32_t GetTrophiesCount();  // never below 0
    static void SetTrophiesCount(std::int32_t newTrophiesCount);  // negative stored as 0

    // Not maintained by SetTrophiesCount: the win screen raises it when beaten.
    static std::int32_t GetHighestTrophiesCount();
    static void SetHighestTrophiesCount(std::int32_t newTrophiesCount);

    static std::int32_t GetVictoriesCount();  // never below 0
    static void AddVictory();                 // stays at INT32_MAX once there

    static std::int32_t GetDefeatsCount();  // never below 0
    static void AddDefeat();               // stays at INT32_MAX once there

    static std::int32_t GetCoinCount();  // never below 0
    static void SetCoinCount(std::int32_t coinCount);  // negative stored as 0
    // A payment: the balance plus `amount`, saturating at INT32_MAX instead of wrapping.
    static void AddCoins(std::int32_t amount);

    static std::int32_t GetGemCount();
    static void SetGemCount(std::int32_t gemCount);  // stored unchanged, negative included
    static void AddGems(std::int32_t amount);        // saturating, like AddCoins

    static std::int32_t GetMoneyInGameCount();
    static void SetMoneyInGameCount(std::int32_t moneyInGame);  // negative stored as 0
    // The match money plus `amount` (which may be negative), held within 0 and INT32_MAX.
    static void AddMoneyInGame(std::int32_t amount);

    static std::int32_t GetCurrentArena();
    static void SetCurrentArena(std::int32_t arenaIndex);

    static std::int32_t GetOnboardingStep();
    static void SetOnboardingStep(std::int32_t step);

    static std::int32_t GetUpgradeLevel();  // 1 when absent
    static void SetUpgradeLevel(std::int32_t level);

    static std::int32_t GetUnlockPopupLevel();
    static void SetUnlockPopupLevel(std::int32_t level);

    static std::int32_t GetUpgradeAttackDamage();
    static void SetUpgradeAttackDamage(std::int32_t damage);

    static std::int32_t GetUpgradeAttackSpeed();
    static void SetUpgradeAttackSpeed(std::int32_t attackSpeed);

    static std::int32_t GetUpgradeHealth();
    static void SetUpgradeHealth(std::int32_t health);
};
