// The upgrade tab's track on the real level scene: prices, the looks of a fresh and a finished
// track, a purchase through the buy button, the scroll after a stage, and what a player who
// cannot pay (or a damaged save) gets. Plus the priced button of the card popup.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/CartController.h"
#include "battle/HealthBarController.h"
#include "battle/HeroController.h"
#include "data/ProfileDatabase.h"
#include "menus/MainMenuController.h"
#include "menus/TabController.h"
#include "menus/TabManager.h"
#include "menus/UpgradeButton.h"
#include "menus/UpgradeMenuController.h"
#include "menus/UpgradeMenuItemController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAutomation.h"
#include "support/CommitCountingStore.h"
#include "support/EngineFixture.h"
#include "support/LevelScene.h"

using namespace platform;
using Look = UpgradeMenuItemController::Look;

namespace {

// Drives the upgrade tab as a player would and compares the widgets with the stored profile. Open
// stores coins and a stage, enters the scene, taps the tab and waits; a test then buys by TapBuy
// or by a direct BuyUpgrade call and reads both sides. The profile is the shared state, so it has
// to be set before the scene is entered. List positions run against the stages: with 42 items,
// stage 1 sits at position 41 and stage 42 at position 0. The price table is checked without a
// scene, and the priced button on a bare object.
constexpr int kItems = UpgradeMenuController::ITEM_COUNT;

class UpgradeTrack : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        // Installed before a test calls Open, so the purchases made later go through the counting
        // store. The pointer only borrows it and is not deleted here.
        store = &testing_support::CommitCountingStore::MakeCurrent();
    }
    testing_support::CommitCountingStore* store = nullptr;

    // The main menu of a returning player, the upgrade tab opened by a tap and its scroll over.
    UpgradeMenuController& Open(std::int32_t coins, std::optional<std::int32_t> stage = std::nullopt) {
        // Coins and stage go into the profile before the scene is entered, so the menu starts from
        // them. Without a stage argument the stored one is left alone.
        ProfileDatabase::SetCoinCount(coins);
        if (stage) ProfileDatabase::SetUpgradeLevel(*stage);
        EnterLevelScene(12);
        auto* tabs = FindObjectOfType<TabManager>();
        EXPECT_TRUE(tabs && UIAutomation::Click(*tabs->GetTabController(TabType::UPGRADE)->gameObject()));
        Frames(2);
        UpgradeMenuController* track = FindObjectOfType<UpgradeMenuController>();
        EXPECT_NE(track, nullptr);
        // Longer than the 0.3 s a scroll takes, so callers see the columns at rest.
        Seconds(0.5);
        return *track;
    }
    void TapBuy(UpgradeMenuController& track) {
        // A true result says only that the tap was delivered: the test with 59 coins taps a
        // disabled button through here and still expects this to hold.
        ASSERT_TRUE(UIAutomation::Click(*track.buyButton->gameObject()));
        Frames(2);
    }
    static float ItemsY(const UpgradeMenuController& track) { return track.upgradeMenuItemsParent->anchoredPosition().y; }
    static float IconsY(const UpgradeMenuController& track) { return track.stageIconsParent->anchoredPosition().y; }
    static MainMenuController& Menu() { return *FindObjectOfType<MainMenuController>(true); }

    // Every item's look and stage icon match stage `stage` (position 42 - stage on offer).
    static void ExpectLooks(const UpgradeMenuController& track, int stage) {
        // Both lists are indexed by the same position below, so their sizes are settled first. A
        // failed ASSERT ends this helper, not the test that called it.
        ASSERT_EQ(track.GetItems().size(), std::size_t(kItems));
        ASSERT_EQ(track.GetStageIcons().size(), std::size_t(kItems));
        for (int p = 0; p < kItems; ++p) {
            const UpgradeMenuItemController& item = *track.GetItems()[p];
            // For stage 2 the border is 42 - 2 = 40: position 41 is PREVIOUS, 40 is CURRENT and 0
            // to 39 are FUTURE. For stage 43 the border is -1, so all the positions are PREVIOUS
            // and none is CURRENT.
            const Look want = p > kItems - stage ? Look::PREVIOUS : p < kItems - stage ? Look::FUTURE : Look::CURRENT;
            EXPECT_EQ(item.GetLook(), want) << "position " << p;
            const char* icon = want == Look::PREVIOUS  ? UpgradeMenuController::STAGE_ICON_PREVIOUS_PATH
                               : want == Look::CURRENT ? UpgradeMenuController::STAGE_ICON_CURRENT_PATH
                                                       : UpgradeMenuController::STAGE_ICON_FUTURE_PATH;
            ASSERT_TRUE(track.GetStageIcons()[p]->sprite) << "position " << p;
            EXPECT_EQ(track.GetStageIcons()[p]->sprite->path, icon) << "position " << p;
            // The check mark belongs to bought items, the glow and border to the one on offer; a
            // future item shows none of the three.
            EXPECT_EQ(item.check->gameObject()->activeSelf(), want == Look::PREVIOUS) << "position " << p;
            EXPECT_EQ(item.focusGlow->gameObject()->activeSelf(), want == Look::CURRENT) << "position " << p;
            EXPECT_EQ(item.focusBorder->gameObject()->activeSelf(), want == Look::CURRENT) << "position " << p;
        }
    }
};

TEST(UpgradePrice, FollowsTheTrackTable) {
    // The rows fit 60 growing by a fifth per stage, rounded to the nearest coin: stage 3 is 60 x
    // 1.44 = 86.4, listed as 86, and stage 4 is 60 x 1.728 = 103.68, listed as 104.
    const struct {
        std::int32_t stage, price;
    } cases[] = {{1, 60},   {2, 72},    {3, 86},     {4, 104},    {5, 124},     {6, 149},    {7, 179},
                 {8, 215},  {9, 258},   {10, 310},   {20, 1917},  {30, 11869},  {40, 73489}, {42, 105824}};
    for (const auto& c : cases) EXPECT_EQ(UpgradeMenuController::Price(c.stage), c.price) << "stage " << c.stage;
    // At that growth the price would pass INT32_MAX from stage 97 on, so stage 1000 lies far
    // beyond it.
    EXPECT_EQ(UpgradeMenuController::Price(1000), INT32_MAX) << "a price too large to hold saturates";
}

TEST_F(UpgradeTrack, AFreshInstallOffersTheLastItemAtSixtyWithoutScrolling) {
    // No stage is passed, so the index of 1 below comes from what the profile answers when the
    // test has stored none.
    UpgradeMenuController& track = Open(0);
    EXPECT_EQ(track.GetIndex(), 1);
    EXPECT_EQ(track.GetPrice(), 60);
    EXPECT_EQ(track.levelText->text, "LEVEL 1");
    EXPECT_EQ(track.priceText->text, "60");
    EXPECT_FALSE(track.buyButton->interactable) << "no coins";
    ExpectLooks(track, 1);
    // The kinds repeat from the top of the list, but stages are sold from the bottom. Position 41
    // gives 41 % 3 = 2, so stage 1 sells attack speed, stage 2 attack damage and stage 3 health.
    const UpgradeItemType pattern[] = {UpgradeItemType::HEALTH, UpgradeItemType::ATTACK_DAMAGE,
                                       UpgradeItemType::ATTACK_SPEED};
    for (int p = 0; p < kItems; ++p) EXPECT_EQ(track.GetItems()[p]->upgradeItemType, pattern[p % 3]) << p;
    const UpgradeMenuItemController& last = *track.GetItems().back();
    EXPECT_EQ(last.textLabel->text, "Attack Speed");
    ASSERT_TRUE(last.itemIcon->sprite);
    EXPECT_EQ(last.itemIcon->sprite->path, "Images/UpgradeItem/attack-speed");
    ASSERT_TRUE(last.itemIconBackground->sprite);
    EXPECT_EQ(last.itemIconBackground->sprite->path, UpgradeMenuItemController::YELLOW_BACKGROUND_PATH);
    EXPECT_EQ(track.GetItems()[0]->textLabel->text, "Health");
    EXPECT_EQ(track.GetItems()[1]->textLabel->text, "Attack Damage");
    EXPECT_FLOAT_EQ(ItemsY(track), 0.f);
    // The icon column rests 34 below the item column and keeps that distance at each scroll
    // position tested here.
    EXPECT_FLOAT_EQ(IconsY(track), -34.f);
}

TEST_F(UpgradeTrack, BuyingTheFirstStageWithAHundredCoins) {
    UpgradeMenuController& track = Open(100);
    ASSERT_TRUE(track.buyButton->interactable);
    EXPECT_EQ(track.priceText->color, Color(1, 1, 1, 1));
    // Only the difference counts, so commits made while the profile and scene were set up do not
    // matter.
    const int commitsBefore = store->commits;
    TapBuy(track);
    // Three values change: coins 100 to 40, the attack speed counter 0 to 1, the stage 1 to 2.
    // Split over several commits, a game stopped in between could have taken the coins without
    // giving the stage.
    EXPECT_EQ(store->commits, commitsBefore + 1) << "coins, counter and stage in one commit";
    EXPECT_EQ(ProfileDatabase::GetCoinCount(), 40);
    EXPECT_EQ(ProfileDatabase::GetUpgradeAttackSpeed(), 1);
    EXPECT_EQ(ProfileDatabase::GetUpgradeAttackDamage(), 0);
    EXPECT_EQ(ProfileDatabase::GetUpgradeHealth(), 0);
    EXPECT_EQ(ProfileDatabase::GetUpgradeLevel(), 2);
    EXPECT_EQ(track.GetIndex(), 2);
    EXPECT_EQ(track.GetPrice(), 72);
    EXPECT_EQ(track.levelText->text, "LEVEL 2");
    EXPECT_EQ(track.priceText->text, "72");
    EXPECT_FALSE(track.buyButton->interactable) << "40 coins do not pay 72";
    EXPECT_NE(track.priceText->color, Color(1, 1, 1, 1)) << "an unpayable price is not shown white";
    EXPECT_EQ(Menu().coinText->text, "40") << "the profile strip follows the payment";
    ExpectLooks(track, 2);
    // After one purchase the three looks sit side by side: position 41 is bought, 40 is on offer
    // and 39 is still to come. The colours below are checked on these three.
    const UpgradeMenuItemController& bought = *track.GetItems()[kItems - 1];
    const UpgradeMenuItemController& offered = *track.GetItems()[kItems - 2];
    EXPECT_EQ(offered.upgradeItemType, UpgradeItemType::ATTACK_DAMAGE);
    EXPECT_EQ(bought.background->color, UpgradeMenuItemController::Rgba(39, 156, 255, 255));
    EXPECT_EQ(bought.arrow->color, UpgradeMenuItemController::Rgba(39, 156, 255, 255));
    EXPECT_EQ(bought.shadow->color, UpgradeMenuItemController::Rgba(5, 119, 231, 255));
    // The same blue as the label of the future item below, but with alpha 200 instead of 255, so a
    // bought item looks faded.
    EXPECT_EQ(bought.textLabel->color, UpgradeMenuItemController::Rgba(0, 125, 239, 200));
    EXPECT_EQ(bought.itemIcon->color, Color(1, 1, 1, 38.f / 255.f));
    EXPECT_EQ(bought.itemIconBackground->sprite->path, UpgradeMenuItemController::BLUE_BACKGROUND_PATH);
    EXPECT_EQ(offered.background->color, UpgradeMenuItemController::Rgba(255, 215, 0, 255));
    EXPECT_EQ(offered.shadow->color, UpgradeMenuItemController::Rgba(255, 186, 0, 255));
    EXPECT_EQ(offered.textValue->color, UpgradeMenuItemController::Rgba(0, 0, 0, 255));
    EXPECT_EQ(offered.itemIcon->color, Color(1, 1, 1, 1));
    const UpgradeMenuItemController& next = *track.GetItems()[kItems - 3];
    EXPECT_EQ(next.background->color, UpgradeMenuItemController::Rgba(255, 255, 255, 255));
    EXPECT_EQ(next.shadow->color, UpgradeMenuItemController::Rgba(125, 217, 255, 255));
    EXPECT_EQ(next.textLabel->color, UpgradeMenuItemController::Rgba(0, 125, 239, 255));
}

TEST_F(UpgradeTrack, TheColumnsScrollLinearlyToTheirTargets) {
    // Up to stage 3 nothing scrolls; from there each stage moves the columns by -290. Stage 5
    // gives 2 x -290 = -580 and stage 42 gives 39 x -290 = -11310.
    const struct {
        std::int32_t stage;
        float items;
    } cases[] = {{3, 0.f}, {4, -290.f}, {5, -580.f}, {42, -11310.f}};
    for (const auto& c : cases) {
        // Each turn enters the scene again, so the reference is taken anew and not kept from one
        // case to the next.
        UpgradeMenuController& track = Open(0, c.stage);
        EXPECT_FLOAT_EQ(ItemsY(track), c.items) << "stage " << c.stage;
        EXPECT_FLOAT_EQ(IconsY(track), c.items - 34.f) << "stage " << c.stage;
        // ScrollTarget must name the same place the column was seen to reach, so the formula and
        // the movement cannot drift apart.
        EXPECT_FLOAT_EQ(UpgradeMenuController::ScrollTarget(c.stage), c.items);
    }
    // Halfway through a scroll the columns are halfway; at 0.3 s exactly at the end.
    UpgradeMenuController& track = Open(1000, 4);
    // Called directly because TapBuy would run two of the 18 frames itself and spoil the count.
    // The 1000 coins cover this stage at 104 and the next at 124.
    track.BuyUpgrade();  // stage 5: from -290 to -580 over the next 18 frames
    Frames(9);
    // Half of the way from -290 is 145 more, so -435, and the icons are 34 below that. Rounding is
    // allowed for here but not at the end, where the column must land exactly on its target.
    EXPECT_NEAR(ItemsY(track), -435.f, 0.5f);
    EXPECT_NEAR(IconsY(track), -469.f, 0.5f);
    Frames(9);
    EXPECT_EQ(ItemsY(track), -580.f);
    EXPECT_EQ(IconsY(track), -614.f);

    // A scroll cut short by leaving the tab finishes when the tab comes back.
    track.BuyUpgrade();
    // Three of 18 frames move the column about a sixth of the way, from -580 to about -628, so the
    // tab is left well before the scroll can end.
    Frames(3);
    auto* tabs = FindObjectOfType<TabManager>();
    ASSERT_TRUE(UIAutomation::Click(*tabs->GetTabController(TabType::BATTLE)->gameObject()));
    Frames(2);
    ASSERT_FALSE(track.gameObject()->activeInHierarchy());
    const float cut = ItemsY(track);
    // Shows that the scroll really was interrupted. Had it already reached -870, stage 6's target,
    // the checks after the return would prove nothing.
    EXPECT_GT(cut, -870.f);
    Seconds(0.5);
    EXPECT_EQ(ItemsY(track), cut) << "a hidden tab does not scroll";
    ASSERT_TRUE(UIAutomation::Click(*tabs->GetTabController(TabType::UPGRADE)->gameObject()));
    Seconds(0.5);
    EXPECT_EQ(ItemsY(track), -870.f);
    EXPECT_EQ(IconsY(track), -904.f);
}

TEST_F(UpgradeTrack, AFinishedTrackShowsEverythingBoughtAndATapOnlyDisablesTheButton) {
    // One stage past the 42 items means that everything is bought; 43 is also the highest stage
    // the track accepts.
    UpgradeMenuController& track = Open(1000000, 43);
    EXPECT_EQ(track.levelText->text, "LEVEL 43");
    ExpectLooks(track, 43);
    ASSERT_TRUE(track.buyButton->interactable) << "a rich player can still tap";
    TapBuy(track);
    EXPECT_FALSE(track.buyButton->interactable);
    EXPECT_EQ(ProfileDatabase::GetCoinCount(), 1000000);
    EXPECT_EQ(ProfileDatabase::GetUpgradeLevel(), 43);
    // The stage and the three counters are stored separately, and Open wrote only the stage. A sum
    // of 0 therefore shows that the tap raised no counter.
    EXPECT_EQ(ProfileDatabase::GetUpgradeHealth() + ProfileDatabase::GetUpgradeAttackDamage() +
                  ProfileDatabase::GetUpgradeAttackSpeed(),
              0);
    EXPECT_EQ(track.GetIndex(), 43);
}

TEST_F(UpgradeTrack, APlayerWhoCannotPayBuysNothingEvenThroughACall) {
    // One coin short of the first price, so a comparison that is off by one would let the purchase
    // through.
    UpgradeMenuController& track = Open(59);
    EXPECT_FALSE(track.buyButton->interactable);
    TapBuy(track);
    EXPECT_EQ(track.GetIndex(), 1) << "a button that is not tappable does not click";
    // This goes past the disabled button, so BuyUpgrade has to check the coins itself and leave
    // coins, stage and counter alone.
    track.BuyUpgrade();
    Frames(1);
    EXPECT_EQ(track.GetIndex(), 1);
    EXPECT_EQ(ProfileDatabase::GetCoinCount(), 59);
    EXPECT_EQ(ProfileDatabase::GetUpgradeLevel(), 1);
    EXPECT_EQ(ProfileDatabase::GetUpgradeAttackSpeed(), 0);
    ExpectLooks(track, 1);
}

TEST_F(UpgradeTrack, AHealthStageRefreshesTheHeroesOnTheCart) {
    UpgradeMenuController& track = Open(1000, 3);  // stage 3 sells list position 39, a HEALTH item
    ASSERT_EQ(track.GetItems()[kItems - 3]->upgradeItemType, UpgradeItemType::HEALTH);
    auto* cart = FindObjectOfType<CartController>(true);
    ASSERT_NE(cart, nullptr);
    ASSERT_FALSE(cart->GetHeroControllers().empty());
    HeroController* hero = cart->GetHeroControllers().front().get();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->GetHealthBarController(), nullptr);
    // Read before the purchase and compared on the same hero object afterwards, so the test
    // notices if only heroes created later get the extra point.
    const float before = hero->GetHealthBarController()->GetHealthMax();
    TapBuy(track);
    EXPECT_EQ(ProfileDatabase::GetUpgradeHealth(), 1);
    EXPECT_EQ(hero->GetHealthBarController()->GetHealthMax(), before + 1.f);
}

TEST_F(UpgradeTrack, ADamagedStoredStageIsUsedWithinTheTrack) {
    // 0 and 44 lie just outside the range 1 to 43, and the other two far outside. Each is pulled
    // to the nearer end.
    const struct {
        std::int32_t stored, used;
    } cases[] = {{0, 1}, {-7, 1}, {44, 43}, {INT32_MAX, 43}};
    for (const auto& c : cases) {
        // Cleared on each turn, so the warning found below belongs to this stored value and not to
        // an earlier case.
        log.Clear();
        UpgradeMenuController& track = Open(0, c.stored);
        EXPECT_EQ(track.GetIndex(), c.used) << "stored " << c.stored;
        // The profile has to answer with the corrected stage as well, or the track and the save
        // would disagree.
        EXPECT_EQ(ProfileDatabase::GetUpgradeLevel(), c.used);
        EXPECT_TRUE(log.ContainsText("Upgrade level " + std::to_string(c.stored) + " is out of range"))
            << "stored " << c.stored;
    }
}

class PricedButton : public testing_support::EngineTest {};

TEST_F(PricedButton, DisableTurnsThePriceRedAndEnableWhiteAgain) {
    GameObject* object = Make("Priced");
    auto& button = object->AddComponent<UpgradeButton>();
    // There is no level scene here, so the test itself connects the two parts the component works
    // on, the button and the price label.
    button.button = &object->AddComponent<Button>();
    GameObject* label = Make("Price", &object->transform());
    button.priceText = &label->AddComponent<Text>();
    button.RefreshPrice(72);
    EXPECT_EQ(button.priceText->text, "72");
    // Disable comes first on purpose: once the price has been red, finding it white shows that
    // Enable sets the colour and that it is not just the label's starting one.
    button.Disable();
    EXPECT_FALSE(button.button->interactable);
    EXPECT_EQ(button.priceText->color, Color(1, 0, 0, 1));
    button.Enable();
    EXPECT_TRUE(button.button->interactable);
    EXPECT_EQ(button.priceText->color, Color(1, 1, 1, 1));
}

}  // namespace
