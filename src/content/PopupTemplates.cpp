// Popup templates, each growing from the middle of the screen when opened:
//  - "Prefabs/Popup/Surrender": a panel asking whether to give the match up, with a red "YES" and
//    a green "NO";
//  - "Prefabs/UI/Popup/UnlockCardPopup": a newly unlocked hero card over turning rays, under a
//    ribbon, with a pulsing hint that a tap goes on.
#include "content/Content.h"

#include "content/ContentKit.h"
#include "content/MenuScreens.h"
#include "menus/SurrenderPopup.h"
#include "menus/UnlockHeroPopupController.h"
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

GameObject* UnlockCard(Transform* parent) {
    GameObject* root = UIFill("Unlock Card Popup", parent);
    AddImage(*root, "", Color::FromHex("#120c1ce6"));
    auto& popup = root->AddComponent<UnlockHeroPopupController>();
    GameObject* grow = UIObject("Content", &root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    popup.content = Rect(grow);
    Transform* g = &grow->transform();

    GameObject* rays = UIObject("Sun Burst", g, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {1150, 1150});
    AddImage(*rays, "Images/sun-ray", Color::FromHex("#ffe7a0cc")).raycastTarget = false;
    rays->transform().SetLocalScale({0, 0, 0});
    popup.sunBurst = Rect(rays);

    GameObject* title = UIObject("Title Line", g, {0.5f, 1.3f}, {0.5f, 1.3f}, {0, 640}, {900, 220});
    AddImage(*title, "Images/ribbon-gold").raycastTarget = false;
    LabelObject("Title", &title->transform(), {0.5f, 0.5f}, {0, 24}, {680, 120}, "NEW HERO!", 88, Color::white());
    popup.titleLine = Rect(title);

    GameObject* card = UIObject("Card", g, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {480, 640});
    AddImage(*card, "Images/panel").raycastTarget = false;
    card->transform().SetLocalScale({0, 0, 0});
    popup.cardItem = Rect(card);
    Transform* c = &card->transform();
    GameObject* icon = UIObject("Icon", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {340, 340});
    popup.iconImage = &AddImage(*icon, "");
    popup.iconImage->raycastTarget = false;
    popup.cardNameText = LabelObject("Name", c, {0.5f, 0}, {0, 150}, {440, 80}, "", 64, kCream);
    popup.cardLevelText = LabelObject("Level", c, {0.5f, 0}, {0, 80}, {440, 60}, "", 46, kGold);

    GameObject* hint = UIObject("Tap To Continue", g, {0.5f, -0.3f}, {0.5f, -0.3f}, {0, -520}, {700, 80});
    AddText(*hint, "Tap to continue", 52, kCream).raycastTarget = false;
    popup.tapToContinue = Rect(hint);
    return root;
}

}  // namespace

void RegisterPopupTemplates() {
    platform::Resources::RegisterTemplate(SurrenderPopup::TEMPLATE_PATH, Surrender);
    platform::Resources::RegisterTemplate(UnlockHeroPopupController::TEMPLATE_PATH, UnlockCard);
}

}  // namespace content
