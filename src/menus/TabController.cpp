/*
 * Keeps a tab's lock and selection flags and moves its label and icon to match. Awake must come
 * before Start, because Lock and UnLock draw the sprites that Awake stored. Select and Deselect
 * each stop the running moves before starting their own, and Select's result tells the caller
 * whether the tab accepted.
 */
#include "menus/TabController.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/LevelDatabase.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/tween/UITweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
constexpr float MOVE_DURATION = 0.1f;
// The two DROP values are distances from where the label stands; the SELECTED_Y values are fixed
// anchored positions.
constexpr float LABEL_DROP = 50.f;
constexpr float LABEL_SELECTED_Y = -50.f;
constexpr float ICON_SELECTED_Y = 30.f;
constexpr float LABEL_HIDE_DROP = 200.f;
const platform::Color LOCKED_TINT{128.f / 255.f, 128.f / 255.f, 128.f / 255.f, 1.f};

platform::RectTransform* RectOf(const platform::Graphic* graphic) { return graphic ? graphic->rectTransform() : nullptr; }
}  // namespace

void TabController::Awake() {
    // Stays null when the object has a plain transform, and GetRectTransform then returns null.
    _rectTransform = dynamic_cast<platform::RectTransform*>(&transform());
    // The authored sprite has to be kept before Lock replaces it with the padlock, or UnLock would
    // have nothing to restore.
    if (platform::Image* image = icon.get()) _initialIcon = image->sprite;
    _lockIcon = platform::Resources::LoadSprite(LOCK_ICON_PATH);
}

void TabController::Start() {
    const std::int32_t unlockLevel = TabUnlockLevel(tabType);
    // Reaching the level is enough: with an unlock level of 5, level 4 locks the tab and level 5
    // opens it.
    if (LevelDatabase::GetCurrentLevel() < unlockLevel)
        Lock(unlockLevel);
    else
        UnLock();
}

void TabController::Lock(std::int32_t lockLevel) {
    _isLock = true;
    if (platform::Image* image = icon.get()) {
        image->sprite = _lockIcon;
        image->color = LOCKED_TINT;
    }
    if (platform::Text* text = unlockText.get()) {
        text->text = fmt::format("LV {0}", lockLevel);
        text->gameObject()->SetActive(true);
    }
}

void TabController::UnLock() {
    _isLock = false;
    if (platform::Image* image = icon.get()) {
        image->sprite = _initialIcon;
        image->color = platform::Color::white();
    }
    if (platform::Text* text = unlockText.get()) text->gameObject()->SetActive(false);
}

bool TabController::Select() {
    if (IsComingSoon(tabType) || _isLock || _isSelected) return false;
    _isSelected = true;
    // Also drops the hiding step of a Deselect still under way, which would otherwise switch the
    // label off after it has been shown here.
    StopMoves();
    if (platform::RectTransform* labelRect = RectOf(label.get())) {
        platform::RectTransform& rect = *labelRect;
        // Relative to the current place: a label left at -250 by Deselect starts from -300, yet
        // still ends at -50 because the target is fixed.
        rect.SetAnchoredPosition(rect.anchoredPosition() - platform::Vector2(0.f, LABEL_DROP));
        rect.gameObject()->SetActive(true);
        _labelMove = platform::UITweens::AnchorPosY(rect, LABEL_SELECTED_Y, MOVE_DURATION);
    }
    if (platform::RectTransform* iconRect = RectOf(icon.get()))
        _iconMove = platform::UITweens::AnchorPosY(*iconRect, ICON_SELECTED_Y, MOVE_DURATION);
    return true;
}

void TabController::Deselect() {
    if (IsComingSoon(tabType)) return;
    _isSelected = false;
    StopMoves();
    if (platform::RectTransform* labelRect = RectOf(label.get())) {
        platform::RectTransform& rect = *labelRect;
        // From the selected position of -50 the label goes to -250. A further Deselect starts from
        // wherever the label is then, so the distances add up until the next Select.
        _labelMove = platform::UITweens::AnchorPosY(rect, rect.anchoredPosition().y - LABEL_HIDE_DROP, MOVE_DURATION)
                         .OnComplete(this, [this] {
                             // Waits for the end so the drop stays visible, and looks the label up
                             // again because it may be gone by then.
                             if (platform::Text* t = label.get()) t->gameObject()->SetActive(false);
                         });
    }
    if (platform::RectTransform* iconRect = RectOf(icon.get()))
        _iconMove = platform::UITweens::AnchorPosY(*iconRect, 0.f, MOVE_DURATION);
}

void TabController::StopMoves() {
    _labelMove.Kill();
    _iconMove.Kill();
}

void TabController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["tabType"] = TabTypeName(tabType);
    out["locked"] = _isLock;
    out["selected"] = _isSelected;
}
