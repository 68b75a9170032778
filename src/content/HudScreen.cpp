// The in-game HUD: a header that slides down from above the screen (wave counter in the middle,
// monsters still to kill on the left, match money on the right), the "Fight!" word, the
// experience bar, and a footer with the give-up button.
#include "content/ChoicePanel.h"
#include "content/MenuScreens.h"
#include "menus/InGameMenuController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

void BuildHud(Transform* canvas) {
    GameObject* content = nullptr;
    auto& hud = MenuRoot<InGameMenuController>("In Game Menu", canvas, content);
    // Authored just above the top edge; the entry animation brings both anchors to the edge.
    GameObject* header = UIObject("Header", &content->transform(), {0, 1.12f}, {1, 1.12f}, {0, 0}, {0, 200}, {0.5f, 1});
    AddImage(*header, "", kPlumShade).raycastTarget = false;
    hud.header = Rect(header);
    hud.waveIndexText = LabelObject("Wave", &header->transform(), {0.5f, 0.5f}, {0, 10}, {440, 90}, "Wave 1 / 1", 64,
                                    Color::white());
    hud.monsterRemainingText = CounterPill("Monsters Remaining", &header->transform(), {0, 0.5f}, {175, 10}, 250,
                                           "Images/icon-monster", Color::FromHex("#ff9a8a"));
    hud.moneyInGameText = CounterPill("Money", &header->transform(), {1, 0.5f}, {-175, 10}, 250, "Images/icon-coin", kGold);
    hud.fightText = LabelObject("Fight", &content->transform(), {0.5f, 0.5f}, {0, 200}, {800, 200}, "Fight!", 150, kGold);
    Rect(hud.fightText->gameObject())->SetLocalScale({0, 0, 0});

    GameObject* footer = UIObject("Footer", &content->transform(), {0, 0}, {1, 0}, {0, 0}, {0, 140}, {0.5f, 0});
    hud.footer = Rect(footer);
    GameObject* surrender =
        CaptionButton("Surrender", &footer->transform(), {0, 0.5f}, {170, 10}, {280, 104}, "Images/button-red", "GIVE UP", 44);
    hud.surrenderButton = surrender->GetComponent<platform::Button>();
    BuildExperienceBar(&content->transform());
}

}  // namespace content
