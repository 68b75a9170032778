// The main menu's profile, name-entry and settings popups:
//  - "Prefabs/UI/Popup/ProfilePopup": the player's icon and name with an edit button, five
//    statistics, and a scrolling grid of the nine profile icons, the chosen one ringed in gold;
//  - "Prefabs/UI/Popup/InputProfileNamePopup": a name field, the hint shown for a refused name,
//    and OK;
//  - "Prefabs/UI/Popup/SettingsPopup": music, sound effects and vibration, each with its switch (and,
//    where the device shows no reminders, a line that says so).
// The menu makes them as authored (not sent Open()), so each is drawn open from the start.
#include <array>
#include <string>

#include "content/Content.h"
#include "content/MenuScreens.h"
#include "data/ProfileIconHelpers.h"
#include "menus/SwitchComponent.h"
#include "platform/assets/Resources.h"
#include "platform/services/LocalNotifications.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "social/IconChild.h"
#include "social/InputProfileNamePopup.h"
#include "social/ProfilePopupController.h"
#include "social/SettingsPopupController.h"

namespace content {
namespace {

// Hex colours here carry alpha in the last pair, so 55 (85 of 255) makes kWell a one-third black
// that darkens whatever panel art lies behind it.
const Color kMuted = Color::FromHex("#cdbfe3");
const Color kWell = Color::FromHex("#00000055");

// A popup root (shade taking the taps below), its content opened to the whole screen, and a
// centred panel of the given size; returns the panel.
template <class TPopup>
GameObject* PopupFrame(const std::string& name, Transform* parent, Vector2 panelSize, TPopup*& popup, GameObject*& root) {
    // TPopup is deduced from the pointer the caller passes in, so the type of that variable
    // decides which controller goes on the root. Both popup and root are outputs, overwritten
    // here; the caller fills in the controller's remaining fields and returns root, not the panel.
    root = UIFill(name, parent);
    AddImage(*root, "", Color::FromHex("#120c1ccc"));
    popup = &root->AddComponent<TPopup>();
    GameObject* content = UIFill("Content", &root->transform());
    popup->content = Rect(content);
    GameObject* panel = UIObject("Panel", &content->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, panelSize);
    AddImage(*panel, "Images/panel");
    return panel;
}

// Places the button from the panel's own size, measured from its centre, so it sits in the top
// right corner of a panel of any size. For 920 x 1400 the centre is at (395, 645): the button's
// right edge reaches 455, just inside the panel's 460. The size passed must be the one the panel
// was made with.
platform::Button* CloseButton(Transform* panel, Vector2 panelSize) {
    GameObject* close = CaptionButton("Close", panel, {0.5f, 0.5f}, {panelSize.x / 2 - 65, panelSize.y / 2 - 55}, {120, 120},
                                      "Images/button-red", "X", 60);
    return close->GetComponent<platform::Button>();
}

// Builds one statistic cell and returns only the value text, which the caller stores in the
// controller. The label doubles as the object's name. Cells are 250 x 130, so callers space them
// 270 across and 150 down to keep gaps of 20.
platform::Text* Stat(Transform* parent, const std::string& label, Vector2 position) {
    GameObject* cell = UIObject(label, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {250, 130});
    AddImage(*cell, "", kWell).raycastTarget = false;
    LabelObject("Label", &cell->transform(), {0.5f, 0.5f}, {0, 32}, {240, 44}, label, 32, kMuted);
    return LabelObject("Value", &cell->transform(), {0.5f, 0.5f}, {0, -18}, {240, 64}, "0", 54, kCream);
}

// Gets the frame from PopupFrame, then builds each block in panel coordinates with the origin at
// the centre, handing the controller a pointer to every part it has a field for. The returned root
// owns the whole tree through its children.
GameObject* Profile(Transform* parent) {
    constexpr Vector2 kSize{920, 1400};
    ProfilePopupController* popup = nullptr;
    GameObject* root = nullptr;
    GameObject* panel = PopupFrame("Profile Popup", parent, kSize, popup, root);
    Transform* p = &panel->transform();
    popup->closeButton = CloseButton(p, kSize);
    LabelObject("Title", p, {0.5f, 0.5f}, {0, 610}, {600, 90}, "PROFILE", 72, kGold);

    GameObject* icon = UIObject("Icon", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {-280, 440}, {200, 200});
    // Same path pattern as the grid below, so the large picture starts as the icon with index 0.
    popup->profileIcon = &AddImage(*icon, "Images/ProfileIcon/0");
    popup->profileIcon->raycastTarget = false;
    GameObject* name = UIObject("Name", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 470}, {440, 80});
    popup->profileNameText = &AddText(*name, "Player", 60, kCream, platform::TextAnchor::MiddleLeft);
    popup->profileNameText->raycastTarget = false;
    popup->profileNameText->richText = false;  // a name is shown as typed
    GameObject* edit = UIObject("Edit Name", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 385}, {300, 80});
    // The button's own image stays a raycast target while the pencil on top of it does not, so a
    // tap on the pencil still counts as a tap on the button.
    AddImage(*edit, "Images/button-blue");
    popup->editProfileNameButton = &edit->AddComponent<platform::Button>();
    GameObject* pencil = UIObject("Pencil", &edit->transform(), {0, 0.5f}, {0, 0.5f}, {45, 4}, {56, 56});
    AddImage(*pencil, "Images/Popup/icon-edit").raycastTarget = false;
    LabelObject("Label", &edit->transform(), {0.5f, 0.5f}, {25, 4}, {200, 60}, "EDIT NAME", 36, Color::white());

    // Three cells above and two below: the lower pair sits at -135 and 135, half a step of 270 off
    // the upper row, which keeps both rows centred.
    popup->trophiesCountText = Stat(p, "TROPHIES", {-270, 220});
    popup->highestTrophiesCountText = Stat(p, "BEST", {0, 220});
    popup->winRateText = Stat(p, "WIN RATE", {270, 220});
    popup->victoriesCountText = Stat(p, "VICTORIES", {-135, 70});
    popup->defeatsCountText = Stat(p, "DEFEATS", {135, 70});

    LabelObject("Icons Title", p, {0.5f, 0.5f}, {0, -50}, {700, 60}, "CHOOSE YOUR ICON", 44, kGold);
    GameObject* view = UIObject("Icons", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -355}, {780, 520});
    // Unlike the statistic wells, this one keeps its raycast target, so a drag that starts in a
    // gap between icons still lands on the scrolling view.
    AddImage(*view, "", kWell);
    auto& scroll = view->AddComponent<platform::ScrollRect>();
    // Anchored and pivoted at the top edge and stretched to the view's width, so the grid starts
    // at its first row and extends downwards. At 640 tall in a 520 window it leaves 120 to scroll.
    GameObject* grid = UIObject("Grid", &view->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 640}, {0.5f, 1});
    scroll.content = Rect(grid);
    auto& layout = grid->AddComponent<platform::GridLayoutGroup>();
    layout.cellSize = {200, 200};
    layout.spacing = {40, 20};
    // Three columns take 3 x 200 + 2 x 40 = 680 of the 780 width, and the centred alignment leaves
    // 50 on each side.
    layout.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    layout.childAlignment = platform::TextAnchor::UpperCenter;
    layout.padding.top = 10;
    // The loop index names the cell, picks its sprite and becomes child.index, so the three must
    // stay in step for a tap to choose the picture shown. The grid's height is fixed above and
    // does not follow ICON_COUNT; a fourth row would need a taller grid.
    for (std::int32_t i = 0; i < ProfileIconHelpers::ICON_COUNT; ++i) {
        // The zero position is only a placeholder, since the layout group places the cells.
        GameObject* cell = UIObject("Icon " + std::to_string(i), &grid->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                    {200, 200});
        AddImage(*cell, "Images/ProfileIcon/" + std::to_string(i));
        cell->AddComponent<platform::Button>();
        auto& child = cell->AddComponent<IconChild>();
        child.index = i;
        // The ring is made for every cell but starts hidden; IconChild holds it so that it can be
        // switched on for the chosen icon. It ignores raycasts, or it would cover the cell's
        // button once shown.
        GameObject* border = UIFill("Border", &cell->transform());
        AddImage(*border, "Images/Popup/icon-border").raycastTarget = false;
        border->SetActive(false);
        child.border = border;
    }
    return root;
}

// Does not use PopupFrame, because here the shade is a button of its own and a sibling of the
// panel rather than the root's image.
GameObject* NameEntry(Transform* parent) {
    GameObject* root = UIFill("Input Profile Name Popup", parent);
    auto& popup = root->AddComponent<InputProfileNamePopup>();
    // Beneath the panel, so that a tap on the panel stays the panel's.
    GameObject* backdrop = UIFill("Backdrop", &root->transform());
    AddImage(*backdrop, "", Color::FromHex("#120c1ccc"));
    popup.backdropButton = &backdrop->AddComponent<platform::Button>();
    GameObject* panel = UIObject("Panel", &root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {880, 620});
    AddImage(*panel, "Images/panel");
    Transform* p = &panel->transform();
    LabelObject("Title", p, {0.5f, 0.5f}, {0, 210}, {700, 90}, "YOUR NAME", 72, kGold);
    // Repeats the panel size given above; change both together, or the button leaves its corner.
    popup.closeButton = CloseButton(p, {880, 620});

    GameObject* field = UIObject("Name Field", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {700, 120});
    AddImage(*field, "", kCream);
    // Stretched to the field with a negative size, which insets it: 700 x 120 becomes 650 x 110, a
    // margin of 25 at each side. The placeholder uses the same rectangle so that hint and typed
    // text start at the same point.
    GameObject* typed = UIObject("Text", &field->transform(), {0, 0}, {1, 1}, {0, 0}, {-50, -10});
    auto& text = AddText(*typed, "", 56, Color::FromHex("#2b1d2e"), platform::TextAnchor::MiddleLeft);
    text.richText = false;  // what a player types is shown as typed
    GameObject* hint = UIObject("Placeholder", &field->transform(), {0, 0}, {1, 1}, {0, 0}, {-50, -10});
    auto& placeholder = AddText(*hint, "3 to 16 characters", 48, Color::FromHex("#8c7fa6"), platform::TextAnchor::MiddleLeft);
    placeholder.raycastTarget = false;
    auto& input = field->AddComponent<platform::InputField>();
    input.textComponent = &text;
    input.placeholder = &placeholder;
    // A 20-character name, for example, fits in the field whole although the hint allows 16.
    input.characterLimit = 32;  // room to type past the limit and be told
    popup.inputField = &input;

    platform::Text* wrong = LabelObject("Wrong", p, {0.5f, 0.5f}, {0, -50}, {760, 60}, "Use 3 to 16 characters", 40,
                                        Color::FromHex("#ff6b6b"));
    // Hidden as authored. The controller is given the object rather than the text, so the whole
    // line is shown or hidden at once.
    wrong->gameObject()->SetActive(false);
    popup.textWrong = wrong->gameObject();
    GameObject* ok = CaptionButton("Ok", p, {0.5f, 0.5f}, {0, -180}, {360, 140}, "Images/button-green", "OK", 64);
    popup.okButton = ok->GetComponent<platform::Button>();
    return root;
}

// Builds a row and returns its switch for the caller to store. The name serves as both object name
// and caption, so changing the wording also renames the object.
SwitchComponent& SwitchRow(Transform* parent, const std::string& name, const std::string& icon, float y) {
    GameObject* row = UIObject(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {760, 130});
    AddImage(*row, "", kWell).raycastTarget = false;
    GameObject* picture = UIObject("Icon", &row->transform(), {0, 0.5f}, {0, 0.5f}, {70, 0}, {90, 90});
    AddImage(*picture, icon).raycastTarget = false;
    // The pivot is on the left edge, so 140 is where the caption begins, clear of the icon, which
    // ends at 115.
    GameObject* label = UIObject("Label", &row->transform(), {0, 0.5f}, {0, 0.5f}, {140, 0}, {330, 70}, {0, 0.5f});
    AddText(*label, name, 48, kCream, platform::TextAnchor::MiddleLeft).raycastTarget = false;

    GameObject* track = UIObject("Switch", &row->transform(), {1, 0.5f}, {1, 0.5f}, {-130, 0}, {220, 96});
    AddImage(*track, "Images/Popup/switch-track");
    // Button and switch share the track object, and the fill and knob ignore raycasts, so a tap
    // anywhere on the track reaches it.
    track->AddComponent<platform::Button>();
    auto& toggle = track->AddComponent<SwitchComponent>();
    GameObject* fill = UIFill("Fill", &track->transform());
    AddImage(*fill, "Images/Popup/switch-fill").raycastTarget = false;
    toggle.fill = fill;
    toggle.textValue = LabelObject("State", &track->transform(), {0, 0.5f}, {-60, 0}, {100, 60}, "OFF", 40, kMuted);
    // The knob starts at the negative end of the switch's travel, matching the "OFF" text. The
    // offset is read from the component, so the switch must be added before the knob is placed.
    GameObject* knob = UIObject("Knob", &track->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-toggle.xTarget, 0}, {84, 84});
    AddImage(*knob, "Images/Popup/switch-knob").raycastTarget = false;
    toggle.handle = Rect(knob);
    return toggle;
}

// The reminder check below runs each time the popup is built, not when the template is registered.
GameObject* Settings(Transform* parent) {
    constexpr Vector2 kSize{880, 820};
    SettingsPopupController* popup = nullptr;
    GameObject* root = nullptr;
    GameObject* panel = PopupFrame("Settings Popup", parent, kSize, popup, root);
    Transform* p = &panel->transform();
    popup->closeButton = CloseButton(p, kSize);
    LabelObject("Title", p, {0.5f, 0.5f}, {0, 310}, {600, 90}, "SETTINGS", 72, kGold);
    // Rows are 130 tall and 160 apart, leaving gaps of 30. The last ends at -235, above the
    // reminder line centred at -300.
    popup->musicSwitchComponent = &SwitchRow(p, "MUSIC", "Images/Popup/icon-music", 150);
    popup->sfxSwitchComponent = &SwitchRow(p, "SOUNDS", "Images/Popup/icon-sound", -10);
    popup->hapticSwitchComponent = &SwitchRow(p, "VIBRATION", "Images/Popup/icon-vibration", -170);
    // Where the device shows no reminders (a browser), the player is told rather than left waiting.
    if (!platform::LocalNotifications::Current().delivers())
        LabelObject("No Reminders", p, {0.5f, 0.5f}, {0, -300}, {760, 60}, "Reminders are not available in the browser", 36,
                    kMuted);
    return root;
}

}  // namespace

// Registers the builder functions under the paths the controllers declare, so a path is changed in
// one place. The name popup's path belongs to the profile controller, not to
// InputProfileNamePopup.
void RegisterProfileTemplates() {
    platform::Resources::RegisterTemplate(ProfilePopupController::TEMPLATE_PATH, Profile);
    platform::Resources::RegisterTemplate(ProfilePopupController::NAME_POPUP_PATH, NameEntry);
    platform::Resources::RegisterTemplate(SettingsPopupController::TEMPLATE_PATH, Settings);
}

}  // namespace content
