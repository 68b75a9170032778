// Popup templates: "Prefabs/Popup/Surrender", a panel asking whether to give the match up, with a
// red "YES" and a green "NO". The panel's frame grows from the middle of the screen when opened.
#include "content/Content.h"

#include "content/ContentKit.h"
#include "menus/SurrenderPopup.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

GameObject* PopupButton(const char* name, Transform* parent, Vector2 position, const char* sprite, const char* label) {
    GameObject* button = UIObject(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {360, 140});
    AddImage(*button, sprite);
    button->AddComponent<platform::Button>();
    GameObject* text = UIFill("Label", &button->transform());
    AddText(*text, label, 60, Color::white()).raycastTarget = false;
    return button;
}

GameObject* Surrender(Transform* parent) {
    GameObject* root = UIFill("Surrender Popup", parent);
    AddImage(*root, "", Color::FromHex("#120c1ccc"));  // takes the taps meant for what lies below
    auto& popup = root->AddComponent<SurrenderPopup>();
    // The frame that grows: authored as a point in the middle, opened to the whole screen.
    GameObject* grow = UIObject("Content", &root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    popup.content = Rect(grow);
    GameObject* panel = UIObject("Panel", &grow->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 620});
    AddImage(*panel, "Images/panel");
    GameObject* title = UIObject("Title", &panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {780, 200});
    AddText(*title, "Give up this match?", 72, Color::FromHex("#fff4dc")).raycastTarget = false;
    popup.yesButton = PopupButton("Yes", &panel->transform(), {-200, -130}, "Images/button-red", "YES")->GetComponent<platform::Button>();
    popup.closeButton = PopupButton("No", &panel->transform(), {200, -130}, "Images/button-green", "NO")->GetComponent<platform::Button>();
    return root;
}

}  // namespace

void RegisterPopupTemplates() { platform::Resources::RegisterTemplate(SurrenderPopup::TEMPLATE_PATH, Surrender); }

}  // namespace content
