// The profile and settings fronts: each operation on its own key of the store, the defaults of a
// fresh installation, and the three clamps.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/ProfileDatabase.h"
#include "data/SettingsDatabase.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Checks the static getters and setters of ProfileDatabase and SettingsDatabase against an
// in-memory store, which SetUp makes current before each test so that no test sees another's
// values. Two tables tie each key string to the functions expected to use it, and most tests loop
// over a table, calling one side (front or store) and checking the other. Going round the front in
// this way shows a wrong key, which a setter and getter sharing the same mistake would hide.
class ProfileStoreTest : public ::testing::Test {
protected:
    void SetUp() override { platform::KeyValueStore::SetCurrent(platform::MakeMemoryStore()); }

    static platform::KeyValueStore& Store() { return platform::KeyValueStore::Current(); }
};

// One integer key with the functions that belong to it. The key is also streamed into the failure
// messages, since a check inside a loop would otherwise not say which row failed.
struct IntKey {
    const char* key;
    std::int32_t freshValue;
    std::function<std::int32_t()> get;
    std::function<void(std::int32_t)> set;  // empty for the counters
};

// The upgrade level is the one row that starts at 1; the others start at 0. A row added here is
// picked up by both the defaults test and the key ownership test.
const std::vector<IntKey>& IntKeys() {
    using P = ProfileDatabase;
    // Built on the first call and then shared, so the references handed out stay valid for the
    // whole run.
    static const std::vector<IntKey> keys = {
        {"profile-icon", 0, P::GetProfileIcon, P::SetProfileIcon},
        {"trophies-count", 0, P::GetTrophiesCount, P::SetTrophiesCount},
        {"highest-trophies-count", 0, P::GetHighestTrophiesCount, P::SetHighestTrophiesCount},
        {"victories-count", 0, P::GetVictoriesCount, {}},
        {"defeats-count", 0, P::GetDefeatsCount, {}},
        {"coin-count", 0, P::GetCoinCount, P::SetCoinCount},
        {"gem-count", 0, P::GetGemCount, P::SetGemCount},
        {"money-ingame-count", 0, P::GetMoneyInGameCount, P::SetMoneyInGameCount},
        {"current-arena", 0, P::GetCurrentArena, P::SetCurrentArena},
        {"onboarding-step", 0, P::GetOnboardingStep, P::SetOnboardingStep},
        {"upgrade-level", 1, P::GetUpgradeLevel, P::SetUpgradeLevel},
        {"unlock-popup-level", 0, P::GetUnlockPopupLevel, P::SetUnlockPopupLevel},
        {"upgrade-attack-damage", 0, P::GetUpgradeAttackDamage, P::SetUpgradeAttackDamage},
        {"upgrade-attack-speed", 0, P::GetUpgradeAttackSpeed, P::SetUpgradeAttackSpeed},
        {"upgrade-health", 0, P::GetUpgradeHealth, P::SetUpgradeHealth},
    };
    return keys;
}

struct SwitchKey {
    const char* key;
    std::function<bool()> isEnabled;
    std::function<void(bool)> set;
};

const std::vector<SwitchKey>& SwitchKeys() {
    using S = SettingsDatabase;
    static const std::vector<SwitchKey> keys = {
        {"settings-music-state", S::IsMusicEnable, S::SetMusicState},
        {"settings-sfx-state", S::IsSFXEnable, S::SetSFXState},
        {"settings-haptic-state", S::IsHapticEnable, S::SetHapticState},
    };
    return keys;
}

TEST_F(ProfileStoreTest, FreshInstallationDefaults) {
    EXPECT_EQ(ProfileDatabase::GetProfileName(), "Player");
    for (const IntKey& k : IntKeys()) {
        EXPECT_EQ(k.get(), k.freshValue) << k.key;
    }
    for (const SwitchKey& k : SwitchKeys()) {
        EXPECT_FALSE(k.isEnabled()) << k.key;
    }
    // Checked after all the getters have run: a default is only returned, never stored, so a fresh
    // store is still empty here.
    EXPECT_TRUE(Store().Entries().empty()) << "reading writes nothing";
}

// Each operation reads and writes its own key and no other, so saves stay readable across versions.
TEST_F(ProfileStoreTest, EachOperationOwnsItsKey) {
    // Distinct values everywhere, so a getter or setter on a wrong or shared key shows.
    const auto& keys = IntKeys();
    // Row i holds 100 + i, so the profile icon gets 100 and the coins, at index 5, get 105. These
    // are written through the store, so the getters are tested without relying on the setters.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Store().SetInt(keys[i].key, static_cast<std::int32_t>(100 + i));
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].get(), static_cast<std::int32_t>(100 + i)) << keys[i].key;
    }
    // All setters run before any result is checked. A setter that wrote to another row's key would
    // leave its own key at the old 100 + i, and the loop below would see it.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Calling an empty std::function throws, so the two counters, which have no setter, are
        // skipped.
        if (keys[i].set) {
            keys[i].set(static_cast<std::int32_t>(500 + i));
        }
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys with a setter moved to the 500 range, while the counters must still hold their
        // seed: victories 103 and defeats 104.
        const std::int32_t expected = static_cast<std::int32_t>((keys[i].set ? 500 : 100) + i);
        EXPECT_EQ(Store().GetInt(keys[i].key), expected) << keys[i].key;
    }
    // Comparing values alone would miss an extra key written beside the right one; the entry count
    // catches it.
    EXPECT_EQ(Store().Entries().size(), keys.size()) << "no operation writes a key of its own invention";

    ProfileDatabase::SetProfileName("Ölaf 🐉");
    // The name holds multi-byte UTF-8, which must reach the store byte for byte.
    EXPECT_EQ(Store().GetString("profile-name"), "Ölaf 🐉");
    Store().SetString("profile-name", "");
    EXPECT_EQ(ProfileDatabase::GetProfileName(), "Player") << "a stored empty name is damage (StoredNameTest)";
    EXPECT_EQ(Store().GetString("profile-name"), "") << "and reading it writes nothing";
}

TEST_F(ProfileStoreTest, OnlyCoinsTrophiesAndMatchMoneyAreClamped) {
    struct Case {
        const char* key;
        std::function<void(std::int32_t)> set;
        std::function<std::int32_t()> get;
        // What -5 becomes: 0 where the setter clamps, -5 where the value is kept as given.
        std::int32_t storedForMinusFive;
    };
    using P = ProfileDatabase;
    const std::vector<Case> cases = {
        {"coin-count", P::SetCoinCount, P::GetCoinCount, 0},
        {"trophies-count", P::SetTrophiesCount, P::GetTrophiesCount, 0},
        {"money-ingame-count", P::SetMoneyInGameCount, P::GetMoneyInGameCount, 0},
        {"gem-count", P::SetGemCount, P::GetGemCount, -5},
        {"highest-trophies-count", P::SetHighestTrophiesCount, P::GetHighestTrophiesCount, -5},
    };
    for (const Case& c : cases) {
        c.set(-5);
        EXPECT_EQ(c.get(), c.storedForMinusFive) << c.key;
        // An absent coin key also reads as 0, so only the key's presence shows that the clamped 0
        // was stored.
        EXPECT_TRUE(Store().HasKey(c.key)) << c.key << ": a clamped value is still written";
        // Zero and a positive value lie inside the range and must pass unchanged, which fixes the
        // clamp's edge at 0.
        c.set(0);
        EXPECT_EQ(c.get(), 0) << c.key;
        c.set(7);
        EXPECT_EQ(c.get(), 7) << c.key;
    }
}

TEST_F(ProfileStoreTest, CountersAddOne) {
    ProfileDatabase::AddVictory();
    EXPECT_EQ(ProfileDatabase::GetVictoriesCount(), 1);
    ProfileDatabase::AddVictory();
    EXPECT_EQ(ProfileDatabase::GetVictoriesCount(), 2);
    EXPECT_EQ(ProfileDatabase::GetDefeatsCount(), 0);

    // Starting from 41 shows that the counter adds to what the store holds; the first half alone
    // would also pass with a count kept elsewhere.
    Store().SetInt("defeats-count", 41);
    ProfileDatabase::AddDefeat();
    EXPECT_EQ(ProfileDatabase::GetDefeatsCount(), 42);
    EXPECT_EQ(ProfileDatabase::GetVictoriesCount(), 2);
}

TEST_F(ProfileStoreTest, SettingsReadEnabledOnlyForExactlyOne) {
    for (const SwitchKey& k : SwitchKeys()) {
        // A plain test for nonzero would take 2, -1 and 11 as enabled; these values hold the rule
        // to exactly 1.
        for (const std::int32_t stored : {0, 2, -1, 11}) {
            Store().SetInt(k.key, stored);
            EXPECT_FALSE(k.isEnabled()) << k.key << " holding " << stored;
        }
        k.set(true);
        EXPECT_EQ(Store().GetInt(k.key), 1) << k.key;
        EXPECT_TRUE(k.isEnabled()) << k.key;
        k.set(false);
        // The fallback of -99 tells a stored 0 from a missing key: switching off must write 0, not
        // delete the entry.
        EXPECT_EQ(Store().GetInt(k.key, -99), 0) << k.key;
        EXPECT_FALSE(k.isEnabled()) << k.key;
    }
}

// Losing a level-2 match deletes two upgrade keys directly; they then read as their defaults.
TEST_F(ProfileStoreTest, DeletedUpgradeKeysReadAsDefaults) {
    // Both values differ from their defaults of 1 and 0, so the reads below can only pass if the
    // deletions took effect.
    ProfileDatabase::SetUpgradeLevel(6);
    ProfileDatabase::SetUpgradeAttackDamage(4);
    Store().DeleteKey(ProfileDatabase::UPGRADE_LEVEL_KEY);
    Store().DeleteKey(ProfileDatabase::UPGRADE_ATTACK_DAMAGE_KEY);
    EXPECT_EQ(ProfileDatabase::GetUpgradeLevel(), 1);
    EXPECT_EQ(ProfileDatabase::GetUpgradeAttackDamage(), 0);
}

}  // namespace
