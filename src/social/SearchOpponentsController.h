#pragma once
// The opponent search: a full-screen overlay of the main menu that stages match-making. The
// player's card and a circling magnifying glass come up under "SEARCHING FOR OPPONENT...", and
// after a whole number of seconds (2, 3 or 4) a made-up opponent is shown under "OPPONENT FOUND!":
// a name from the pool, an icon 0..8 and trophies drawn from the player's own count minus 10 to
// plus 9 (a negative draw shows 0). Nobody is searched for; the match that follows is the same
// match the play button starts.
//
// Contracts:
//  - StartSearch hides the menu's tab bar, fills the player's card (trophies, name in upper case,
//    icon), shows the overlay with the cancel button as that button's only listener, and pops the
//    parts in: the title at 0 s, the searching block at 0.15 s, the versus block at 0.3 s, the
//    player's card at 0.45 s and the cancel button at 0.6 s (each to 1.1 over 0.2 s, then back to
//    1 over 0.1 s). The search routine and the glass start when the searching block has popped
//    in, 0.45 s after StartSearch; the opponent is found 2.45, 3.45 or 4.45 s after it.
//  - 1.5 s after the opponent is found the match starts through the main menu's own OnPlay; the
//    overlay then closes and the tab bar comes back (under the menu, which the match hides).
//  - CancelSearch (the cancel button) at any time before that: the tab bar comes back, the pending
//    wait and the pop-in animations stop (no opponent is made for that search), the overlay hides
//    and the glass goes back to where it was authored, hidden. A StartSearch while a search runs
//    starts it over.
//  - The glass circles its authored place in its parent's space, so the circle keeps its size in
//    canvas units (_circleRadius = 50) at any window size: nine points from 0 to 288 degrees and
//    back to 0, 2 s per lap at constant speed, for as long as the overlay is up.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "social/SearchContainerData.h"

namespace platform {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

class PseudoPool;
class SearchUIContainer;
class MainMenuController;
class TabManager;

class SearchOpponentsController : public platform::Behaviour {
public:
    enum class SearchState { HIDDEN, SEARCHING, FOUND };

    static constexpr const char* SEARCHING_TITLE = "SEARCHING FOR OPPONENT...";
    static constexpr const char* FOUND_TITLE = "OPPONENT FOUND!";
    static constexpr std::int32_t MIN_WAIT_SECONDS = 2;
    static constexpr std::int32_t MAX_WAIT_SECONDS = 4;
    static constexpr float SEARCH_START_DELAY = 0.45f;  // the searching block's pop-in
    static constexpr float FOUND_TO_MATCH_SECONDS = 1.5f;
    static constexpr float GLASS_LAP_SECONDS = 2.f;

    platform::Handle<platform::Transform> content;
    std::shared_ptr<const PseudoPool> pseudosPool;
    platform::Handle<platform::RectTransform> glass;
    platform::Handle<platform::Text> titleText;
    platform::Handle<platform::Transform> opponentNotFoundContainer;
    platform::Handle<SearchUIContainer> opponentFoundContainer;
    platform::Handle<platform::Transform> vsContainer;
    platform::Handle<SearchUIContainer> playerContainer;
    platform::Handle<platform::Button> cancelButton;

    void Awake() override;
    void Start() override;

    void StartSearch();
    void CancelSearch();
    // Hides the overlay only; the tab bar, the glass and any running search are left as they are.
    void Close();
    void OnFound();
    void AnimateGlassInCircle();
    platform::Routine Searching();

    // An opponent's trophies for a player with `playerTrophies`: uniform over playerTrophies - 10
    // to playerTrophies + 9, a negative draw giving 0 (so 0 is the likeliest count near 0).
    static std::int32_t DrawOpponentTrophies(std::int32_t playerTrophies);

    SearchState GetState() const;
    // The opponent of the current search; none until it is found (and none again at StartSearch).
    const std::optional<SearchContainerData>& GetSearchContainerDataOpponent() const {
        return _searchContainerDataOpponent;
    }
    // The wait the running search drew (2, 3 or 4); 0 before a search routine has started.
    std::int32_t GetSearchSeconds() const { return _searchSeconds; }
    float GetCircleRadius() const { return _circleRadius; }
    const platform::Vector3& GetGlassInitialPosition() const { return _glassInitialPosition; }

    void Describe(nlohmann::json& out) const override;

private:
    void BeginSearching();
    void StopGlass();
    void ShowTabBar(bool shown);
    void StopAnimations();

    platform::Handle<TabManager> _tabManager;
    platform::Handle<MainMenuController> _mainMenuController;
    // The glass's local position in its parent before the first frame (canvas units).
    platform::Vector3 _glassInitialPosition{0.f};
    float _circleRadius = 50.f;
    std::optional<SearchContainerData> _searchContainerDataOpponent;
    std::int32_t _searchSeconds = 0;
    bool _found = false;
    platform::Tween _glassTween;
    platform::Sequence _popIns;
    platform::Sequence _foundPop;
};
