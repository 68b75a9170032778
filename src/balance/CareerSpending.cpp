/*
 * Spends a career's coins and gems in the current store until the next purchase cannot be made.
 * SpendAll repeats each buying function until it returns false; a purchase raises the stage or
 * card level that the next call reads, which brings the loop to an end. Coins and gems pay for
 * separate things, so the two loops do not compete.
 */
#include "balance/CareerSpending.h"

#include "data/Constants.h"
#include "data/HeroDatabase.h"
#include "data/ProfileDatabase.h"
#include "data/UpgradeItemType.h"
#include "menus/UpgradeMenuController.h"
#include "platform/store/KeyValueStore.h"

namespace CareerSpending {
namespace {

bool BuyStage() {
    const std::int32_t stage = ProfileDatabase::GetUpgradeLevel();
    // Stages count from 1; one past ITEM_COUNT means the track is bought out.
    if (stage < 1 || stage > UpgradeMenuController::ITEM_COUNT) return false;
    const std::int32_t price = UpgradeMenuController::Price(stage);
    const std::int32_t coins = ProfileDatabase::GetCoinCount();
    if (coins < price) return false;
    platform::KeyValueStore::Transaction purchase;
    ProfileDatabase::SetCoinCount(coins - price);
    // The track is indexed from its far end: with 10 items, stage 1 would be index 9 and stage 10
    // index 0.
    switch (UpgradeMenuController::TrackItemAt(UpgradeMenuController::ITEM_COUNT - stage)) {
        case UpgradeItemType::ATTACK_SPEED: ProfileDatabase::SetUpgradeAttackSpeed(ProfileDatabase::GetUpgradeAttackSpeed() + 1); break;
        case UpgradeItemType::ATTACK_DAMAGE: ProfileDatabase::SetUpgradeAttackDamage(ProfileDatabase::GetUpgradeAttackDamage() + 1); break;
        case UpgradeItemType::HEALTH: ProfileDatabase::SetUpgradeHealth(ProfileDatabase::GetUpgradeHealth() + 1); break;
    }
    ProfileDatabase::SetUpgradeLevel(stage + 1);
    return true;
}

bool BuyCardLevel() {
    const HeroType deck = HeroDatabase::GetDeckCard();
    const std::int32_t level = HeroDatabase::GetCardLevel(deck);
    // The price grows with the level held: going from 3 to 4 costs three times PRICE_LEVEL_UP.
    const std::int32_t price = level * Constants::PRICE_LEVEL_UP;
    const std::int32_t gems = ProfileDatabase::GetGemCount();
    if (level >= HeroDatabase::MAX_CARD_LEVEL || gems < price) return false;
    platform::KeyValueStore::Transaction levelUp;
    ProfileDatabase::SetGemCount(gems - price);
    HeroDatabase::SetCardLevel(deck, level + 1);
    return true;
}

}  // namespace

Spent SpendAll() {
    Spent spent;
    while (BuyStage()) ++spent.stagesBought;
    while (BuyCardLevel()) ++spent.cardLevelsBought;
    return spent;
}

}  // namespace CareerSpending
