// The in-game ability choice and experience bar of the level scenes: a shaded panel with three
// offer cards (category tile behind the icon, name, one-line text, "NEW SKILL" or a star per
// level), the reroll control with its price and the match money, and under the HUD's header the
// experience bar with the match level.
#include "content/ChoicePanel.h"

#include <string>

#include "content/ContentKit.h"
#include "heroes/AbilityItemController.h"
#include "heroes/AbilityManager.h"
#include "heroes/ExperienceController.h"
#include "heroes/RerollController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

const Color kShade = Color::FromHex("#120c1ccc");
const Color kCream = Color::FromHex("#fff4dc");
const Color kGold = Color::FromHex("#ffd35a");
const Color kMuted = Color::FromHex("#cdbfe3");

// OfferCard centres the star cells on index 2, so another count also needs a new middle there and
// a star row wide enough to hold it.
constexpr int kStars = 5;
// With the gap of 30 a card takes 350 units, so three cards span 3 * 320 + 2 * 30 = 1020 and fit
// the 1040 wide offer row.
constexpr float kCardWidth = 320.f;
constexpr float kCardHeight = 520.f;

// A label centred on its parent's middle.
platform::Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size, const std::string& text,
                      int fontSize, Color color) {
    return LabelObject(name, parent, {0.5f, 0.5f}, position, size, text, fontSize, color);
}

void OfferCard(int index, Transform* row) {
    // Index 1 is the middle card: 0, 1 and 2 give x = -350, 0 and 350.
    const float x = (float(index) - 1.f) * (kCardWidth + 30.f);
    GameObject* card = UIObject("Card " + std::to_string(index + 1), row, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0},
                                {kCardWidth, kCardHeight});
    // This image keeps its raycastTarget while the pictures and labels laid over it take no taps,
    // so a tap on the icon or a star still lands on the card and its button.
    AddImage(*card, "Images/Card/offer-card");
    card->AddComponent<platform::Button>();
    auto& item = card->AddComponent<AbilityItemController>();

    GameObject* tile = UIObject("Tile", &card->transform(), {0.5f, 1}, {0.5f, 1}, {0, -150}, {230, 230});
    item.containerImage = &AddImage(*tile, "Images/Ability/Container/gray");
    item.containerImage->raycastTarget = false;
    GameObject* icon = UIObject("Icon", &tile->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -6}, {170, 170});
    item.iconAbility = &AddImage(*icon, "");
    item.iconAbility->raycastTarget = false;
    GameObject* badge = UIObject("Badge", &card->transform(), {1, 1}, {1, 1}, {-34, -34}, {64, 64});
    item.iconContainerImage = &AddImage(*badge, "Images/Ability/Container/gray");
    item.iconContainerImage->raycastTarget = false;

    item.nameAbility = Label("Name", &card->transform(), {0, -40}, {300, 70}, "", 44, kCream);
    item.descriptionAbility = Label("Description", &card->transform(), {0, -110}, {290, 80}, "", 32, kMuted);
    // Shares its place and size with the star row below, so only one of the two should be visible
    // at a time.
    item.newSkillText = Label("New", &card->transform(), {0, -200}, {300, 60}, "NEW SKILL", 38, kGold);

    // The stars' common grandparent is the row: each star sits in its own cell.
    GameObject* stars = UIObject("Stars", &card->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {300, 60});
    // Steps of 56 put the cells at -112, -56, 0, 56 and 112; being 52 wide they leave gaps of 4.
    for (int s = 0; s < kStars; ++s) {
        GameObject* cell = UIObject("Cell " + std::to_string(s + 1), &stars->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {(float(s) - 2.f) * 56.f, 0}, {52, 52});
        GameObject* star = UIFill("Star", &cell->transform());
        platform::Image& image = AddImage(*star, "Images/Particles/star", kGold);
        image.raycastTarget = false;
        item.upgradeLevelStars.emplace_back(&image);
    }
}

}  // namespace

void BuildChoicePanel(Transform* canvas) {
    // The manager sits on the root and the visible parts under Content, so hiding Content leaves
    // the manager's own object active.
    GameObject* root = UIFill("Ability Panel", canvas);
    auto& manager = root->AddComponent<AbilityManager>();
    GameObject* content = UIFill("Content", &root->transform());
    manager.content = content;
    // The shade dims the lane above the cart; taps pass through it, so the cart's slots below stay
    // within reach for placing the chosen card.
    GameObject* shade = UIObject("Shade", &content->transform(), {0, 0.3f}, {1, 1}, {0, 0}, {0, 0});
    // With anchors from 0.3 to 1 and no extra size, the shade leaves the lowest 30 percent clear:
    // 576 units on a canvas 1920 high.
    AddImage(*shade, "", kShade).raycastTarget = false;

    Label("Title", &content->transform(), {0, 560}, {900, 120}, "LEVEL UP!", 96, kGold);
    Label("Hint", &content->transform(), {0, 460}, {900, 70}, "Pick a card, then tap a slot", 44, kCream);
    // The cards reach from -180 to 340 around the middle, which leaves 85 units up to the hint and
    // 50 down to the reroll button.
    GameObject* row = UIObject("Offers", &content->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {1040, kCardHeight});
    for (int i = 0; i < 3; ++i) OfferCard(i, &row->transform());

    GameObject* reroll = UIObject("Reroll", &content->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {420, 140});
    auto& rerollController = reroll->AddComponent<RerollController>();
    GameObject* rerollContent = UIFill("Content", &reroll->transform());
    rerollController.content = rerollContent;
    GameObject* button = UIFill("Button", &rerollContent->transform());
    AddImage(*button, "Images/button-orange");
    button->AddComponent<platform::Button>();
    // The price is read from the constant once, while building, so the label follows a changed
    // PRICE but not a price that varies during a match.
    Label("Label", &button->transform(), {0, 22}, {400, 70}, "REROLL  " + std::to_string(RerollController::PRICE), 56,
          Color::white());
    rerollController.moneyText = Label("Money", &button->transform(), {0, -36}, {400, 50}, "", 34, Color::FromHex("#3a2410"));
    manager.rerollController = &rerollController;
    // Hidden last, once the manager and its reroll controller are wired; the panel has to be
    // switched on through Content to be seen.
    content->SetActive(false);
}

// The bar is shifted 40 to the right to make room for the level badge at its left end: the badge
// starts at -432 from the middle and the bar ends at 420, so the pair looks centred.
void BuildExperienceBar(Transform* hudContent) {
    GameObject* bar = UIObject("Experience Bar", hudContent, {0.5f, 1}, {0.5f, 1}, {40, -250}, {760, 44});
    auto& slider = AddSliderBar(*bar, "", Color::FromHex("#00000080"), "", Color::FromHex("#7fd6ff"), 5);
    slider.interactable = false;
    slider.SetValueWithoutNotify(0.f);

    GameObject* badge = UIObject("Level", &bar->transform(), {0, 0.5f}, {0, 0.5f}, {-50, 0}, {84, 84});
    AddImage(*badge, "Images/slot-level");
    GameObject* text = UIFill("Text", &badge->transform());
    platform::Text& level = AddText(*text, "1", 44, Color::white());
    level.raycastTarget = false;

    auto& experience = bar->AddComponent<ExperienceController>();
    experience.experienceBar = &slider;
    experience.levelText = &level;
}

}  // namespace content
