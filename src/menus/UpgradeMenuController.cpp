/*
 * Builds the upgrade track, sells its stages one by one and scrolls the list to the stage on
 * offer. Awake loads the icon sprites, Start fills the two lists and enters the stored stage, and
 * SetIndex is the one place that changes the stage: it derives price, button, looks and scroll
 * target from it. A purchase pays, raises the item's counter, then calls SetIndex for the next
 * stage. Update restarts a scroll that ended short of its targets.
 */
#include "menus/UpgradeMenuController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/ProfileDatabase.h"
#include "data/RangeWarning.h"
#include "menus/MainMenuController.h"
#include "menus/UpgradeMenuItemController.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

const platform::Color kPayableColor{1, 1, 1, 1};
const platform::Color kUnpayableColor{1, 0.3f, 0.3f, 1};
// Summed frame times drift: a scroll whose elapsed time is this close to its length is done.
constexpr double kTimeTolerance = 1e-6;

// Nearest integer, halves to the even neighbour, whatever the floating-point rounding mode.
double RoundHalfToEven(double x) {
    // With x = 86.4 the fraction is 0.4 and the result 86; the ties 2.5 and 3.5 give 2 and 4.
    const double lower = std::floor(x);
    const double fraction = x - lower;
    if (fraction < 0.5) return lower;
    if (fraction > 0.5) return lower + 1;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

void SetAnchoredY(platform::RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace

std::int32_t UpgradeMenuController::Price(std::int32_t index, std::int32_t basePrice, float priceIncreaseFactor) {
    const float price = float(basePrice) * std::pow(priceIncreaseFactor, float(index));
    // Written as a negated comparison so that NaN is caught along with infinity and large values,
    // since converting those to an integer is undefined. With the default base and factor the cap
    // applies from index 97.
    if (!(price < 2147483648.f)) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(RoundHalfToEven(double(price)));
}

UpgradeItemType UpgradeMenuController::TrackItemAt(int position) {
    static constexpr UpgradeItemType kPattern[3] = {UpgradeItemType::HEALTH, UpgradeItemType::ATTACK_DAMAGE,
                                                    UpgradeItemType::ATTACK_SPEED};
    // In C++ the remainder of a negative number is negative, so 3 is added and the remainder taken
    // again: -1 becomes 2, the last entry of the pattern.
    return kPattern[((position % 3) + 3) % 3];
}

float UpgradeMenuController::ScrollTarget(std::int32_t index) {
    if (index <= UNSCROLLED_STAGES) return 0.f;
    // Stage 5 gives (3 - 5) x 290 = -580.
    return float(UNSCROLLED_STAGES - index) * ITEM_STEP;
}

void UpgradeMenuController::Awake() {
    _upgradeMenuItemControllers.clear();
    _stageIcons.clear();
    _stageIconPrevious = platform::Resources::LoadSprite(STAGE_ICON_PREVIOUS_PATH);
    _stageIconCurrent = platform::Resources::LoadSprite(STAGE_ICON_CURRENT_PATH);
    _stageIconFuture = platform::Resources::LoadSprite(STAGE_ICON_FUTURE_PATH);
}

void UpgradeMenuController::Start() {
    _price = _basePrice;
    if (platform::Button* button = buyButton.get()) {
        // The listener holds a handle, not a raw pointer, and looks the controller up at each tap,
        // so a tap after its destruction does nothing.
        platform::Handle<UpgradeMenuController> self(this);
        button->onClick.AddListener([self] {
            if (UpgradeMenuController* menu = self.get()) menu->BuyUpgrade();
        });
    }
    // Has to come before SetIndex, which counts the stage back from the length of the list built
    // here.
    for (int p = 0; p < ITEM_COUNT; ++p) AddUpgradeMenuItemController(TrackItemAt(p));

    const std::int32_t stored = ProfileDatabase::GetUpgradeLevel();
    // The upper bound is one past the last item because 43 is the valid stage of a finished track;
    // a stored 0 becomes 1, a stored 50 becomes 43.
    const std::int32_t index = std::clamp(stored, std::int32_t{1}, std::int32_t{ITEM_COUNT + 1});
    if (index != stored) WarnOutOfRangeOnce("Upgrade level", stored, index);
    // Also writes the clamped level back to the profile.
    SetIndex(index);
}

// Adds one item and one icon per call. SetIndex pairs the two lists by position, so they must grow
// in the same order.
void UpgradeMenuController::AddUpgradeMenuItemController(UpgradeItemType upgradeItemType) {
    if (platform::GameObject* made =
            platform::Resources::Instantiate(UpgradeMenuItemController::TEMPLATE_PATH, upgradeMenuItemsParent.get())) {
        if (auto* item = made->GetComponent<UpgradeMenuItemController>()) {
            item->SetData(upgradeItemType);
            _upgradeMenuItemControllers.emplace_back(item);
        }
    }
    if (platform::GameObject* made = platform::Resources::Instantiate(STAGE_ICON_TEMPLATE_PATH, stageIconsParent.get()))
        if (auto* icon = made->GetComponent<platform::Image>()) _stageIcons.emplace_back(icon);
}

void UpgradeMenuController::SetIndex(std::int32_t index) {
    _index = index;
    // Computed before RefreshButtonState, which compares the coins with this member.
    _price = Price(index, _basePrice, _priceIncreaseFactor);
    RefreshButtonState();
    if (platform::Text* text = levelText.get()) text->text = fmt::format("LEVEL {0}", index);
    ProfileDatabase::SetUpgradeLevel(index);

    const long long n = static_cast<long long>(_upgradeMenuItemControllers.size());
    // The track is sold from its end: with 42 items, stage 1 offers position 41 and stage 42
    // position 0. Stage 43 gives -1, so every position takes the previous look.
    const long long onOffer = n - index;
    for (long long p = 0; p < n; ++p) {
        UpgradeMenuItemController* item = _upgradeMenuItemControllers[std::size_t(p)].get();
        platform::Image* icon = std::size_t(p) < _stageIcons.size() ? _stageIcons[std::size_t(p)].get() : nullptr;
        const platform::SpritePtr* sprite = nullptr;
        if (p > onOffer) {
            if (item) item->ApplyPreviousState();
            sprite = &_stageIconPrevious;
        } else if (p < onOffer) {
            if (item) item->ApplyFutureState();
            sprite = &_stageIconFuture;
        } else {
            if (item) item->ApplyCurrentState();
            sprite = &_stageIconCurrent;
        }
        if (icon) icon->sprite = *sprite;
    }
    CenterOnIndex(index);
}

void UpgradeMenuController::RefreshButtonState() {
    // Having exactly the price is enough.
    const bool payable = ProfileDatabase::GetCoinCount() >= _price;
    if (platform::Button* button = buyButton.get()) button->interactable = payable;
    if (platform::Text* text = priceText.get()) {
        text->text = fmt::format("{0}", _price);
        text->color = payable ? kPayableColor : kUnpayableColor;
    }
}

void UpgradeMenuController::BuyUpgrade() {
    const long long n = static_cast<long long>(_upgradeMenuItemControllers.size());
    if (n < _index) {
        if (platform::Button* button = buyButton.get()) button->interactable = false;
        return;
    }
    // The coins are read again here instead of relying on the button, whose state dates from the
    // last refresh.
    const std::int32_t coins = ProfileDatabase::GetCoinCount();
    if (coins < _price) return;
    // The price, the upgrade's counter and the next stage land together.
    platform::KeyValueStore::Transaction purchase;
    // The transaction object lives until the method returns, so the counter, the stage written by
    // SetIndex and the onUpgradeBought listeners all run within its scope.
    ProfileDatabase::SetCoinCount(coins - _price);
    RefreshMainMenu();
    // Uses the stage being paid for, so it must run before SetIndex moves on. At stage 1 of 42
    // items this is position 41, an ATTACK_SPEED item.
    const long long position = n - _index;
    if (position >= 0 && position < n)
        if (UpgradeMenuItemController* item = _upgradeMenuItemControllers[std::size_t(position)].get()) item->OnBuy();
    SetIndex(_index + 1);
    // Comes last, so listeners find the counter raised and the next stage already set.
    onUpgradeBought.Invoke();
}

void UpgradeMenuController::RefreshMainMenu() {
    MainMenuController* menu = gameObject()->GetComponentInParent<MainMenuController>(true);
    if (!menu) menu = platform::FindObjectOfType<MainMenuController>(true);
    if (menu) menu->RefreshProfileData();
}

void UpgradeMenuController::CenterOnIndex(std::int32_t index) {
    StopRoutine(_scrollRoutine);
    _scrollRoutine = {};
    // The targets are kept in members, not just passed to the routine, so that Update can tell
    // whether a scroll still has to be finished.
    _itemsTarget = ScrollTarget(index);
    _iconsTarget = _itemsTarget + STAGE_ICONS_OFFSET;
    if (!gameObject()->activeInHierarchy()) {
        SetAnchoredY(upgradeMenuItemsParent.get(), _itemsTarget);
        SetAnchoredY(stageIconsParent.get(), _iconsTarget);
        return;
    }
    _scrollRoutine = StartRoutine(Scroll(_itemsTarget, _iconsTarget));
}

void UpgradeMenuController::Update() {
    // Hiding the tab ends its routines: a scroll it cut short resumes here.
    if (HasRoutines()) return;
    const platform::RectTransform* items = upgradeMenuItemsParent.get();
    const platform::RectTransform* icons = stageIconsParent.get();
    // Exact comparison works because Scroll ends by writing these very targets; stopping at a
    // merely close value would start a new scroll again and again.
    if ((items && items->anchoredPosition().y != _itemsTarget) || (icons && icons->anchoredPosition().y != _iconsTarget))
        _scrollRoutine = StartRoutine(Scroll(_itemsTarget, _iconsTarget));
}

platform::Routine UpgradeMenuController::Scroll(float itemsTarget, float iconsTarget) {
    // Starts from where the containers stand now, so a replaced or resumed scroll continues
    // without a jump and takes the full duration again.
    const float itemsStart = upgradeMenuItemsParent ? upgradeMenuItemsParent->anchoredPosition().y : itemsTarget;
    const float iconsStart = stageIconsParent ? stageIconsParent->anchoredPosition().y : iconsTarget;
    const double startTime = platform::Time::timeAsDouble();
    for (;;) {
        const double elapsed = platform::Time::timeAsDouble() - startTime;
        if (elapsed + kTimeTolerance >= SCROLL_DURATION) break;
        const float progress = std::clamp(float(elapsed / SCROLL_DURATION), 0.f, 1.f);
        // From stage 3 to stage 4 the items go from 0 to -290; after 0.15 s progress is 0.5 and y
        // is -145. The containers are looked up anew each frame, as they may disappear while the
        // routine waits.
        SetAnchoredY(upgradeMenuItemsParent.get(), itemsStart + (itemsTarget - itemsStart) * progress);
        SetAnchoredY(stageIconsParent.get(), iconsStart + (iconsTarget - iconsStart) * progress);
        co_await platform::NextFrame{};
    }
    // The loop leaves before progress reaches 1, so the end position is set here.
    SetAnchoredY(upgradeMenuItemsParent.get(), itemsTarget);
    SetAnchoredY(stageIconsParent.get(), iconsTarget);
    _scrollRoutine = {};
}

void UpgradeMenuController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["stage"] = _index;
    out["price"] = _price;
    const platform::Button* button = buyButton.get();
    out["buyTappable"] = button && button->interactable;
    out["items"] = _upgradeMenuItemControllers.size();
}
