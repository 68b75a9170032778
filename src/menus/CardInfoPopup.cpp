/*
 * Shows one hero in a popup and carries out its two actions, levelling up and use. SetData fills
 * the texts and wires the buttons, and OnClickLevelUp calls it again with the hero at its new
 * level. Both actions find the deck screen in the scene: a level-up rebuilds its cards, so
 * FollowNewCard then picks up the new card object, while use hands the card over to replace mode
 * and closes the popup. Button visibility goes through SetButtonShown, which also places the
 * buttons.
 */
#include "menus/CardInfoPopup.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/Constants.h"
#include "data/DisplayHelpers.h"
#include "data/HeroDatabase.h"
#include "data/ProfileDatabase.h"
#include "menus/CardCollectionController.h"
#include "menus/CardFrameController.h"
#include "menus/DeckMenuController.h"
#include "menus/MainMenuController.h"
#include "menus/ReplaceCardController.h"
#include "menus/UpgradeButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CardInfoPopup::SetData(Hero heroData, CardCollectionController* card) {
    _heroData = std::move(heroData);
    _cardCollectionController = card;
    if (platform::Button* b = useButton.get()) {
        // SetData runs again after each level-up, so old listeners are removed first; otherwise
        // one press would act more than once, and on the other button could buy several levels.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClickUse(); });
    }
    if (UpgradeButton* up = levelUpButton.get())
        if (platform::Button* b = up->button.get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { OnClickLevelUp(); });
        }
    if (platform::Text* t = nameText.get()) t->text = _heroData.displayName;
    if (platform::Text* t = descriptionText.get()) t->text = _heroData.description;
    if (platform::Text* t = healthText.get()) t->text = fmt::format("{0}", _heroData.health);
    if (platform::Text* t = damageText.get()) t->text = fmt::format("{0}", _heroData.damage);
    if (platform::Image* i = iconImage.get()) i->sprite = _heroData.GetSpriteIcon(false);
    // The same as upgradeLevel >= MAX_LEVEL, the limit OnClickLevelUp tests.
    const bool atMax = _heroData.upgradeLevel > MAX_LEVEL - 1;
    if (platform::Text* t = levelText.get())
        t->text = atMax ? std::string("Level Max") : fmt::format("Level {0}", _heroData.upgradeLevel);
    if (atMax) HideLevelUpButton();
    // Drawn as unlocked, since a tap on a locked card returns before it opens this popup.
    if (auto* frame = gameObject()->GetComponentInChildren<CardFrameController>(true)) frame->RefreshUI(_heroData, false);
    LoadLevelUpDamageValue(_heroData);
    LoadLevelUpHealthValue(_heroData);
    ManageLevelUpButtonState();
}

std::int32_t CardInfoPopup::Price() const {
    // Multiplied in 64 bits so that a large level cannot overflow, then held between 0 and
    // INT32_MAX. At 75 gems a level, level 3 costs 225.
    const std::int64_t price = std::int64_t{_heroData.upgradeLevel} * Constants::PRICE_LEVEL_UP;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(price, 0, INT32_MAX));
}

void CardInfoPopup::ManageLevelUpButtonState() {
    UpgradeButton* up = levelUpButton.get();
    if (!up) return;
    // Having exactly the price is enough: at a price of 225, 225 gems enable the button and 224
    // disable it.
    if (ProfileDatabase::GetGemCount() < Price())
        up->Disable();
    else
        up->Enable();
    up->RefreshPrice(Price());
}

void CardInfoPopup::LoadLevelUpDamageValue(const Hero& hero) {
    // The next level's damage is initialDamage + upgradeLevel. With initial damage 10, level 3 and
    // current damage 12, the gain is 10 + 3 - 12 = 1.
    const float gain = float(hero.initialDamage + hero.upgradeLevel - hero.damage);
    if (platform::Text* t = levelUpDamageText.get()) t->text = "(+" + DisplayHelpers::GetSmallFormat(gain) + ")";
}

void CardInfoPopup::LoadLevelUpHealthValue(const Hero& hero) {
    // As for damage, but with 10 health a level: initial health 100, level 3 and current health
    // 120 give 100 + 30 - 120 = 10.
    const float gain = float(hero.initialHealth + 10 * hero.upgradeLevel - hero.health);
    if (platform::Text* t = levelUpHealthText.get()) t->text = "(+" + DisplayHelpers::GetSmallFormat(gain) + ")";
}

void CardInfoPopup::OnClickLevelUp() {
    const std::int32_t price = Price();
    const std::int32_t gems = ProfileDatabase::GetGemCount();
    // Balance and level are tested again here, whatever state the button shows.
    if (gems < price || _heroData.upgradeLevel >= MAX_LEVEL) return;
    const std::int32_t level = _heroData.upgradeLevel + 1;
    {
        platform::KeyValueStore::Transaction levelUp;  // the gems and the card's level land together
        ProfileDatabase::SetGemCount(gems - price);
        HeroDatabase::SetCardLevel(_heroData.heroType, level);
    }
    auto* deck = platform::FindObjectOfType<DeckMenuController>(true);
    // The old card is passed on for now; LoadValues below replaces the cards, and FollowNewCard
    // then points the popup at the new one.
    SetData(HeroHelpers::GetHeroData(_heroData.heroType, level), _cardCollectionController.get());
    if (deck) {
        if (MainMenuController* menu = deck->GetMainMenuController()) menu->RefreshProfileData();
        deck->LoadValues();
        StartRoutine(FollowNewCard());
    }
    ManageLevelUpButtonState();
}

platform::Routine CardInfoPopup::FollowNewCard() {
    // Waits for the end of the frame in which the cards were rebuilt, and so looks up the deck
    // screen afresh, as it may be gone by then.
    co_await platform::EndOfFrame{};
    auto* deck = platform::FindObjectOfType<DeckMenuController>(true);
    if (!deck) co_return;
    // Old cards still being destroyed can be found beside the new ones, so they are skipped; the
    // first live card of this hero is taken.
    for (CardCollectionController* card : deck->gameObject()->GetComponentsInChildren<CardCollectionController>(true))
        if (!card->gameObject()->isDestroying() && card->GetHeroData().heroType == _heroData.heroType) {
            _cardCollectionController = card;
            break;
        }
}

void CardInfoPopup::OnClickUse() {
    CardCollectionController* card = _cardCollectionController.get();
    if (!card) return;
    if (auto* deck = platform::FindObjectOfType<DeckMenuController>(true)) {
        // The panel gets its hero before replace mode opens. Without a deck screen the popup just
        // closes; without a card it stays open.
        if (ReplaceCardController* panel = deck->replaceContainer.get()) panel->SetCurrentCard(card->GetHeroData().heroType);
        deck->OpenReplaceCard(card);
    }
    Close();
}

void CardInfoPopup::ShowUseButton() { SetButtonShown(useButton.get(), true); }
void CardInfoPopup::HideUseButton() { SetButtonShown(useButton.get(), false); }
void CardInfoPopup::ShowLevelUpButton() { SetButtonShown(levelUpButton.get(), true); }
void CardInfoPopup::HideLevelUpButton() { SetButtonShown(levelUpButton.get(), false); }

// The buttons share their row: two stand where they are authored, either side of the middle; one
// alone stands in the middle.
void CardInfoPopup::SetButtonShown(platform::Component* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
    auto rectOf = [](platform::Component* c) { return c ? c->gameObject()->GetComponent<platform::RectTransform>() : nullptr; };
    platform::RectTransform* use = rectOf(useButton.get());
    platform::RectTransform* up = rectOf(levelUpButton.get());
    if (!use || !up) return;
    // The authored places are read once, before the first move. Read later, a button already moved
    // to the middle would pass for its authored place.
    if (!_buttonPlacesKnown) {
        _useButtonPlace = use->anchoredPosition();
        _levelUpButtonPlace = up->anchoredPosition();
        _buttonPlacesKnown = true;
    }
    const bool both = use->gameObject()->activeSelf() && up->gameObject()->activeSelf();
    // With the buttons authored at x = -150 and 150, one alone stands at 0. Each keeps its own y.
    const float middle = (_useButtonPlace.x + _levelUpButtonPlace.x) * 0.5f;
    use->SetAnchoredPosition(both ? _useButtonPlace : platform::Vector2{middle, _useButtonPlace.y});
    up->SetAnchoredPosition(both ? _levelUpButtonPlace : platform::Vector2{middle, _levelUpButtonPlace.y});
}
void CardInfoPopup::HideButtons() {
    HideUseButton();
    HideLevelUpButton();
}
void CardInfoPopup::ShowButtons() {
    ShowUseButton();
    // At the top level only the use button comes back, and SetButtonShown keeps it in the middle.
    if (_heroData.upgradeLevel < MAX_LEVEL) ShowLevelUpButton();
}

void CardInfoPopup::Describe(nlohmann::json& out) const {
    PopupController::Describe(out);
    out["hero"] = _heroData.GetHeroName();
    // A text that is not there leaves its key out instead of writing an empty value.
    for (const auto& [key, label] : {std::pair{"levelText", &levelText}, std::pair{"healthText", &healthText},
                                     std::pair{"damageText", &damageText}, std::pair{"levelUpHealthText", &levelUpHealthText},
                                     std::pair{"levelUpDamageText", &levelUpDamageText}})
        if (const platform::Text* t = label->get()) out[key] = t->text;
    const platform::Button* use = useButton.get();
    out["useButtonShown"] = use && use->gameObject()->activeSelf();
    const UpgradeButton* up = levelUpButton.get();
    out["levelUpButtonShown"] = up && up->gameObject()->activeSelf();
}
