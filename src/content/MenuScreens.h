#pragma once
// The four full-screen menus of the level scenes, each under `canvas`: its controller on a root
// that fills the screen and its content as the one child it shows and hides. Every screen is laid
// out on the 1080 x 1920 reference canvas.
#include "content/ContentKit.h"

namespace content {

void BuildHud(Transform* canvas);
void BuildMainMenu(Transform* canvas);
void BuildWinMenu(Transform* canvas);
void BuildLoseMenu(Transform* canvas);

// The main menu's tab contents, each filling the content object it is given (the area between
// the profile strip and the tab bar).
void BuildUpgradeTab(Transform* upgradeContent);
void BuildDeckTab(Transform* heroContent);

// Shared by the screens: a menu root with its content (inactive until the menu manager shows it).
template <class TMenu>
TMenu& MenuRoot(const std::string& name, Transform* canvas, GameObject*& content) {
    GameObject* root = UIFill(name, canvas);
    content = UIFill("Content", &root->transform());
    auto& menu = root->AddComponent<TMenu>();
    menu.content = &content->transform();
    content->SetActive(false);
    return menu;
}

// A pressable picture with a centred caption.
GameObject* CaptionButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                          const std::string& sprite, const std::string& caption, int fontSize);
// A rounded dark pill with an icon on its left and a number label, which it returns.
platform::Text* CounterPill(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, float width,
                            const std::string& iconSprite, Color textColor);

inline const Color kCream = Color::FromHex("#fff4dc");
inline const Color kGold = Color::FromHex("#ffd35a");
inline const Color kPlumShade = Color::FromHex("#1d1530cc");

}  // namespace content
