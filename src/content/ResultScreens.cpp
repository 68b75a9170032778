// The win and lose screens: a backdrop that darkens, then blocks that fly in from the edges to the
// middle of the screen: the title ribbon (from above, on the win screen over turning rays), the
// trophy change (from the left), a subtitle (from the right), the coin and gem rewards (from
// below) and last the button back to the menu (from below).
#include "content/MenuScreens.h"
#include "menus/LoseMenuController.h"
#include "menus/WinMenuController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

struct ResultArt {
    const char* ribbon;
    const char* title;
    const char* subtitle;
    const char* button;
    const char* caption;
};

// The blocks shared by both screens, filled into the controller's fields; returns the header.
GameObject* ResultBlocks(ResultMenuController& menu, GameObject* content, const ResultArt& art) {
    Transform* c = &content->transform();
    GameObject* backdrop = UIFill("Background", c);
    menu.background = &AddImage(*backdrop, "", Color::FromHex("#120c1c00"));

    GameObject* header = UIObject("Header", c, {0.5f, 1.3f}, {0.5f, 1.3f}, {0, 560}, {900, 220});
    menu.header = Rect(header);
    GameObject* ribbon = UIFill("Ribbon", &header->transform());
    AddImage(*ribbon, art.ribbon).raycastTarget = false;
    LabelObject("Title", &header->transform(), {0.5f, 0.5f}, {0, 24}, {640, 130}, art.title, 96, Color::white());

    GameObject* subtitle = UIObject("Subtitle", c, {1.5f, 0.5f}, {1.5f, 0.5f}, {0, 390}, {900, 70});
    menu.subTitleLine = Rect(subtitle);
    AddText(*subtitle, art.subtitle, 48, kCream).raycastTarget = false;

    GameObject* trophies = UIObject("Trophies", c, {-0.5f, 0.5f}, {-0.5f, 0.5f}, {0, 250}, {420, 130});
    menu.tropheeContainer = Rect(trophies);
    GameObject* row = UIFill("Trophy Row", &trophies->transform());
    AddImage(*row, "", Color::FromHex("#00000066")).raycastTarget = false;
    GameObject* trophy = UIObject("Icon", &row->transform(), {0, 0.5f}, {0, 0.5f}, {80, 0}, {120, 120});
    AddImage(*trophy, "Images/icon-trophy").raycastTarget = false;
    LabelObject("Count", &row->transform(), {0.5f, 0.5f}, {50, 0}, {260, 110}, "+0", 76, kGold);

    GameObject* items = UIObject("Items", c, {0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0}, {820, 260});
    menu.items = Rect(items);
    AddImage(*items, "Images/panel").raycastTarget = false;
    Transform* i = &items->transform();
    GameObject* coin = UIObject("Coin", i, {0.5f, 0.5f}, {0.5f, 0.5f}, {-270, 0}, {130, 130});
    AddImage(*coin, "Images/icon-coin").raycastTarget = false;
    menu.coinText = LabelObject("Coins", i, {0.5f, 0.5f}, {-95, 0}, {220, 100}, "+0", 72, kGold);
    GameObject* gem = UIObject("Gem", i, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {130, 130});
    AddImage(*gem, "Images/icon-gem").raycastTarget = false;
    menu.gemText = LabelObject("Gems", i, {0.5f, 0.5f}, {275, 0}, {220, 100}, "+0", 72, Color::FromHex("#9fe8ff"));

    CaptionButton("Button", c, {0.5f, -0.6f}, {0, -430}, {520, 190}, art.button, art.caption, 80);
    return header;
}

platform::Button* ScreenButton(GameObject* content) {
    return content->transform().Find("Button")->gameObject()->GetComponent<platform::Button>();
}

}  // namespace

void BuildWinMenu(Transform* canvas) {
    GameObject* content = nullptr;
    auto& win = MenuRoot<WinMenuController>("Win Menu", canvas, content);
    GameObject* header = ResultBlocks(win, content,
                                      {"Images/ribbon-gold", "VICTORY!", "The cart rolls on!", "Images/button-green", "CONTINUE"});
    // The rays turn behind the ribbon and fly in with it.
    GameObject* rays = UIObject("Sun Burst", &header->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {980, 980});
    AddImage(*rays, "Images/sun-ray", Color::FromHex("#ffe7a0aa")).raycastTarget = false;
    rays->transform().SetSiblingIndex(0);
    win.sunBurst = Rect(rays);
    win.continueButton = ScreenButton(content);
}

void BuildLoseMenu(Transform* canvas) {
    GameObject* content = nullptr;
    auto& lose = MenuRoot<LoseMenuController>("Lose Menu", canvas, content);
    ResultBlocks(lose, content,
                 {"Images/ribbon-grey", "DEFEAT", "The monsters broke through...", "Images/button-orange", "TRY AGAIN"});
    lose.retryButton = ScreenButton(content);
}

}  // namespace content
