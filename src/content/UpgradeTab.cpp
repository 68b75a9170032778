// The upgrade tab of the main menu and its templates.
//
//  - "Prefabs/UI/UpgradeMenuItem": one stage of the track, a rounded card with a lip (background
//    and shadow, tinted by the item's look), a pointer toward its node on the track, the counter's
//    icon on a round-square plate, its name and value, a check for a bought stage and a glow and
//    border around the stage on offer; to its left the piece of track line its node sits on.
//  - "Prefabs/UI/StageIcon": the node of one stage on the track (its sprite set by the look).
//  - BuildUpgradeTab: the track climbing up a clipped view (the stages stacked from the bottom,
//    the first stage lowest, nodes in a column on the left), a header with the stage number over
//    it and a footer with the buy button under it.
//
// Geometry the scroll rule relies on: items are 250 tall with 40 between them, so one stage is
// 290 canvas units (UpgradeMenuController::ITEM_STEP) and item p's centre lies
// 145 + 290 x (41 - p) above the track's baseline; the nodes are laid 34 higher in their own
// column, which the controller keeps 34 lower, so each node meets its item's centre.
#include <string>

#include "content/Content.h"
#include "content/MenuScreens.h"
#include "menus/UpgradeMenuController.h"
#include "menus/UpgradeMenuItemController.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace content {
namespace {

const Color kBand = Color::FromHex("#241a36");
const Color kBackdrop = Color::FromHex("#1d1530cc");
const Color kTrackLine = Color::FromHex("#2b1d2e");
const Color kTrackCore = Color::FromHex("#7d62a8");

constexpr float kItemWidth = 780.f;
constexpr float kItemHeight = 250.f;
constexpr float kItemGap = UpgradeMenuController::ITEM_STEP - kItemHeight;
constexpr float kItemsX = 90.f;       // the items column's centre, from the tab's centre
constexpr float kNodesX = -400.f;     // the nodes column's centre
constexpr float kNodeSize = 100.f;
constexpr float kHeaderHeight = 130.f;
constexpr float kFooterHeight = 210.f;
// The track's baseline: the first stage's card and its lip rest just above the footer's edge.
constexpr float kTrackBaseline = kFooterHeight + 8.f + 14.f + 6.f - kItemGap / 2.f;
constexpr float kColumnHeight = UpgradeMenuController::ITEM_STEP * UpgradeMenuController::ITEM_COUNT;

std::string Art(const char* name) { return std::string(UpgradeMenuItemController::SPRITE_FOLDER) + name; }

// A picture centred on its parent's middle.
platform::Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, const std::string& sprite) {
    return PictureObject(name, parent, {0.5f, 0.5f}, position, size, sprite);
}

GameObject* UpgradeMenuItem(Transform* parent) {
    GameObject* root = UIObject("Upgrade Menu Item", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                {kItemWidth, kItemHeight});
    Transform* r = &root->transform();
    auto& item = root->AddComponent<UpgradeMenuItemController>();

    // The track under this stage's node, one stage long.
    GameObject* link = UIObject("Track Link", r, {0.5f, 0.5f}, {0.5f, 0.5f}, {kNodesX - kItemsX, 0},
                                {26, UpgradeMenuController::ITEM_STEP});
    AddImage(*link, "", kTrackLine).raycastTarget = false;
    GameObject* core = UIObject("Core", &link->transform(), {0.5f, 0}, {0.5f, 1}, {0, 0}, {10, 0});
    AddImage(*core, "", kTrackCore).raycastTarget = false;

    item.focusGlow = Picture("Focus Glow", r, {0, -6}, {kItemWidth + 110, kItemHeight + 110}, Art("focus-glow"));
    item.shadow = Picture("Shadow", r, {0, -14}, {kItemWidth, kItemHeight}, Art("item-shadow"));
    item.arrow = Picture("Arrow", r, {-kItemWidth / 2.f - 12, 0}, {48, 64}, Art("arrow"));
    item.background = Picture("Background", r, {0, 0}, {kItemWidth, kItemHeight}, Art("item-background"));
    item.focusBorder = Picture("Focus Border", r, {0, -4}, {kItemWidth + 24, kItemHeight + 32}, Art("focus-border"));

    platform::Image* plate = Picture("Icon Background", r, {-kItemWidth / 2.f + 125, 4}, {186, 186},
                                     UpgradeMenuItemController::BLUE_BACKGROUND_PATH);
    item.itemIconBackground = plate;
    item.itemIcon = Picture("Icon", &plate->gameObject()->transform(), {0, 4}, {136, 136}, "");

    GameObject* label = UIObject("Label", r, {0, 0.5f}, {0, 0.5f}, {250 + 210, 32}, {420, 80});
    item.textLabel = &AddText(*label, "", 54, Color::black(), platform::TextAnchor::MiddleLeft);
    item.textLabel->raycastTarget = false;
    GameObject* value = UIObject("Value", r, {0, 0.5f}, {0, 0.5f}, {250 + 210, -40}, {420, 64});
    item.textValue = &AddText(*value, "+1", 50, Color::black(), platform::TextAnchor::MiddleLeft);
    item.textValue->raycastTarget = false;

    item.check = Picture("Check", r, {kItemWidth / 2.f - 90, 4}, {104, 104}, Art("check"));
    return root;
}

GameObject* StageIcon(Transform* parent) {
    GameObject* icon = UIObject("Stage Icon", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kNodeSize, kNodeSize});
    AddImage(*icon, UpgradeMenuController::STAGE_ICON_FUTURE_PATH).raycastTarget = false;
    return icon;
}

// A column of the track: its children stacked top to bottom, list position 0 at the top, over
// the whole track's height so that the last list position sits on the baseline.
GameObject* Column(const std::string& name, Transform* parent, float x, float y, float width, float spacing,
                   float top, float bottom) {
    GameObject* column = UIObject(name, parent, {0.5f, 0}, {0.5f, 0}, {x, y}, {width, kColumnHeight}, {0.5f, 0});
    auto& layout = column->AddComponent<platform::VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.padding.top = top;
    layout.padding.bottom = bottom;
    layout.childAlignment = platform::TextAnchor::UpperCenter;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    return column;
}

void Header(UpgradeMenuController& menu, Transform* parent) {
    GameObject* header = UIObject("Header", parent, {0, 1}, {1, 1}, {0, 0}, {0, kHeaderHeight}, {0.5f, 1});
    AddImage(*header, "", kBand);  // takes the taps over the track's top
    Transform* h = &header->transform();
    Picture("Icon", h, {-225, -4}, {96, 96}, "Images/Tab/upgrade");
    LabelObject("Title", h, {0.5f, 0.5f}, {0, 30}, {520, 50}, "UPGRADES", 38, kCream);
    menu.levelText = LabelObject("Level", h, {0.5f, 0.5f}, {0, -22}, {520, 80}, "LEVEL 1", 66, kGold);
    GameObject* edge = UIObject("Edge", h, {0, 0}, {1, 0}, {0, 0}, {0, 8}, {0.5f, 1});
    AddImage(*edge, "", kGold).raycastTarget = false;
}

void Footer(UpgradeMenuController& menu, Transform* parent) {
    GameObject* footer = UIObject("Footer", parent, {0, 0}, {1, 0}, {0, 0}, {0, kFooterHeight}, {0.5f, 0});
    AddImage(*footer, "", kBand);
    Transform* f = &footer->transform();
    GameObject* edge = UIObject("Edge", f, {0, 1}, {1, 1}, {0, 0}, {0, 8}, {0.5f, 0});
    AddImage(*edge, "", kGold).raycastTarget = false;

    GameObject* buy = UIObject("Buy", f, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 170});
    AddImage(*buy, "Images/button-green");
    auto& button = buy->AddComponent<platform::Button>();
    button.colors.disabledColor = Color(0.62f, 0.62f, 0.62f, 1.f);
    menu.buyButton = &button;
    Transform* b = &buy->transform();
    // A little above the middle: the button art's lip takes the lower part.
    LabelObject("Label", b, {0.5f, 0.5f}, {-150, 12}, {320, 110}, "UPGRADE", 66, Color::white());
    Picture("Coin", b, {52, 12}, {86, 86}, "Images/icon-coin");
    GameObject* price = UIObject("Price", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {205, 12}, {210, 100});
    menu.priceText = &AddText(*price, "0", 62, Color::white(), platform::TextAnchor::MiddleLeft);
    menu.priceText->horizontalOverflow = platform::Text::HorizontalWrapMode::Overflow;  // six digits at the end
    menu.priceText->raycastTarget = false;
}

}  // namespace

void BuildUpgradeTab(Transform* upgradeContent) {
    GameObject* root = UIFill("Upgrade Menu", upgradeContent);
    auto& menu = root->AddComponent<UpgradeMenuController>();
    Transform* t = &root->transform();

    // The view clips the track to the tab; it is never scrolled by hand, only by the controller.
    GameObject* view = UIFill("Track View", t);
    AddImage(*view, "", kBackdrop);
    auto& clip = view->AddComponent<platform::ScrollRect>();
    clip.vertical = false;
    GameObject* track = UIObject("Track", &view->transform(), {0, 0}, {1, 0}, {0, kTrackBaseline}, {0, 0}, {0.5f, 0});
    Transform* tr = &track->transform();
    GameObject* items = Column("Upgrade Items", tr, kItemsX, 0, kItemWidth, kItemGap, kItemGap / 2.f, kItemGap / 2.f);
    menu.upgradeMenuItemsParent = Rect(items);
    // Each node's centre is laid 34 above its item's; the column is authored at the offset the
    // controller keeps it at.
    const float nodeTop = kItemGap / 2.f + kItemHeight / 2.f + UpgradeMenuController::STAGE_ICONS_OFFSET - kNodeSize / 2.f;
    const float nodeBottom = kColumnHeight - nodeTop - float(UpgradeMenuController::ITEM_COUNT) * kNodeSize -
                             float(UpgradeMenuController::ITEM_COUNT - 1) * (UpgradeMenuController::ITEM_STEP - kNodeSize);
    GameObject* nodes = Column("Stage Icons", tr, kNodesX, UpgradeMenuController::STAGE_ICONS_OFFSET, 140,
                               UpgradeMenuController::ITEM_STEP - kNodeSize, nodeTop, nodeBottom);
    menu.stageIconsParent = Rect(nodes);

    Header(menu, t);
    Footer(menu, t);
}

void RegisterUpgradeTemplates() {
    platform::Resources::RegisterTemplate(UpgradeMenuItemController::TEMPLATE_PATH, UpgradeMenuItem);
    platform::Resources::RegisterTemplate(UpgradeMenuController::STAGE_ICON_TEMPLATE_PATH, StageIcon);
}

}  // namespace content
