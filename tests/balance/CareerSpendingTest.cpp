// Between a career's matches the player buys the upgrade track's stages in order with coins and
// the deck card's levels with gems, at the menus' prices, as far as the balances go.
#include <gtest/gtest.h>

#include "balance/CareerSpending.h"
#include "data/HeroDatabase.h"
#include "data/ProfileDatabase.h"
#include "menus/UpgradeMenuController.h"
#include "platform/store/KeyValueStore.h"

namespace {

struct Case {
    const char* what;
    int coins, gems, stage, cardLevel;
    int stagesBought, cardLevelsBought, coinsLeft, gemsLeft;
};

TEST(CareerSpending, BuysStagesInOrderAndTheDeckCardsLevels) {
    // Stage s costs round(50 * 1.2^s): 60, 72, 86, ...; card level l costs 75 * l gems.
    const Case cases[] = {
        {"nothing affordable", 59, 74, 1, 1, 0, 0, 59, 74},
        {"two stages, two card levels", 200, 300, 1, 1, 2, 2, 68, 75},
        {"the last stage, then the track is done", 1000000, 0, UpgradeMenuController::ITEM_COUNT, 1, 1, 0, -1, 0},
        {"a card at its top level", 0, 100000, 1, HeroDatabase::MAX_CARD_LEVEL, 0, 0, 0, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::KeyValueStore::SetCurrent(platform::MakeMemoryStore());
        ProfileDatabase::SetCoinCount(c.coins);
        ProfileDatabase::SetGemCount(c.gems);
        ProfileDatabase::SetUpgradeLevel(c.stage);
        HeroDatabase::SetDeckCard(HeroType::SOLDIER);
        HeroDatabase::SetCardLevel(HeroType::SOLDIER, c.cardLevel);
        const auto spent = CareerSpending::SpendAll();
        EXPECT_EQ(spent.stagesBought, c.stagesBought);
        EXPECT_EQ(spent.cardLevelsBought, c.cardLevelsBought);
        EXPECT_EQ(ProfileDatabase::GetUpgradeLevel(), c.stage + c.stagesBought);
        EXPECT_EQ(HeroDatabase::GetCardLevel(HeroType::SOLDIER), c.cardLevel + c.cardLevelsBought);
        EXPECT_EQ(HeroDatabase::GetCardLevel(HeroType::ARCHER), 1) << "only the deck card";
        if (c.coinsLeft >= 0) {
            EXPECT_EQ(ProfileDatabase::GetCoinCount(), c.coinsLeft);
        }
        EXPECT_EQ(ProfileDatabase::GetGemCount(), c.gemsLeft);
        // Each stage raised the counter of its place on the track.
        EXPECT_EQ(ProfileDatabase::GetUpgradeAttackSpeed() + ProfileDatabase::GetUpgradeAttackDamage() +
                      ProfileDatabase::GetUpgradeHealth(),
                  c.stagesBought);
    }
    platform::KeyValueStore::SetCurrent(platform::MakeMemoryStore());
}

}  // namespace
