#pragma once
// The upgrade tab's track: 42 stages bought one after another, each raising one of the three
// persisted counters (attack damage, health, attack speed) by one, each dearer than the last.
//
// The track is the list HEALTH, ATTACK_DAMAGE, ATTACK_SPEED repeated 14 times (list position 0
// first), bought from the end toward the start. The stage s (the persisted upgrade level, 1 on a
// fresh install) sells list position 42 - s; at s = 43 everything is bought.
//
// Contracts:
//  - Before its first frame the controller binds the buy button to BuyUpgrade, makes the 42 items
//    ("Prefabs/UI/UpgradeMenuItem" under upgradeMenuItemsParent) and their stage icons
//    ("Prefabs/UI/StageIcon" under stageIconsParent) in list order, then SetIndex(stored level).
//    A stored level outside 1..43 (a damaged save) is warned about once and used clamped.
//  - Price(s) = 50 x 1.2^s in single precision, rounded to the nearest integer with halves to
//    even (60, 72, 86, 104, ... 105824 at 42); INT32_MAX where it would not fit.
//  - SetIndex(s): price, button state, levelText "LEVEL {s}", the level persisted, the looks
//    (positions after 42 - s previous, before it future, at it current) with the matching stage
//    icon sprites, then CenterOnIndex(s).
//  - RefreshButtonState: the buy button is tappable exactly when the coins reach the price;
//    priceText (optional) shows the price in decimal, white when it can be paid, red otherwise.
//  - BuyUpgrade: on a complete track (more stages than items) it only makes the button
//    untappable. With fewer coins than the price it does nothing at all, whatever the button
//    shows (a scripted or stale tap buys nothing). Otherwise it takes the price from the coins,
//    refreshes the main menu's profile strip (the MainMenuController above it, else the scene's),
//    buys the item on offer (OnBuy) and moves on to the next stage.
//  - CenterOnIndex(s): the items container's anchored y goes to 0 for s <= 3, else (3 - s) x 290,
//    and the stage icons container's to that - 34, both linearly over 0.3 s of game time (x kept,
//    the exact end reached); a new call replaces a scroll still running. On an inactive object
//    (no routine can run) both jump to their ends at once; a scroll cut short by hiding the tab
//    goes on from where it stood when the tab is shown again.
#include <cstdint>
#include <vector>

#include "data/UpgradeItemType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "platform/render/Sprite.h"

namespace platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform

class UpgradeMenuItemController;

class UpgradeMenuController : public platform::Behaviour {
public:
    static constexpr const char* STAGE_ICON_TEMPLATE_PATH = "Prefabs/UI/StageIcon";
    static constexpr const char* STAGE_ICON_PREVIOUS_PATH = "Images/UpgradeItem/stage-icon-previous";
    static constexpr const char* STAGE_ICON_CURRENT_PATH = "Images/UpgradeItem/stage-icon-current";
    static constexpr const char* STAGE_ICON_FUTURE_PATH = "Images/UpgradeItem/stage-icon-future";
    static constexpr int TRACK_REPEATS = 14;
    static constexpr int ITEM_COUNT = 3 * TRACK_REPEATS;
    static constexpr float ITEM_STEP = 290.f;          // canvas units from one item to the next
    static constexpr float STAGE_ICONS_OFFSET = -34.f; // the icons column sits this far below
    static constexpr float SCROLL_DURATION = 0.3f;     // seconds
    static constexpr int UNSCROLLED_STAGES = 3;        // stages shown without scrolling

    platform::Handle<platform::Text> priceText;
    platform::Handle<platform::Text> levelText;
    platform::Handle<platform::RectTransform> upgradeMenuItemsParent;
    platform::Handle<platform::RectTransform> stageIconsParent;
    platform::Handle<platform::Button> buyButton;
    // A stage was bought (its counter raised): the heroes on the cart take it on.
    platform::Signal<> onUpgradeBought;

    void Awake() override;
    void Start() override;
    void Update() override;

    void AddUpgradeMenuItemController(UpgradeItemType upgradeItemType);
    void SetIndex(std::int32_t index);
    void BuyUpgrade();
    void RefreshButtonState();
    void CenterOnIndex(std::int32_t index);

    // The price of stage `index` by the rule above.
    static std::int32_t Price(std::int32_t index, std::int32_t basePrice = 50, float priceIncreaseFactor = 1.2f);
    // The type at list position p of the track (HEALTH, ATTACK_DAMAGE, ATTACK_SPEED, ...).
    static UpgradeItemType TrackItemAt(int position);
    // The items container's scroll target at stage `index`.
    static float ScrollTarget(std::int32_t index);

    std::int32_t GetIndex() const { return _index; }
    std::int32_t GetPrice() const { return _price; }
    const std::vector<platform::Handle<UpgradeMenuItemController>>& GetItems() const {
        return _upgradeMenuItemControllers;
    }
    const std::vector<platform::Handle<platform::Image>>& GetStageIcons() const { return _stageIcons; }

    void Describe(nlohmann::json& out) const override;

private:
    platform::Routine Scroll(float itemsTarget, float iconsTarget);
    void RefreshMainMenu();

    std::int32_t _index = 0;
    std::int32_t _price = 0;
    std::int32_t _basePrice = 50;
    float _priceIncreaseFactor = 1.2f;
    std::vector<platform::Handle<UpgradeMenuItemController>> _upgradeMenuItemControllers;
    std::vector<platform::Handle<platform::Image>> _stageIcons;
    platform::SpritePtr _stageIconPrevious;
    platform::SpritePtr _stageIconCurrent;
    platform::SpritePtr _stageIconFuture;
    platform::RoutineId _scrollRoutine;
    float _itemsTarget = 0.f;
    float _iconsTarget = STAGE_ICONS_OFFSET;
};
