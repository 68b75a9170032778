// The social screens: the opponent search overlay, the leaderboard (its row, the rank tab's board
// and the popup board) and the battle tab's find-opponent button.
#include "content/SocialScreens.h"

#include "content/MenuScreens.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "social/FindOpponentButton.h"
#include "social/LeaderboardController.h"
#include "social/LeaderboardPopupController.h"
#include "social/PseudoPool.h"
#include "social/RowLeaderboardController.h"
#include "social/SearchOpponentsController.h"
#include "social/SearchUIContainer.h"

namespace content {
namespace {

using platform::TextAnchor;

const Color kMuted = Color::FromHex("#cdbfe3");
const Color kSection = Color::FromHex("#1d153099");
constexpr Vector2 kCardSize{900, 340};
// Both boards lay their rows out at this width, so a row is filled at the size it is shown at.
constexpr Vector2 kRowSize{856, 128};
constexpr float kListWidth = kRowSize.x + 24.f;
constexpr float kRowSpacing = 12.f;

// A label growing from its left edge at `position` (the left edge's point).
platform::Text* LeftLabel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                          const std::string& text, int fontSize, Color color) {
    GameObject* o = UIObject(name, parent, anchor, anchor, position, size, {0.f, 0.5f});
    return &AddText(*o, text, fontSize, color, TextAnchor::MiddleLeft);
}

// ---- The opponent search -------------------------------------------------------------------------

// A player card: icon in the round socket on the left, name, rank badge and title on the band
// below it, trophies at the band's end.
SearchUIContainer& SearchCard(const std::string& name, Transform* parent, Vector2 position, const std::string& frame) {
    GameObject* card = UIObject(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, kCardSize);
    AddImage(*card, frame).raycastTarget = false;
    auto& view = card->AddComponent<SearchUIContainer>();
    Transform* c = &card->transform();
    view.icon = PictureObject("Icon", c, {0.5f, 0.5f}, {-290, 20}, {210, 210}, "Images/ProfileIcon/0");
    view.pseudo = LeftLabel("Name", c, {0.5f, 0.5f}, {-120, 62}, {520, 90}, "", 66, kCream);
    view.pseudo->richText = false;  // a name is shown as it was written
    view.badgeRank = PictureObject("Rank Badge", c, {0.5f, 0.5f}, {-100, -58}, {116, 116}, "Images/Rank/beginner");
    view.titleRank = LeftLabel("Rank Title", c, {0.5f, 0.5f}, {-34, -58}, {280, 60}, "", 44, kCream);
    PictureObject("Trophy Icon", c, {0.5f, 0.5f}, {262, -58}, {78, 78}, "Images/icon-trophy");
    view.trophy = LeftLabel("Trophies", c, {0.5f, 0.5f}, {305, -58}, {120, 60}, "0", 48, kGold);
    return view;
}

}  // namespace

void BuildSearchOverlay(Transform* mainMenuContent) {
    GameObject* root = UIFill("Search Opponents", mainMenuContent);
    auto& search = root->AddComponent<SearchOpponentsController>();
    search.pseudosPool = PseudoPool::Default();
    GameObject* content = UIFill("Content", &root->transform());
    search.content = &content->transform();
    Transform* c = &content->transform();
    AddImage(*content, "", Color::FromHex("#140d22f2"));  // takes every tap meant for the menu below

    GameObject* rays = UIObject("Rays", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1500, 1500});
    AddImage(*rays, "Images/sun-ray", Color::FromHex("#ffd35a1f")).raycastTarget = false;

    GameObject* title = UIObject("Title", c, {0.5f, 1}, {0.5f, 1}, {0, -250}, {1040, 130});
    search.titleText = &AddText(*title, SearchOpponentsController::SEARCHING_TITLE, 78, kGold);

    const Vector2 opponentPlace{0, 420};
    GameObject* notFound = UIObject("Opponent Not Found", c, {0.5f, 0.5f}, {0.5f, 0.5f}, opponentPlace, kCardSize);
    AddImage(*notFound, "Images/Social/search-card-unknown").raycastTarget = false;
    search.opponentNotFoundContainer = &notFound->transform();
    // Over the unknown player's silhouette; it goes with the block when the opponent is found.
    GameObject* glass = UIObject("Glass", &notFound->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-270, 10}, {190, 190});
    AddImage(*glass, "Images/Social/magnifier").raycastTarget = false;
    search.glass = Rect(glass);
    glass->SetActive(false);
    LeftLabel("Hint", &notFound->transform(), {0.5f, 0.5f}, {-120, 62}, {520, 80}, "???", 66, kMuted);

    search.opponentFoundContainer = &SearchCard("Opponent", c, opponentPlace, "Images/Social/search-card-opponent");

    GameObject* vs = UIObject("Versus", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    AddImage(*vs, "Images/Social/vs-badge").raycastTarget = false;
    search.vsContainer = &vs->transform();

    search.playerContainer = &SearchCard("Player", c, {0, -420}, "Images/Social/search-card-player");

    GameObject* cancel = CaptionButton("Cancel", c, {0.5f, 0}, {0, 230}, {460, 160}, "Images/button-red", "CANCEL", 70);
    search.cancelButton = cancel->GetComponent<platform::Button>();
    content->SetActive(false);
}

GameObject* BuildFindOpponentButton(Transform* battleContent, Vector2 anchor, Vector2 position) {
    GameObject* button = CaptionButton("Find Opponent", battleContent, anchor, position, {480, 124},
                                       "Images/button-blue", "FIND OPPONENT", 52);
    button->AddComponent<FindOpponentButton>().button = button->GetComponent<platform::Button>();
    return button;
}

// ---- The leaderboard -----------------------------------------------------------------------------

namespace {

GameObject* RowTemplate(Transform* parent) {
    GameObject* row = UIObject("Row Leaderboard", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kRowSize);
    auto& controller = row->AddComponent<RowLeaderboardController>();
    controller.container = &AddImage(*row, "Images/Social/row");  // takes the drags of the list
    Transform* r = &row->transform();
    GameObject* badge = UIObject("Position", r, {0, 0.5f}, {0, 0.5f}, {92, 4}, {150, 84});
    AddImage(*badge, "Images/Social/position-badge").raycastTarget = false;
    controller.positionText = &AddText(*UIFill("Label", &badge->transform()), "# 1", 42, kCream);
    controller.icon = PictureObject("Icon", r, {0, 0.5f}, {232, 4}, {104, 104}, "");
    controller.pseudoText = LeftLabel("Name", r, {0, 0.5f}, {292, 4}, {300, 70}, "", 46, Color::white());
    controller.pseudoText->richText = false;  // a name is shown as it was written
    GameObject* pill = UIObject("Trophies", r, {1, 0.5f}, {1, 0.5f}, {-140, 4}, {236, 80});
    AddImage(*pill, "", Color::FromHex("#2b1d2e8c")).raycastTarget = false;
    PictureObject("Trophy Icon", &pill->transform(), {0, 0.5f}, {34, 2}, {76, 76}, "Images/icon-trophy");
    controller.tropheeCountText =
        LeftLabel("Count", &pill->transform(), {0, 0.5f}, {80, 0}, {146, 64}, "0", 48, Color::white());
    // A count past the league's top (the best player may hold any number) stays on one line.
    controller.tropheeCountText->horizontalOverflow = platform::Text::HorizontalWrapMode::Overflow;
    return row;
}

// The league line (badge and title) at `headerY` from the top of `area` and the scroll view
// below it, down to `bottom` above the area's lower edge.
void LeagueAndRows(LeaderboardPopupController& board, Transform* area, float headerY, float rowsTop, float bottom,
                   float width) {
    GameObject* header = UIObject("League", area, {0.5f, 1}, {0.5f, 1}, {0, headerY}, {width, 112});
    AddImage(*header, "", kSection).raycastTarget = false;
    board.badgeRank = PictureObject("Rank Badge", &header->transform(), {0, 0.5f}, {80, 0}, {120, 120}, "Images/Rank/beginner");
    board.titleRank =
        LeftLabel("Rank Title", &header->transform(), {0, 0.5f}, {160, 0}, {440, 80}, "", 58, kGold);
    LabelObject("League Caption", &header->transform(), {1, 0.5f}, {-150, 0}, {260, 60}, "TOP 100", 44, kMuted);

    GameObject* view = UIObject("Rows", area, {0.5f, 0}, {0.5f, 1}, {0, (bottom - rowsTop) / 2.f},
                                {width, -(rowsTop + bottom)});
    AddImage(*view, "", Color::FromHex("#1d153066"));  // the list's drag area between the rows
    GameObject* rows = UIObject("Content", &view->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto& layout = rows->AddComponent<platform::VerticalLayoutGroup>();
    layout.spacing = kRowSpacing;
    layout.padding = {kRowSpacing, kRowSpacing, kRowSpacing, kRowSpacing};
    rows->AddComponent<platform::ContentSizeFitter>().verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = view->AddComponent<platform::ScrollRect>();
    scroll.content = Rect(rows);
    board.scrollRect = &scroll;
}

GameObject* LeaderboardPopup(Transform* parent) {
    GameObject* root = UIFill("Leaderboard Popup", parent);
    AddImage(*root, "", Color::FromHex("#120c1ccc"));
    root->AddComponent<LeaderboardController>();
    auto& board = root->AddComponent<LeaderboardPopupController>();
    board.pseudosPool = PseudoPool::Default();
    // The frame that grows: authored as a point in the middle, opened to the whole screen.
    GameObject* grow = UIObject("Content", &root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    board.content = Rect(grow);
    GameObject* panel = UIObject("Panel", &grow->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {980, 1580});
    AddImage(*panel, "Images/panel");
    Transform* p = &panel->transform();
    // Narrow enough that the lifted row, 1.2 times as wide, stays on the screen.
    LeagueAndRows(board, p, -190, 265, 40, kListWidth);

    GameObject* ribbon = UIObject("Title Line", p, {0.5f, 1}, {0.5f, 1}, {0, 30}, {900, 220});
    AddImage(*ribbon, "Images/ribbon-gold").raycastTarget = false;
    LabelObject("Title", &ribbon->transform(), {0.5f, 0.5f}, {0, 24}, {680, 120}, "LEADERBOARD", 80, Color::white());

    // Above the list, unclipped: the lifted copy of the player's row flies here.
    GameObject* flight = UIFill("Flight", p);
    board.container = &flight->transform();

    GameObject* close = CaptionButton("Close", p, {1, 1}, {-50, -20}, {120, 120}, "Images/button-red", "X", 60);
    board.closeButton = close->GetComponent<platform::Button>();
    close->SetActive(false);  // shown by the popup mode
    return root;
}

}  // namespace

LeaderboardPopupController& BuildRankTab(Transform* rankContent) {
    // Under the tab's own heading.
    GameObject* root = UIObject("Leaderboard", rankContent, {0, 0}, {1, 1}, {0, -75}, {-120, -170});
    root->AddComponent<LeaderboardController>();
    auto& board = root->AddComponent<LeaderboardPopupController>();
    board.pseudosPool = PseudoPool::Default();
    board.content = Rect(root);
    AddImage(*root, "Images/panel").raycastTarget = false;
    LeagueAndRows(board, &root->transform(), -80, 150, 36, kListWidth);
    return board;
}

void RegisterSocialTemplates() {
    platform::Resources::RegisterTemplate(RowLeaderboardController::TEMPLATE_PATH, RowTemplate);
    platform::Resources::RegisterTemplate(LeaderboardPopupController::TEMPLATE_PATH, LeaderboardPopup);
}

}  // namespace content
