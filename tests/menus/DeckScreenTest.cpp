// The hero tab on the real level scene: the collection's order and count, locked cards, the card
// popup's buttons and gem level-ups, and swapping the deck hero through replace mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/CartController.h"
#include "battle/HeroController.h"
#include "data/HeroDatabase.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "match/DataState.h"
#include "match/LevelHelpers.h"
#include "menus/CardCollectionController.h"
#include "menus/CardFrameController.h"
#include "menus/CardInfoPopup.h"
#include "menus/DeckMenuController.h"
#include "menus/MainMenuController.h"
#include "menus/ReplaceCardController.h"
#include "menus/UpgradeButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAutomation.h"
#include "support/CommitCountingStore.h"
#include "support/LevelScene.h"

using namespace platform;

namespace {

// Fixture for the hero tab's tests. Enter loads the level scene and opens the tab, the lookup
// helpers find cards in it, and Tap drives them through the real click path. Cards are looked up
// again on use instead of being kept, because a swap or a level-up rebuilds them and an old
// pointer would no longer be the card on screen.
class DeckScreen : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        // Made current after the base set-up, so that the profile and hero writes of a test go
        // through a store that counts its commits.
        store = &testing_support::CommitCountingStore::MakeCurrent();
    }
    testing_support::CommitCountingStore* store = nullptr;

    // The main menu at this level with the hero tab open.
    DeckMenuController& Enter(std::int32_t level) {
        // Marks the unlock greeting as already seen for this level; otherwise it would open over
        // the menu at levels such as 3 and 8.
        ProfileDatabase::SetUnlockPopupLevel(level);
        EnterLevelScene(level);
        // The search includes inactive objects, so the menu is found whether or not it is showing.
        menu = FindObjectOfType<MainMenuController>(true);
        menu->ShowHeroTabContent();
        Frames(1);
        return *FindObjectOfType<DeckMenuController>();
    }
    std::vector<CardCollectionController*> Collection(DeckMenuController& deck) {
        // Inactive cards count too, so the list stays complete while replace mode hides the
        // collection.
        return deck.collectionCardsContent->gameObject()->GetComponentsInChildren<CardCollectionController>(true);
    }
    CardCollectionController* DeckCard(DeckMenuController& deck) {
        // The first card under the deck's content is taken as the deck hero, which relies on the
        // deck holding a single card.
        return deck.deckCardsContent->gameObject()->GetComponentInChildren<CardCollectionController>();
    }
    // Gives null when the collection has no card of this type; Tap turns that into a test failure.
    CardCollectionController* CardOf(DeckMenuController& deck, HeroType type) {
        for (CardCollectionController* card : Collection(deck))
            if (card->GetHeroData().heroType == type) return card;
        return nullptr;
    }
    // The asserts leave only this helper, not the calling test, so callers check the state they
    // need afterwards. The two frames let the click take effect, such as a used popup going away.
    void Tap(Component* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(UIAutomation::Click(*target->gameObject()));
        Frames(2);
    }
    // Taps a card and lets its popup open.
    CardInfoPopup* OpenPopup(DeckMenuController& deck, HeroType type) {
        // A locked card or a failed click leaves no popup, and the result is then null.
        Tap(CardOf(deck, type));
        Seconds(0.3);
        return FindObjectOfType<CardInfoPopup>();
    }
    MainMenuController* menu = nullptr;
};

// Unlocked cards must form the front of the list. At level 8 the count reads 3/5, so indexes 0 to
// 2 are open and 3 and 4 are locked. The archer is the deck hero in all four cases and stands
// first.
TEST_F(DeckScreen, TheCollectionListsUnlockedCardsFirstThenLockedOnesByUnlockLevel) {
    const struct {
        std::int32_t level;
        const char* count;
        std::vector<std::string> order;
        int unlocked;
    } cases[] = {
        {1, "1/5", {"archer", "soldier", "mage", "assassin", "viking"}, 1},
        {3, "2/5", {"archer", "soldier", "mage", "assassin", "viking"}, 2},
        {8, "3/5", {"archer", "soldier", "mage", "assassin", "viking"}, 3},
        {30, "5/5", {"archer", "soldier", "mage", "assassin", "viking"}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        DeckMenuController& deck = Enter(c.level);
        EXPECT_EQ(deck.collectionCardsCount->text, c.count);
        ASSERT_NE(DeckCard(deck), nullptr);
        EXPECT_EQ(DeckCard(deck)->GetHeroData().heroType, HeroType::ARCHER);
        const auto cards = Collection(deck);
        // Stops the test on a wrong size, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(cards.size(), c.order.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->GetHeroData().GetHeroName(), c.order[i]);
            EXPECT_EQ(cards[i]->IsLock(), int(i) >= c.unlocked) << c.order[i];
            EXPECT_EQ(cards[i]->IsInDeck(), i == 0) << c.order[i];
        }
    }
    // The locked faces name the level each card waits for.
    DeckMenuController& deck = Enter(1);
    // Back at level 1 only the archer is open, so four labels are expected, in rising order of
    // level.
    std::vector<std::string> unlockTexts;
    for (CardCollectionController* card : Collection(deck))
        if (card->IsLock()) unlockTexts.push_back(card->gameObject()->GetComponent<CardFrameController>()->levelUnlockText->text);
    EXPECT_EQ(unlockTexts, (std::vector<std::string>{"Unlock at arena 3", "Unlock at arena 8", "Unlock at arena 20",
                                                     "Unlock at arena 30"}));
    // Each on one line of its label, the two-digit ones too.
    Frames(1);
    for (CardCollectionController* card : Collection(deck))
        if (card->IsLock()) {
            const platform::Text& label = *card->gameObject()->GetComponent<CardFrameController>()->levelUnlockText;
            // The half unit of slack absorbs rounding in the measured width.
            EXPECT_LE(label.preferredWidth(), label.rectTransform()->rect().width + 0.5f) << label.text;
        }
}

TEST_F(DeckScreen, ALockedCardIgnoresTapsAndTheDeckHeroHasNoUseButton) {
    DeckMenuController& deck = Enter(1);
    // Tap asserts that the click reaches the card, so the missing popup shows that the card itself
    // turns it down.
    Tap(CardOf(deck, HeroType::MAGE));
    EXPECT_EQ(FindObjectOfType<CardInfoPopup>(), nullptr);
    CardInfoPopup* popup = OpenPopup(deck, HeroType::ARCHER);
    ASSERT_NE(popup, nullptr);
    // The archer is already in the deck, so there is nothing to swap and only the level-up is
    // offered.
    EXPECT_FALSE(popup->useButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->levelUpButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(popup->levelUpButton->gameObject()->GetComponent<RectTransform>()->anchoredPosition().x, 0.f)
        << "alone in its row, the level-up button stands in the middle";
}

TEST_F(DeckScreen, UseThenTheDeckCardSwapsTheHeroAndTheCartCarriesIt) {
    DeckMenuController& deck = Enter(3);
    CardInfoPopup* popup = OpenPopup(deck, HeroType::SOLDIER);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->useButton->gameObject()->activeSelf());
    Tap(popup->useButton.get());
    EXPECT_EQ(FindObjectOfType<CardInfoPopup>(), nullptr) << "use closes the popup";
    // A non-null replace card is the mark of replace mode; it goes back to null after a swap or a
    // cancel.
    ASSERT_NE(deck.GetCardCollectionReplace(), nullptr);
    EXPECT_FALSE(deck.collectionCardsContent->gameObject()->activeSelf());
    EXPECT_TRUE(deck.replaceContainer->gameObject()->activeSelf());
    auto* shown = deck.replaceContainer->gameObject()->GetComponentInChildren<CardCollectionController>();
    EXPECT_EQ(shown->GetHeroData().heroType, HeroType::SOLDIER);
    // Gives the shake time to turn the card, since the angle is compared with zero right after.
    Seconds(0.1);
    EXPECT_TRUE(DeckCard(deck)->IsShaking());
    EXPECT_NE(DeckCard(deck)->transform().localEulerAngles().z, 0.f);

    // In replace mode a tap on the deck card completes the swap instead of opening a popup.
    Tap(DeckCard(deck));
    EXPECT_EQ(HeroDatabase::GetDeckCard(), HeroType::SOLDIER);
    EXPECT_EQ(deck.GetCardCollectionReplace(), nullptr);
    EXPECT_TRUE(deck.collectionCardsContent->gameObject()->activeSelf());
    EXPECT_EQ(DeckCard(deck)->GetHeroData().heroType, HeroType::SOLDIER);
    EXPECT_FALSE(DeckCard(deck)->IsShaking());
    EXPECT_TRUE(CardOf(deck, HeroType::SOLDIER)->IsInDeck());
    EXPECT_FALSE(CardOf(deck, HeroType::ARCHER)->IsInDeck());
    // The scene was not loaded again, so the rider on the cart must have been changed by the swap
    // itself.
    const auto& riders = FindObjectOfType<CartController>()->GetHeroControllers();
    ASSERT_EQ(riders.size(), 1u);
    EXPECT_EQ(riders[0]->GetCurrentHero().heroType, HeroType::SOLDIER);
}

TEST_F(DeckScreen, CancelLeavesTheDeckAsItWasWithTheCardsUpright) {
    DeckMenuController& deck = Enter(3);
    Tap(OpenPopup(deck, HeroType::SOLDIER)->useButton.get());
    Seconds(0.1);
    Tap(deck.replaceContainer->cancelButton.get());
    EXPECT_EQ(deck.GetCardCollectionReplace(), nullptr);
    EXPECT_FALSE(deck.replaceContainer->gameObject()->activeSelf());
    EXPECT_EQ(HeroDatabase::GetDeckCard(), HeroType::ARCHER);
    EXPECT_FALSE(DeckCard(deck)->IsShaking());
    // Stopping the shake has to put the angle back to exactly zero, not leave the card at the tilt
    // it had reached.
    EXPECT_EQ(DeckCard(deck)->transform().localEulerAngles().z, 0.f);
    Tap(CardOf(deck, HeroType::SOLDIER));
    EXPECT_NE(FindObjectOfType<CardInfoPopup>(), nullptr) << "out of replace mode a tap opens the popup again";
}

TEST_F(DeckScreen, LevelUpsCostTheirGemsAndStopAtTheTopLevel) {
    // One gem short of the first price of 75, to test the refusal at its edge.
    ProfileDatabase::SetGemCount(74);
    DeckMenuController& deck = Enter(3);
    CardInfoPopup* popup = OpenPopup(deck, HeroType::ARCHER);
    UpgradeButton& up = *popup->levelUpButton;
    EXPECT_EQ(up.priceText->text, "75");
    EXPECT_FALSE(up.IsEnabled());
    // Goes past the disabled button, so the handler must check the gems itself; neither the gems
    // nor the level may change.
    popup->OnClickLevelUp();  // as a stale button or a script would
    EXPECT_EQ(ProfileDatabase::GetGemCount(), 74);
    EXPECT_EQ(HeroDatabase::GetCardLevel(HeroType::ARCHER), 1);

    ProfileDatabase::SetGemCount(75);
    // The gems were set behind the popup's back, so its button has to be told to look at the
    // balance again.
    popup->ManageLevelUpButtonState();
    EXPECT_TRUE(up.IsEnabled());
    const int commitsBefore = store->commits;
    Tap(up.button.get());
    EXPECT_EQ(store->commits, commitsBefore + 1) << "the gems and the card's level in one commit";
    EXPECT_EQ(ProfileDatabase::GetGemCount(), 0);
    EXPECT_EQ(HeroDatabase::GetCardLevel(HeroType::ARCHER), 2);
    EXPECT_EQ(popup->levelText->text, "Level 2");
    EXPECT_EQ(popup->damageText->text, "13");
    EXPECT_EQ(popup->healthText->text, "110");
    EXPECT_EQ(popup->levelUpDamageText->text, "(+1)");
    EXPECT_EQ(popup->levelUpHealthText->text, "(+10)");
    // The prices seen here are 75 times the current level: 75 from level 1, 150 from level 2 and
    // 675 from level 9.
    EXPECT_EQ(up.priceText->text, "150");
    EXPECT_FALSE(up.IsEnabled());
    EXPECT_EQ(menu->gemText->text, "0") << "the strip shows the gems at once";
    EXPECT_EQ(DeckCard(deck)->levelText->text, "LVL 2") << "the deck screen is rebuilt";
    ASSERT_NE(popup->GetCardCollectionController(), nullptr) << "the popup follows its hero's new card";
    EXPECT_EQ(popup->GetCardCollectionController()->GetHeroData().upgradeLevel, 2);

    Tap(popup->closeButton.get());
    HeroDatabase::SetCardLevel(HeroType::SOLDIER, 9);
    ProfileDatabase::SetGemCount(700);
    // The level was written straight to the database, so the cards must be rebuilt before the
    // popup reads one of them.
    deck.LoadValues();
    Frames(2);
    popup = OpenPopup(deck, HeroType::SOLDIER);
    EXPECT_EQ(popup->levelUpButton->priceText->text, "675");
    Tap(popup->levelUpButton->button.get());
    // 700 gems less the price of 675.
    EXPECT_EQ(ProfileDatabase::GetGemCount(), 25);
    EXPECT_EQ(popup->levelText->text, "Level Max");
    EXPECT_FALSE(popup->levelUpButton->gameObject()->activeSelf());

    popup->Close();
    Frames(1);
    // Opening at the top level takes another path than reaching it by a purchase, so the hidden
    // button is checked both ways.
    popup = OpenPopup(deck, HeroType::SOLDIER);
    EXPECT_EQ(popup->levelText->text, "Level Max");
    EXPECT_FALSE(popup->levelUpButton->gameObject()->activeSelf()) << "a level-10 card has no level-up";
    EXPECT_TRUE(popup->useButton->gameObject()->activeSelf());
}

}  // namespace
