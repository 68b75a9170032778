#pragma once
// The leaderboard: the player ranked among 100 made-up players of their own league. It is shown
// in two ways: embedded in the main menu's rank tab (tab mode, 21 rows around the player, the
// player scrolls) and as a popup made from TEMPLATE_PATH when the trophies have changed (popup
// mode, all 100 rows, scrolled by the board itself).
//
// Index: league bounds and the trophy scale; the stored board (CreateLeaderboard, LoadLeaderboard,
// BrowseRow, CreateRow); showing (OnShow); the scroll routine (ScrollToRow).
//
// Contracts:
//  - Positions follow trophies on a linear scale over the league of the count (LeagueBounds):
//    below the league 100, above it 1, else 100 - 99 * (t - lo) / (hi - lo) in single precision,
//    rounded to the nearest integer with halves to the even one. A position's trophies are
//    hi + (hi - lo) / -99 * (position - 1) over the league of the player's current trophies,
//    rounded the same way: position 1 holds hi, position 100 holds lo.
//  - The stored names and icons are made again only when the trophies given to CreateLeaderboard
//    differ from the stored "leaderboard-player-trophies"; then only the positions of the current
//    window get a name and icon. The rows themselves are rebuilt at every OnShow.
//  - OnShow does nothing at onboarding step 0. Tab mode scrolls at once to the player's row. Popup
//    mode scrolls at once to the player's former place, lifts a copy of the player's row into
//    `container`, scrolls to the new place and drops the copy onto the row (then destroys it).
//  - The scroll routine waits for the end of the frame, when the new rows are laid out; a
//    position without a row ends it silently (no onEnd), a row without a UI element ends it with
//    a warning.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "menus/PopupController.h"
#include "platform/core/Routine.h"
#include "platform/tween/Sequence.h"

namespace platform {
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace platform

class PseudoPool;
class RowLeaderboardController;
enum class RankType : std::int32_t;

class LeaderboardPopupController : public PopupController {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/Popup/Leaderboard";
    static constexpr std::int32_t TAB_ROWS = 21;
    static constexpr std::int32_t POPUP_ROWS = 100;
    static constexpr std::int32_t WINDOW_REACH = 10;  // rows on each side of the player
    static constexpr float LIFT_SCALE = 1.2f;
    static constexpr float LIFT_SECONDS = 0.2f;
    static constexpr float LIFT_PAUSE_SECONDS = 0.5f;
    static constexpr float SCROLL_SECONDS = 0.75f;
    static constexpr float DROP_SECONDS = 0.2f;

    platform::Handle<RowLeaderboardController> fakeRowLeaderboardController;  // authored; no logic reads it
    platform::Handle<platform::Transform> container;  // hosts the lifted copy of the player's row
    std::shared_ptr<const PseudoPool> pseudosPool;
    platform::Handle<platform::Image> badgeRank;
    platform::Handle<platform::Text> titleRank;  // may be absent
    platform::Handle<platform::ScrollRect> scrollRect;

    void OnShow(bool isFromTab);
    void TabDisplay();
    void PopupDisplay();

    void CreateLeaderboard(std::int32_t playerTrophies);
    void LoadLeaderboard();
    // Calls onBrowse(position, isPlayer) for every position of the window around currentPosition,
    // ascending: _rowsNeeded rows where the board has them, centred on the player where possible.
    void BrowseRow(std::int32_t currentPosition, const std::function<void(std::int32_t, bool)>& onBrowse) const;
    void CreateRow(std::int32_t position, bool isPlayer);

    // Inclusive trophy range of a league; a value outside BRONZE..CHALLENGER uses BEGINNER's.
    static std::pair<std::int32_t, std::int32_t> LeagueBounds(RankType rankType);
    static std::int32_t GetPositionFromTrophies(std::int32_t trophyCount);
    static std::int32_t GetTrophiesFromPositionAndLeague(std::int32_t position);

    platform::Routine ScrollToRow(std::int32_t index, bool isAnimate, std::function<void()> onEnd);
    // The live row showing `index` under the scroll view's content, or none.
    RowLeaderboardController* GetRowLeaderboardController(std::int32_t index) const;

    std::int32_t GetRowsNeeded() const { return _rowsNeeded; }
    // The copy of the player's row while it is lifted, or none.
    platform::GameObject* GetFlyingRow() const { return _flyingRow.get(); }

    void Describe(nlohmann::json& out) const override;

protected:
    void OnOpened() override { OnShow(false); }
    void OnClosed() override {}

private:
    void ClearRows();
    void AnimateToRow(RowLeaderboardController& row, float target, std::function<void()> onEnd);
    void DropFlyingRow(std::function<void()> onEnd);

    std::int32_t _rowsNeeded = TAB_ROWS;
    std::string _mode = "none";  // "tab" or "popup" once shown
    platform::Handle<platform::GameObject> _flyingRow;
    platform::Sequence _flight;
};
