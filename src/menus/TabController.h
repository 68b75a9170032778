#pragma once
// One tab of the main menu's bar: its touch area, its picture, a caption shown only while it is
// selected, and a lock by player level.
//
// Contracts:
//  - The lock is decided once, before the first frame, from LevelDatabase::GetCurrentLevel() and
//    TabUnlockLevel (TabType.h): a locked tab shows the padlock sprite ("Images/icon-lock") tinted
//    mid-grey and "LV n" in unlockText; an open one shows its authored icon in white.
//  - Select() refuses (false, nothing changed) a coming-soon tab, a locked tab or a tab already
//    selected. Otherwise the label drops 50 units, appears, and rises to anchored Y -50 while the
//    icon rises to Y 30, both over 0.1 s.
//  - Deselect() (nothing for coming-soon tabs) sends the label 200 units down over 0.1 s and hides
//    it at the end, and brings the icon back to Y 0. It is harmless on a tab that was not selected.
//  - A new Select or Deselect replaces the label and icon movements still running from the last
//    one, so quick touches never leave a label hidden under a selected tab.
#include <cstdint>

#include "menus/TabType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform

class TabController : public platform::Behaviour {
public:
    static constexpr const char* LOCK_ICON_PATH = "Images/icon-lock";

    platform::Handle<platform::Button> button;
    TabType tabType = TabType::BATTLE;
    platform::Handle<platform::Image> icon;
    platform::Handle<platform::Text> label;
    platform::Handle<platform::Text> unlockText;

    void Awake() override;
    void Start() override;

    void Lock(std::int32_t lockLevel);
    void UnLock();
    // The flag only; the looks stay as they are.
    void SetLock(bool isL) { _isLock = isL; }
    bool Select();
    void Deselect();

    platform::Button* GetButton() const { return button.get(); }
    platform::RectTransform* GetRectTransform() const { return _rectTransform.get(); }
    bool IsSelected() const { return _isSelected; }
    bool IsLock() const { return _isLock; }
    void Describe(nlohmann::json& out) const override;

private:
    void StopMoves();

    bool _isSelected = false;
    bool _isLock = false;
    platform::Handle<platform::RectTransform> _rectTransform;
    platform::SpritePtr _initialIcon;
    platform::SpritePtr _lockIcon;
    platform::Tween _labelMove;
    platform::Tween _iconMove;
};
