/*
 * Turns trophy counts into positions on a 100-place board, fills that board with stored made-up
 * opponents and moves the list to the player. OnShow drives it: it cancels the previous showing,
 * rebuilds the rows through CreateLeaderboard, then starts ScrollToRow. BrowseRow decides which
 * positions exist, and serves both the storing of opponents and the making of rows, so the two
 * passes agree. The trophies stored with the board tell whether the opponents are still current
 * and where the popup's scroll begins.
 */
#include "social/LeaderboardPopupController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/LeaderbordDatabase.h"
#include "data/ProfileDatabase.h"
#include "data/ProfileIconHelpers.h"
#include "data/RankHelpers.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "social/PseudoPool.h"
#include "social/RowLeaderboardController.h"

namespace {

constexpr std::int32_t FIRST_POSITION = 1;
constexpr std::int32_t LAST_POSITION = LeaderbordDatabase::POSITION_COUNT;

// Both bounds are inclusive. They must differ, because the trophy scale divides by highest -
// lowest.
struct League {
    RankType rank;
    std::int32_t lowest, highest;
};
// The lowest bound of each league is one above the rank threshold below it.
constexpr League kLeagues[] = {
    {RankType::BRONZE, 21, 170},        {RankType::SILVER, 171, 350},      {RankType::GOLD, 351, 600},
    {RankType::PLATINUM, 601, 1150},    {RankType::DIAMOND, 1151, 2225},   {RankType::IRON, 2226, 4855},
    {RankType::MASTER, 4856, 6230},     {RankType::GRANDMASTER, 6231, 8230}, {RankType::CHALLENGER, 8231, 14321},
};
// Kept out of the table because it is the fallback for a rank that the table does not list.
constexpr League kBeginnerLeague{RankType::BEGINNER, 0, 20};

// Nearest integer, a half going to the even neighbour, whatever the floating-point rounding mode.
std::int32_t RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    // 2.5 has the even floor 2 and stays 2; 3.5 has the odd floor 3 and becomes 4; 2.6 becomes 3
    // by its fraction alone.
    float rounded = floor;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(floor, 2.f) != 0.f)) rounded = floor + 1.f;
    return static_cast<std::int32_t>(rounded);
}

// Where the row's centre must be for it to sit in the middle of the viewport, as a vertical
// position of the scroll view (0 the bottom of the list, 1 the top).
float ScrollTarget(const platform::ScrollRect& scroll, const platform::RectTransform& row) {
    const platform::RectTransform* content = scroll.content.get();
    // Without a viewport of its own, the scroll view's rectangle serves as the visible window.
    const platform::RectTransform* view =
        scroll.viewport ? scroll.viewport.get() : dynamic_cast<const platform::RectTransform*>(&scroll.transform());
    if (!content || !view) return 1.f;
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the row's centre whatever its
    // pivot. Taking it into the content's local space makes the result independent of how far the
    // list is scrolled now.
    const auto corners = row.GetWorldCorners();
    const platform::Vector3 centre = content->InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    const platform::Rect bounds = content->rect();
    const float viewHeight = view->rect().height;
    const float hidden = bounds.height - viewHeight;
    // A list no taller than its view rests at its top.
    if (hidden <= 0.f) return 1.f;
    // With a list 1000 high and a view of 400, 600 are hidden. A row centred 700 above the bottom
    // gives (700 - 200) / 600, about 0.83. One centred at 100 would give a negative value and is
    // held at 0, so rows near the ends sit off the middle.
    return std::clamp((centre.y - bounds.yMin() - viewHeight / 2.f) / hidden, 0.f, 1.f);
}

}  // namespace

// ---- League bounds and the trophy scale --------------------------------------------------------

std::pair<std::int32_t, std::int32_t> LeaderboardPopupController::LeagueBounds(RankType rankType) {
    for (const League& league : kLeagues)
        if (league.rank == rankType) return {league.lowest, league.highest};
    return {kBeginnerLeague.lowest, kBeginnerLeague.highest};
}

std::int32_t LeaderboardPopupController::GetPositionFromTrophies(std::int32_t trophyCount) {
    const auto [lo, hi] = LeagueBounds(RankHelpers::GetRankType(trophyCount));
    // These two guards keep the result within the board: a CHALLENGER count above 14321, for
    // instance, stays at position 1 instead of going below it.
    if (trophyCount < lo) return LAST_POSITION;
    if (trophyCount > hi) return FIRST_POSITION;
    // For 95 trophies in BRONZE (21 to 170) the share is 74 / 149, about 0.497, so the position is
    // 100 - 49.17 = 50.83, rounded to 51.
    const float share = static_cast<float>(trophyCount - lo) / static_cast<float>(hi - lo);
    return RoundHalfToEven(100.f + share * -99.f);
}

std::int32_t LeaderboardPopupController::GetTrophiesFromPositionAndLeague(std::int32_t position) {
    const auto [lo, hi] = LeagueBounds(RankHelpers::GetRankType(ProfileDatabase::GetTrophiesCount()));
    // The step is negative, as trophies fall while positions rise. In BRONZE it is 149 / -99,
    // about -1.505, so position 51 holds 170 - 75.25 = 94.75, rounded to 95. The league comes from
    // the profile's present count, so the same position is worth something else after a change of
    // league.
    const float step = static_cast<float>(hi - lo) / -99.f;
    return RoundHalfToEven(static_cast<float>(hi) + step * static_cast<float>(position - 1));
}

// ---- The stored board and its rows -------------------------------------------------------------

void LeaderboardPopupController::BrowseRow(std::int32_t currentPosition,
                                           const std::function<void(std::int32_t, bool)>& onBrowse) const {
    std::int32_t first = std::max(currentPosition - WINDOW_REACH, FIRST_POSITION);
    std::int32_t last = std::min(currentPosition + WINDOW_REACH, LAST_POSITION);
    // Near an end of the board the window loses rows on one side and gets them back on the other.
    // With 21 rows needed, position 5 gives 1 to 15, 6 missing, and becomes 1 to 21; position 95
    // gives 85 to 100, 5 missing, and becomes 80 to 100. With 100 needed, position 50 starts as 40
    // to 60 and grows both ways to the whole board.
    if (last - first + 1 < _rowsNeeded) {
        const std::int32_t missing = _rowsNeeded - (last - first + 1);
        if (first >= 2) first = std::max(first - missing, FIRST_POSITION);
        if (last < LAST_POSITION && last - first + 1 < _rowsNeeded) last = std::min(last + missing, LAST_POSITION);
    }
    for (std::int32_t position = first; position <= last; ++position) onBrowse(position, position == currentPosition);
}

void LeaderboardPopupController::CreateLeaderboard(std::int32_t playerTrophies) {
    // An unchanged count keeps the stored opponents, so the player meets the same names at the
    // next showing.
    if (playerTrophies != LeaderbordDatabase::GetPlayerTrophies()) {
        platform::KeyValueStore::Transaction board;  // the new board lands whole
        LeaderbordDatabase::SetPlayerTrophies(playerTrophies);
        // Names and icons are stored by position, so those of the old board would otherwise turn
        // up at places in the new one.
        LeaderbordDatabase::ClearPseudoOpponents();
        LeaderbordDatabase::ClearIconOpponents();
        // The window is centred by the profile's count, not by playerTrophies; the two must agree,
        // as they do when OnShow calls.
        BrowseRow(GetPositionFromTrophies(ProfileDatabase::GetTrophiesCount()), [this](std::int32_t position, bool isPlayer) {
            // The player's own name and icon are read from the profile when the row is made, so
            // none are stored here.
            if (isPlayer) return;
            if (pseudosPool)
                if (std::optional<std::string> name = pseudosPool->GetRandomPseudo())
                    LeaderbordDatabase::SetPseudoOpponent(position, *name);
            LeaderbordDatabase::SetIconOpponent(position, std::to_string(ProfileIconHelpers::GetRandomIconIndex()));
        });
    }
    // Runs after the transaction's block has closed, since the rows read back what it wrote.
    LoadLeaderboard();
}

void LeaderboardPopupController::LoadLeaderboard() {
    // The same window as in CreateLeaderboard, walked upwards, so rows are made from the best
    // position to the worst.
    BrowseRow(GetPositionFromTrophies(ProfileDatabase::GetTrophiesCount()),
              [this](std::int32_t position, bool isPlayer) { CreateRow(position, isPlayer); });
}

void LeaderboardPopupController::CreateRow(std::int32_t position, bool isPlayer) {
    // An opponent's trophies are not stored but worked out from the position. The player's row
    // shows the real count instead, because several counts can share one position: in CHALLENGER a
    // place spans about 61 trophies.
    LeaderboardPlayer player =
        isPlayer ? LeaderboardPlayer(ProfileDatabase::GetProfileName(), std::to_string(ProfileDatabase::GetProfileIcon()),
                                     ProfileDatabase::GetTrophiesCount(), position, true)
                 : LeaderboardPlayer(LeaderbordDatabase::GetPseudoOpponent(position),
                                     LeaderbordDatabase::GetIconOpponent(position),
                                     GetTrophiesFromPositionAndLeague(position), position, false);
    platform::ScrollRect* scroll = scrollRect.get();
    platform::Transform* parent = scroll && scroll->content ? scroll->content.get() : nullptr;
    platform::GameObject* made = platform::Resources::Instantiate(RowLeaderboardController::TEMPLATE_PATH, parent);
    if (auto* row = made ? made->GetComponent<RowLeaderboardController>() : nullptr) row->SetData(std::move(player));
}

RowLeaderboardController* LeaderboardPopupController::GetRowLeaderboardController(std::int32_t index) const {
    const platform::ScrollRect* scroll = scrollRect.get();
    const platform::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return nullptr;
    for (const auto& child : content->gameObject()->children()) {
        // Rows from the previous showing may still be children here while they wait to be freed,
        // and one of them could hold the same position.
        if (child->isDestroying()) continue;
        auto* row = child->GetComponent<RowLeaderboardController>();
        // The index is a board position, not a place among the children; in tab mode the first
        // child may well be position 40.
        if (row && row->GetLeaderboardPlayer().position == index) return row;
    }
    return nullptr;
}

void LeaderboardPopupController::ClearRows() {
    const platform::ScrollRect* scroll = scrollRect.get();
    const platform::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    // Gathered first, so that the loop which switches off and destroys rows does not walk the
    // child list itself.
    std::vector<platform::GameObject*> rows;
    for (const auto& child : content->gameObject()->children()) rows.push_back(child.get());
    // Switched off as well as destroyed: they are freed only after this frame's end-of-frame
    // routines, and by then the list must already be laid out without them.
    for (platform::GameObject* row : rows) {
        row->SetActive(false);
        platform::Destroy(row);
    }
}

// ---- Showing -----------------------------------------------------------------------------------

void LeaderboardPopupController::TabDisplay() {
    if (platform::ScrollRect* s = scrollRect.get()) s->vertical = true;
}

void LeaderboardPopupController::PopupDisplay() {
    // The player cannot drag the list in this mode, so nothing competes with the board's own
    // scrolling.
    if (platform::ScrollRect* s = scrollRect.get()) s->vertical = false;
    if (platform::Button* b = closeButton.get()) b->gameObject()->SetActive(true);
}

void LeaderboardPopupController::OnShow(bool isFromTab) {
    if (ProfileDatabase::GetOnboardingStep() == ProfileDatabase::ONBOARDING_STEP_NEW) return;
    // A showing replaces whatever the last one was still doing.
    StopAllRoutines();
    // The flight moves the scroll view and ends in DropFlyingRow, so it must not run on against
    // the rows built below.
    _flight.Kill();
    if (platform::GameObject* copy = _flyingRow.get()) platform::Destroy(copy);
    if (isFromTab) {
        TabDisplay();
        _mode = "tab";
    } else {
        PopupDisplay();
        // Set before CreateLeaderboard, because BrowseRow sizes its window from it.
        _rowsNeeded = POPUP_ROWS;
        _mode = "popup";
    }
    const std::int32_t trophies = ProfileDatabase::GetTrophiesCount();
    // Must be read before CreateLeaderboard, which overwrites it with the present count; read
    // later, the old and new places would be the same.
    const std::int32_t previousTrophies = LeaderbordDatabase::GetPlayerTrophies();
    ClearRows();
    CreateLeaderboard(trophies);

    const RankType rank = RankHelpers::GetRankType(trophies);
    if (platform::Text* t = titleRank.get()) t->text = RankHelpers::GetRankTitle(rank);
    if (platform::Image* i = badgeRank.get()) i->sprite = RankHelpers::GetSpriteByRankType(rank);

    const std::int32_t position = GetPositionFromTrophies(trophies);
    if (isFromTab) {
        StartRoutine(ScrollToRow(position, false, nullptr));
        return;
    }
    // Jumps to the old place, then starts a second routine that animates to the new one. Going
    // from 50 to 80 trophies in BRONZE moves the view from position 81 to 61. The old position is
    // worked out in the league of the old count, and both rows must exist, which the popup's full
    // board provides.
    StartRoutine(ScrollToRow(GetPositionFromTrophies(previousTrophies), false, [this, position] {
        StartRoutine(ScrollToRow(position, true, nullptr));
    }));
}

// ---- The scroll routine ------------------------------------------------------------------------

platform::Routine LeaderboardPopupController::ScrollToRow(std::int32_t index, bool isAnimate,
                                                          std::function<void()> onEnd) {
    co_await platform::EndOfFrame{};
    // Row and scroll view are looked up after the wait, as either may have gone or been replaced
    // during it.
    RowLeaderboardController* row = GetRowLeaderboardController(index);
    platform::ScrollRect* scroll = scrollRect.get();
    if (!row || !scroll) co_return;
    auto* rowRect = dynamic_cast<platform::RectTransform*>(&row->transform());
    if (!rowRect) {
        platform::Debug::LogWarning(
            fmt::format("L'élément avec l'index {0} n'a pas été trouvé dans le contenu.", index));
        co_return;
    }
    const float target = ScrollTarget(*scroll, *rowRect);
    if (!isAnimate) {
        scroll->SetVerticalNormalizedPosition(target);
        if (onEnd) onEnd();
        co_return;
    }
    // From here the flight carries onEnd; this routine finishes while the animation is still
    // running.
    AnimateToRow(*row, target, std::move(onEnd));
}

void LeaderboardPopupController::AnimateToRow(RowLeaderboardController& row, float target, std::function<void()> onEnd) {
    platform::ScrollRect* scroll = scrollRect.get();
    platform::Transform* parent = container ? container.get() : row.transform().parent();
    platform::GameObject* made = platform::Resources::Instantiate(RowLeaderboardController::TEMPLATE_PATH, parent);
    auto* copy = made ? made->GetComponent<RowLeaderboardController>() : nullptr;
    auto* copyRect = made ? dynamic_cast<platform::RectTransform*>(&made->transform()) : nullptr;
    // Without a usable copy the list goes straight to its target and onEnd still runs, so the
    // caller's sequence is not left hanging.
    if (!copy || !copyRect) {
        scroll->SetVerticalNormalizedPosition(target);
        if (onEnd) onEnd();
        return;
    }
    copy->SetData(row.GetLeaderboardPlayer());
    // Switches off the parent of the position text, so the copy shows no place number while the
    // list moves beneath it.
    if (platform::Text* position = copy->positionText.get())
        if (platform::Transform* badge = position->transform().parent()) badge->gameObject()->SetActive(false);
    if (platform::Text* t = copy->tropheeCountText.get())
        t->text = fmt::format("{0}", ProfileDatabase::GetTrophiesCount());
    // With both anchors at one point the size delta is the plain size, so the row's measured size
    // can be copied over. With stretched anchors it would be added to the parent's size.
    copyRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (auto* rowRect = dynamic_cast<platform::RectTransform*>(&row.transform()))
        copyRect->SetSizeDelta(rowRect->rect().size());
    copyRect->SetAnchoredPosition({0.f, 0.f});
    // Remembered so that DropFlyingRow can find the copy and a new OnShow can destroy it midway.
    _flyingRow = made;

    // The steps run one after another: 0.2 s lift, 0.5 s pause, 0.75 s scroll, so the drop starts
    // after 1.45 s. The drop and the shrink add 0.2 s each.
    _flight = platform::Tweens::NewSequence()
                  .Append(platform::TransformTweens::Scale(*copyRect, LIFT_SCALE, LIFT_SECONDS))
                  .AppendInterval(LIFT_PAUSE_SECONDS)
                  .Append(platform::Tweens::To([scroll] { return scroll->verticalNormalizedPosition(); },
                                               [scroll](const float& v) { scroll->SetVerticalNormalizedPosition(v); },
                                               target, SCROLL_SECONDS)
                              .SetTarget(*scroll))
                  .AppendCallback(this, [this, onEnd = std::move(onEnd)] { DropFlyingRow(onEnd); });
}

void LeaderboardPopupController::DropFlyingRow(std::function<void()> onEnd) {
    platform::GameObject* copy = _flyingRow.get();
    // The copy may have been destroyed during the flight; onEnd still runs.
    if (!copy) {
        if (onEnd) onEnd();
        return;
    }
    platform::Transform& flying = copy->transform();
    // Holds its own copy of the handle, so a later showing that puts another row in _flyingRow
    // does not have that one destroyed by this closure. The handle is resolved again at each
    // stage, since the copy may go between them.
    const auto shrinkAndGo = [this, handle = _flyingRow] {
        if (platform::GameObject* c = handle.get())
            platform::TransformTweens::Scale(c->transform(), 1.f, LIFT_SECONDS).OnComplete(this, [handle] {
                if (platform::GameObject* gone = handle.get()) platform::Destroy(gone);
            });
    };
    // The player's row at the player's present trophies, where the copy lands.
    if (RowLeaderboardController* playerRow =
            GetRowLeaderboardController(GetPositionFromTrophies(ProfileDatabase::GetTrophiesCount())))
        platform::TransformTweens::Move(flying, playerRow->transform().position(), DROP_SECONDS)
            .OnComplete(this, shrinkAndGo);
    else
        shrinkAndGo();
    // Runs as soon as the drop has been started, not when the copy has landed; with no player row
    // to land on, the copy just shrinks where it is.
    if (onEnd) onEnd();
}

void LeaderboardPopupController::Describe(nlohmann::json& out) const {
    PopupController::Describe(out);
    out["mode"] = _mode;
    out["rowsNeeded"] = _rowsNeeded;
    if (const platform::ScrollRect* s = scrollRect.get()) {
        out["scrollPosition"] = s->verticalNormalizedPosition();
        out["playerScrolls"] = s->vertical;
    }
    // Stays true through the drop and the shrink, until the copy is destroyed.
    out["flyingRow"] = _flyingRow.get() != nullptr;
    if (const platform::Text* t = titleRank.get()) out["titleRank"] = t->text;
}
