// The hero tab of the main menu and its templates:
//  - "Prefabs/UI/Card/CardCollection": a hero card, its unlocked face (blue frame, light behind the
//    hero, level, name plate) and its locked face (grey frame, shadowed hero, unlock text);
//  - "Prefabs/UI/Popup/CardInfoPopup": the card popup (big card, name, level, description, health
//    and damage with the next level's gains, use and level-up buttons, close);
//  - the deck screen: the deck's card at the top, the collection grid of every card below, and the
//    replace panel that takes the collection's place while a chosen card waits to be swapped in.
#include "content/Content.h"
#include "content/MenuScreens.h"
#include "menus/CardCollectionController.h"
#include "menus/CardFrameController.h"
#include "menus/CardInfoPopup.h"
#include "menus/DeckMenuController.h"
#include "menus/ReplaceCardController.h"
#include "menus/UpgradeButton.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

const Color kMuted = Color::FromHex("#cdbfe3");
const Color kGain = Color::FromHex("#7dff8a");
const Color kSection = Color::FromHex("#1d153099");
// Also the grid's cell size and the deck slot's size. The offsets in CardFaces are fixed numbers
// fitted to it, so changing it means moving them too.
constexpr Vector2 kCardSize{280, 380};

// A picture centred on its parent's middle.
platform::Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, const std::string& sprite) {
    return PictureObject(name, parent, {0.5f, 0.5f}, position, size, sprite);
}

// The two faces on `card` (a 280 x 380 element), wired into its frame.
CardFrameController& CardFaces(GameObject& card, platform::Image** icon, platform::Text** level, platform::Text** name) {
    // Adds the frame component and fills in what belongs to it. The icon, level and name go back
    // through the pointers, which must not be null, because CardTemplate and CardInfoTemplate
    // store them in different components.
    auto& frame = card.AddComponent<CardFrameController>();
    GameObject* active = UIFill("Active", &card.transform());
    frame.activeContent = active;
    Transform* a = &active->transform();
    frame.bgImage = Picture("Frame", a, {0, 0}, kCardSize, "Images/Card/card-frame");
    // Light and icon share a centre, so 240 against 210 leaves a rim of 15 units around the hero;
    // the light is added first to stay behind it.
    frame.lightImage = Picture("Light", a, {0, 45}, {240, 240}, "Images/Card/card-light");
    *icon = Picture("Icon", a, {0, 45}, {210, 210}, "");
    // The level text is a direct child of this badge. CardInfoTemplate relies on that when it
    // hides the badge through the text's parent.
    GameObject* badge = UIObject("Level Badge", a, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -62}, {130, 44});
    AddImage(*badge, "", Color::FromHex("#2b1d2ecc")).raycastTarget = false;
    *level = LabelObject("Level", &badge->transform(), {0.5f, 0.5f}, {0, 0}, {130, 44}, "LVL 1", 32, kGold);
    Picture("Name Plate", a, {0, -152}, {250, 66}, "Images/Card/name-plate");
    *name = LabelObject("Name", a, {0.5f, 0.5f}, {0, -150}, {240, 56}, "", 40, kCream);

    GameObject* inactive = UIFill("Locked", &card.transform());
    frame.inactiveContent = inactive;
    Transform* i = &inactive->transform();
    Picture("Frame", i, {0, 0}, kCardSize, "Images/Card/card-locked");
    frame.iconInactiveImage = Picture("Icon", i, {0, 45}, {210, 210}, "");
    frame.levelUnlockText = LabelObject("Unlock", i, {0.5f, 0.5f}, {0, -128}, {250, 96}, "", 34, kMuted);
    // Both faces cover the same rectangle, so one of them has to be off; a new card starts with
    // its unlocked face.
    inactive->SetActive(false);
    return frame;
}

GameObject* CardTemplate(Transform* parent) {
    GameObject* card = UIObject("Card", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCardSize);
    // Fully transparent, yet needed: what CardFaces adds takes no taps, so without this image the
    // button would have nothing to be touched by.
    AddImage(*card, "", Color::FromHex("#00000000"));  // the touch area
    auto& controller = card->AddComponent<CardCollectionController>();
    controller.button = &card->AddComponent<platform::Button>();
    platform::Image* icon = nullptr;
    platform::Text* level = nullptr;
    platform::Text* name = nullptr;
    CardFaces(*card, &icon, &level, &name);
    controller.iconImage = icon;
    controller.levelText = level;
    controller.nameText = name;
    return card;
}

GameObject* StatLine(const std::string& name, Transform* parent, Vector2 position, const std::string& icon,
                     platform::Text** value, platform::Text** gain) {
    // The icon starts at the line's left edge, -180. The value's box runs from -100 to 40 and the
    // gain's from 35 to 175, so long numbers soon meet.
    GameObject* line = UIObject(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {360, 90});
    Picture("Icon", &line->transform(), {-140, 0}, {80, 80}, icon);
    *value = LabelObject("Value", &line->transform(), {0.5f, 0.5f}, {-30, 0}, {140, 80}, "0", 60, kCream);
    *gain = LabelObject("Gain", &line->transform(), {0.5f, 0.5f}, {105, 0}, {140, 80}, "(+0)", 44, kGain);
    return line;
}

GameObject* CardInfoTemplate(Transform* parent) {
    GameObject* root = UIFill("Card Info Popup", parent);
    // Unlike the shade of the ability panel, this one keeps its raycastTarget, so taps beside the
    // panel stop here and do not reach the menu behind.
    AddImage(*root, "", Color::FromHex("#120c1ccc"));
    auto& popup = root->AddComponent<CardInfoPopup>();
    // A point without size in the middle of the screen: scaling it scales the whole panel about
    // its centre, while the shade on the root keeps its size.
    GameObject* grow = UIObject("Content", &root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    popup.content = Rect(grow);
    GameObject* panel = UIObject("Panel", &grow->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {920, 1260});
    AddImage(*panel, "Images/panel");
    Transform* p = &panel->transform();

    popup.nameText = LabelObject("Name", p, {0.5f, 0.5f}, {0, 530}, {700, 100}, "", 80, kGold);
    popup.levelText = LabelObject("Level", p, {0.5f, 0.5f}, {0, 450}, {600, 60}, "Level 1", 48, kCream);

    GameObject* card = UIObject("Card", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 190}, kCardSize);
    // At 1.15 the card is 437 high and reaches from -28.5 to 408.5, between the level line, which
    // ends at 420, and the description, which starts at -55.
    card->transform().SetLocalScale({1.15f, 1.15f, 1.f});
    platform::Image* icon = nullptr;
    platform::Text* level = nullptr;
    platform::Text* name = nullptr;
    CardFaces(*card, &icon, &level, &name);
    popup.iconImage = icon;
    level->transform().parent()->gameObject()->SetActive(false);  // the popup's own labels say it
    // The card's plate carries the authored card kind instead of the name said above it.
    popup.rarityText = name;
    name->text = "HERO CARD";
    name->fontSize = 34;

    popup.descriptionText = LabelObject("Description", p, {0.5f, 0.5f}, {0, -110}, {800, 110}, "", 40, kMuted);
    platform::Text* value = nullptr;
    platform::Text* gain = nullptr;
    StatLine("Health", p, {-200, -240}, "Images/Card/stat-health", &value, &gain);
    // Both pointers are reused for the next line, so this pair has to be stored before StatLine
    // runs again.
    popup.healthText = value;
    popup.levelUpHealthText = gain;
    StatLine("Damage", p, {200, -240}, "Images/Card/stat-damage", &value, &gain);
    popup.damageText = value;
    popup.levelUpDamageText = gain;

    GameObject* use = CaptionButton("Use", p, {0.5f, 0.5f}, {-205, -445}, {360, 150}, "Images/button-green", "USE", 64);
    popup.useButton = use->GetComponent<platform::Button>();
    // Put together by hand because it carries a label, a gem and a price, where CaptionButton
    // takes a single caption. At x = 205 and 360 wide it leaves 50 units between itself and the
    // use button.
    GameObject* up = UIObject("Level Up", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {205, -445}, {360, 150});
    AddImage(*up, "Images/button-orange");
    auto& upgrade = up->AddComponent<UpgradeButton>();
    upgrade.button = &up->AddComponent<platform::Button>();
    LabelObject("Label", &up->transform(), {0.5f, 0.5f}, {0, 30}, {340, 60}, "LEVEL UP", 50, Color::white());
    Picture("Gem", &up->transform(), {-50, -26}, {56, 56}, "Images/icon-gem");
    upgrade.priceText = LabelObject("Price", &up->transform(), {0.5f, 0.5f}, {35, -26}, {140, 52}, "75", 44, Color::white());
    popup.levelUpButton = &upgrade;

    GameObject* close = CaptionButton("Close", p, {0.5f, 0.5f}, {395, 565}, {120, 120}, "Images/button-red", "X", 60);
    popup.closeButton = close->GetComponent<platform::Button>();
    return root;
}

GameObject* Section(const std::string& name, Transform* parent, float top, float height, const std::string& title) {
    // top counts downwards from the parent's upper edge, and the pivot on the section's own upper
    // edge makes height grow down from there. The width follows the parent less 40, a margin of 20
    // on each side.
    GameObject* section = UIObject(name, parent, {0, 1}, {1, 1}, {0, -top}, {-40, height}, {0.5f, 1});
    AddImage(*section, "", kSection).raycastTarget = false;
    GameObject* heading = UIObject("Heading", &section->transform(), {0, 1}, {0, 1}, {50, -40}, {500, 60}, {0, 0.5f});
    AddText(*heading, title, 50, kGold, platform::TextAnchor::MiddleLeft).raycastTarget = false;
    return section;
}

}  // namespace

void BuildDeckTab(Transform* heroContent) {
    GameObject* root = UIFill("Deck Screen", heroContent);
    auto& deck = root->AddComponent<DeckMenuController>();
    Transform* r = &root->transform();

    GameObject* deckSection = Section("Deck", r, 10, 480, "DECK");
    deck.deckContainer = Rect(deckSection);
    LabelObject("Hint", &deckSection->transform(), {1, 1}, {-230, -40}, {420, 50}, "Rides the cart", 36, kMuted);
    GameObject* deckCards = UIObject("Deck Cards", &deckSection->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -25}, kCardSize);
    deck.deckCardsContent = &deckCards->transform();

    // Starts at 505 because the deck section ends at 10 + 480 = 490, which leaves a gap of 15.
    GameObject* collection = Section("Collection", r, 505, 880, "COLLECTION");
    deck.collectionContainer = Rect(collection);
    deck.collectionCardsCount =
        LabelObject("Count", &collection->transform(), {1, 1}, {-90, -40}, {160, 60}, "1/5", 50, kCream);
    GameObject* grid = UIObject("Cards", &collection->transform(), {0.5f, 0}, {0.5f, 0}, {0, 420}, {920, 790});
    auto& layout = grid->AddComponent<platform::GridLayoutGroup>();
    // Three columns take 3 * 280 + 2 * 40 = 920 and two rows 2 * 380 + 30 = 790, exactly the
    // grid's size. A seventh card would start a third row and run out of the section.
    layout.cellSize = kCardSize;
    layout.spacing = {40, 30};
    layout.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    layout.childAlignment = platform::TextAnchor::UpperCenter;
    deck.collectionCardsContent = &grid->transform();

    // A child of the collection section, lying over the grid: switching off the whole section
    // would hide this panel as well, so what makes way for it has to be the grid.
    GameObject* replace = UIFill("Replace", &collection->transform());
    auto& panel = replace->AddComponent<ReplaceCardController>();
    deck.replaceContainer = &panel;
    LabelObject("Hint", &replace->transform(), {0.5f, 1}, {0, -130}, {900, 60}, "Tap your deck card to swap it in", 44,
                kCream);
    // Built from the registered card template, so RegisterDeckTemplates has to run before this. If
    // nothing comes back the panel is still made, only without the card.
    GameObject* chosen = platform::Resources::Instantiate(CardCollectionController::TEMPLATE_PATH, &replace->transform());
    if (chosen) Rect(chosen)->SetAnchoredPosition({0, 20});
    GameObject* cancel = CaptionButton("Cancel", &replace->transform(), {0.5f, 0}, {0, 110}, {360, 130},
                                       "Images/button-red", "CANCEL", 56);
    panel.cancelButton = cancel->GetComponent<platform::Button>();
    replace->SetActive(false);
}

void RegisterDeckTemplates() {
    // Builder functions are handed over here, not finished objects; the path constant is the key
    // under which BuildDeckTab asks for the card.
    platform::Resources::RegisterTemplate(CardCollectionController::TEMPLATE_PATH, CardTemplate);
    platform::Resources::RegisterTemplate(CardInfoPopup::TEMPLATE_PATH, CardInfoTemplate);
}

}  // namespace content
