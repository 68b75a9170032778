#pragma once
// The card popup of the deck screen, made from TEMPLATE_PATH: a hero's name, description, level,
// health and damage with what the next level adds, a level-up for gems and a use button.
//
// Contracts:
//  - The next level costs upgradeLevel * 75 gems. The balance is tested before every purchase: the
//    button's state is only a hint, and a press with too few gems does nothing, so the gems never
//    go below zero here.
//  - From level 10 the popup shows "Level Max" and no level-up button.
//  - A level-up stores the new card level, refills the popup, refreshes the profile strip and
//    rebuilds the deck screen; the popup then follows the new card object of its hero.
//  - Use shows the hero in the replace panel, puts the deck screen into replace mode and closes.
#include "data/Hero.h"
#include "data/HeroDatabase.h"
#include "data/HeroHelpers.h"
#include "menus/PopupController.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class CardCollectionController;
class UpgradeButton;

class CardInfoPopup : public PopupController {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/Popup/CardInfoPopup";
    static constexpr std::int32_t MAX_LEVEL = HeroDatabase::MAX_CARD_LEVEL;

    platform::Handle<platform::Button> useButton;
    platform::Handle<UpgradeButton> levelUpButton;
    platform::Handle<platform::Text> levelText;
    platform::Handle<platform::Text> nameText;
    platform::Handle<platform::Text> descriptionText;
    platform::Handle<platform::Text> healthText;
    platform::Handle<platform::Text> damageText;
    platform::Handle<platform::Text> levelUpDamageText;
    platform::Handle<platform::Text> levelUpHealthText;
    platform::Handle<platform::Image> iconImage;
    // Parts of the layout that no logic fills.
    platform::Handle<platform::Text> rarityText;
    platform::Handle<platform::Text> energyCountText;
    platform::Handle<platform::Image> headerImage;
    platform::Handle<platform::Image> glowImage;

    void SetData(Hero heroData, CardCollectionController* cardCollectionController);
    void ManageLevelUpButtonState();
    void LoadLevelUpDamageValue(const Hero& heroData);
    void LoadLevelUpHealthValue(const Hero& heroData);
    void OnClickUse();
    void OnClickLevelUp();
    void ShowUseButton();
    void HideUseButton();
    void ShowLevelUpButton();
    void HideLevelUpButton();
    void HideButtons();
    void ShowButtons();
    CardCollectionController* GetCardCollectionController() const { return _cardCollectionController.get(); }
    const Hero& GetHeroData() const { return _heroData; }
    std::int32_t Price() const;

    void Describe(nlohmann::json& out) const override;

protected:
    void OnOpened() override {}
    void OnClosed() override {}

private:
    platform::Routine FollowNewCard();
    void SetButtonShown(platform::Component* button, bool shown);

    Hero _heroData = HeroHelpers::GetHeroData(HeroType::ARCHER, 1);  // until SetData
    platform::Handle<CardCollectionController> _cardCollectionController;
    bool _buttonPlacesKnown = false;
    platform::Vector2 _useButtonPlace{0.f};
    platform::Vector2 _levelUpButtonPlace{0.f};
};
