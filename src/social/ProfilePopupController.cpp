/*
 * Shows the player's name, counts, win rate and icon, and lets them pick another icon or move on
 * to the name entry. Awake collects the icon cells and hooks their buttons, and Start fills in the
 * texts and marks the stored icon. A press on a cell stores its number, then redraws the selection
 * from the stored value and refreshes the menu strip.
 */
#include "social/ProfilePopupController.h"

#include <fmt/format.h>

#include "data/ProfileDatabase.h"
#include "data/ProfileIconHelpers.h"
#include "menus/MainMenuController.h"
#include "menus/NameLabel.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "social/IconChild.h"

// The popup sits in the main menu it was opened from, whose strip shows the profile.
void ProfilePopupController::RefreshMenuStrip() {
    if (auto* menu = gameObject()->GetComponentInParent<MainMenuController>(true)) menu->RefreshProfileData();
}

void ProfilePopupController::Awake() {
    _iconsScrollRect = gameObject()->GetComponentInChildren<platform::ScrollRect>(true);
    _icons.clear();
    if (platform::ScrollRect* scroll = _iconsScrollRect.get())
        for (IconChild* cell : scroll->gameObject()->GetComponentsInChildren<IconChild>(true)) {
            _icons.emplace_back(cell);
            // The listener keeps a handle instead of a raw pointer; if the cell is gone,
            // OnSelectIcon receives null and returns.
            if (platform::Button* b = cell->GetButton())
                b->onClick.AddListener([this, handle = platform::Handle<IconChild>(cell)] { OnSelectIcon(handle.get()); });
        }
}

void ProfilePopupController::Start() {
    PopupController::Start();
    if (platform::Button* b = editProfileNameButton.get()) b->onClick.AddListener([this] { OnEditProfileName(); });
    LoadProfile();
}

std::int32_t ProfilePopupController::WinRate(std::int32_t victories, std::int32_t defeats) {
    // Widened to 64 bits because victories * 100 would overflow 32 bits from 21474837 victories
    // on. The division drops the fraction: 2 victories and 1 defeat give 200 / 3 = 66. No matches
    // gives 0 instead of a division by zero.
    const std::int64_t matches = std::int64_t{victories} + defeats;
    if (matches <= 0) return 0;
    return static_cast<std::int32_t>(std::int64_t{victories} * 100 / matches);
}

void ProfilePopupController::LoadProfile() {
    const std::int32_t victories = ProfileDatabase::GetVictoriesCount();
    const std::int32_t defeats = ProfileDatabase::GetDefeatsCount();
    if (platform::Text* t = profileNameText.get()) {
        // The authored size is read once, zero meaning not yet read. Show may shrink the label,
        // and a later load would otherwise take the shrunken size as its start.
        if (_nameFontSize == 0) _nameFontSize = t->fontSize;
        name_label::Show(*t, ProfileDatabase::GetProfileName(), _nameFontSize);
    }
    if (platform::Text* t = trophiesCountText.get()) t->text = fmt::format("{0}", ProfileDatabase::GetTrophiesCount());
    if (platform::Text* t = highestTrophiesCountText.get())
        t->text = fmt::format("{0}", ProfileDatabase::GetHighestTrophiesCount());
    if (platform::Text* t = victoriesCountText.get()) t->text = fmt::format("{0}", victories);
    if (platform::Text* t = defeatsCountText.get()) t->text = fmt::format("{0}", defeats);
    if (platform::Text* t = winRateText.get()) t->text = fmt::format("{0} %", WinRate(victories, defeats));
    LoadSelectIcon();
}

void ProfilePopupController::LoadSelectIcon() {
    const std::int32_t stored = ProfileDatabase::GetProfileIcon();
    if (platform::Image* i = profileIcon.get()) i->sprite = ProfileIconHelpers::GetSpriteByIconIndex(stored);
    // Clearing first leaves at most one border shown; a stored number without a cell leaves none.
    DeselectAllIcons();
    for (const auto& handle : _icons)
        if (IconChild* cell = handle.get(); cell && cell->index == stored) {
            cell->Select();
            break;
        }
}

void ProfilePopupController::DeselectAllIcons() {
    for (const auto& handle : _icons)
        if (IconChild* cell = handle.get()) cell->Deselect();
}

void ProfilePopupController::OnSelectIcon(IconChild* iconChild) {
    if (!iconChild) return;
    // Stored first, because LoadSelectIcon reads the choice back from the profile.
    ProfileDatabase::SetProfileIcon(iconChild->index);
    LoadSelectIcon();
    RefreshMenuStrip();
}

void ProfilePopupController::OnEditProfileName() {
    // Created beside this popup, not under it, so that it outlives the destruction below and still
    // finds the main menu among its parents.
    platform::Resources::Instantiate(NAME_POPUP_PATH, transform().parent());
    platform::Destroy(gameObject());
}
