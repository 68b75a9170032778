/*
 * Stages a search on a timer and then hands over to the main menu's play action. StartSearch
 * resets what an earlier search left, prepares the overlay and builds the pop-in sequence, whose
 * callback starts both the Searching routine and the glass. The routine waits, calls OnFound to
 * make up and show the opponent, waits again, starts the match and closes the overlay.
 * CancelSearch is the other way out. Both exits must restore the tab bar, hide the content and
 * stop the glass, because Close does only the hiding.
 */
#include "social/SearchOpponentsController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DisplayHelpers.h"
#include "data/ProfileDatabase.h"
#include "data/ProfileIconHelpers.h"
#include "menus/MainMenuController.h"
#include "menus/TabManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "social/PseudoPool.h"
#include "social/SearchUIContainer.h"
#include "sound/GameSounds.h"

namespace {

constexpr float POP_SCALE = 1.1f;
constexpr float POP_UP_SECONDS = 0.2f;
constexpr float POP_BACK_SECONDS = 0.1f;
constexpr float FOUND_CARD_SCALE = 1.25f;
constexpr int GLASS_PATH_POINTS = 10;
constexpr std::int32_t OPPONENT_SPREAD_BELOW = 10;
constexpr std::int32_t OPPONENT_SPREAD = 20;  // playerTrophies - 10 .. playerTrophies + 9

// Up to `peak` over 0.2 s, then back to 1 over 0.1 s.
platform::Sequence Pop(platform::Transform& target, float peak) {
    return platform::Tweens::NewSequence()
        .Append(platform::TransformTweens::Scale(target, peak, POP_UP_SECONDS))
        .Append(platform::TransformTweens::Scale(target, 1.f, POP_BACK_SECONDS));
}

void SetScale(platform::Transform* target, float scale) {
    if (target) target->SetLocalScale({scale, scale, scale});
}

platform::Transform* TransformOf(const platform::Component* component) {
    return component ? &component->transform() : nullptr;
}

}  // namespace

// The overlay covers the main menu it belongs to, the tab bar of its canvas included.
void SearchOpponentsController::Awake() {
    _mainMenuController = gameObject()->GetComponentInParent<MainMenuController>(true);
    // Climbs to the object with no parent and searches down from there, since the tab bar need not
    // be among this overlay's own parents or children.
    platform::Transform* top = &transform();
    while (top->parent()) top = top->parent();
    _tabManager = top->gameObject()->GetComponentInChildren<TabManager>(true);
}

void SearchOpponentsController::Start() {
    // StopGlass puts the glass back to this position, so it has to be recorded before the first
    // search moves anything.
    if (platform::RectTransform* g = glass.get()) _glassInitialPosition = g->localPosition();
}

// The sum is done in 64 bits so that counts near the 32-bit limits can't overflow before the
// clamp. With 4 trophies the draw runs from -6 to 13, and the seven results from -6 to 0 all
// become 0.
std::int32_t SearchOpponentsController::DrawOpponentTrophies(std::int32_t playerTrophies) {
    const std::int64_t drawn =
        std::int64_t{playerTrophies} - OPPONENT_SPREAD_BELOW + platform::Random::Range(0, OPPONENT_SPREAD);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(drawn, 0, std::numeric_limits<std::int32_t>::max()));
}

void SearchOpponentsController::StartSearch() {
    // A search already under way starts over.
    StopAllRoutines();
    // Killing the old pop-ins also drops their pending callback; otherwise a restart within the
    // first 0.45 s would begin two searches.
    StopAnimations();
    StopGlass();
    _found = false;
    _searchSeconds = 0;
    _searchContainerDataOpponent.reset();

    ShowTabBar(false);
    if (SearchUIContainer* card = playerContainer.get())
        card->SetData(SearchContainerData(ProfileDatabase::GetTrophiesCount(),
                                          DisplayHelpers::ToUpper(ProfileDatabase::GetProfileName()),
                                          ProfileDatabase::GetProfileIcon()));
    if (platform::Text* t = titleText.get()) t->text = SEARCHING_TITLE;
    if (platform::Button* b = cancelButton.get()) {
        // The button outlives each search, so without this every StartSearch would add one more
        // cancel handler.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { CancelSearch(); });
        // OnFound switches the button off, so a later search has to switch it on again.
        b->gameObject()->SetActive(true);
    }
    if (platform::Transform* c = content.get()) c->gameObject()->SetActive(true);

    platform::Transform* title = TransformOf(titleText.get());
    platform::Transform* notFound = opponentNotFoundContainer.get();
    platform::Transform* vs = vsContainer.get();
    platform::Transform* player = TransformOf(playerContainer.get());
    platform::Transform* cancel = TransformOf(cancelButton.get());
    // Everything starts at scale 0 because a part whose pop comes later would otherwise stand at
    // full size until its turn. The found card is in this list but not among the pop-ins below: it
    // stays at 0 until OnFound.
    for (platform::Transform* t : {title, notFound, TransformOf(opponentFoundContainer.get()), vs, player, cancel})
        SetScale(t, 0.f);

    const struct {
        float at;
        platform::Transform* target;
    } popIns[] = {{0.f, title}, {0.15f, notFound}, {0.3f, vs}, {0.45f, player}, {0.6f, cancel}};
    _popIns = platform::Tweens::NewSequence();
    for (const auto& p : popIns)
        if (p.target) _popIns.Insert(p.at, Pop(*p.target, POP_SCALE));
    // The search begins when the searching block has popped in, whether or not it is assigned.
    _popIns.InsertCallback(SEARCH_START_DELAY, this, [this] { BeginSearching(); });
}

void SearchOpponentsController::BeginSearching() {
    StartRoutine(Searching());
    AnimateGlassInCircle();
}

platform::Routine SearchOpponentsController::Searching() {
    // The upper bound is exclusive, hence the + 1: Range(2, 5) gives 2, 3 or 4.
    _searchSeconds = platform::Random::Range(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS + 1);
    co_await platform::WaitForSeconds{static_cast<float>(_searchSeconds)};
    OnFound();
    co_await platform::WaitForSeconds{FOUND_TO_MATCH_SECONDS};
    // The match is the play button's own; the overlay goes with the menu it covered.
    if (MainMenuController* menu = _mainMenuController.get()) menu->OnPlay();
    ShowTabBar(true);
    Close();
    StopGlass();
}

// Swaps the searching block for the found card, makes the opponent and stores it before showing
// it. The glass tween is left running here; Searching stops it after the match has been started.
void SearchOpponentsController::OnFound() {
    _found = true;
    GameSounds::Play(SoundId::OPPONENT_FOUND);
    if (platform::Text* t = titleText.get()) t->text = FOUND_TITLE;
    if (platform::Button* b = cancelButton.get()) b->gameObject()->SetActive(false);
    SetScale(opponentNotFoundContainer.get(), 0.f);
    SetScale(TransformOf(opponentFoundContainer.get()), 1.f);

    // Prefers the count shown on the player's card, so the opponent is matched to what the screen
    // displays even if the stored profile has changed since.
    const std::int32_t playerTrophies =
        playerContainer ? playerContainer->GetSearchContainerData().trophyCount : ProfileDatabase::GetTrophiesCount();
    const std::int32_t trophies = DrawOpponentTrophies(playerTrophies);
    // With no pool, or an empty one, the opponent is still made, just without a name.
    std::string name = pseudosPool ? pseudosPool->GetRandomPseudo().value_or("") : "";
    const std::int32_t iconIndex = ProfileIconHelpers::GetRandomIconIndex();
    _searchContainerDataOpponent = SearchContainerData(trophies, std::move(name), iconIndex);
    if (SearchUIContainer* card = opponentFoundContainer.get()) card->SetData(*_searchContainerDataOpponent);

    // Both pops start together and last 0.3 s, well inside the 1.5 s before the match. The card
    // was set to scale 1 above, so it swells from full size to 1.25 and settles back.
    _foundPop = platform::Tweens::NewSequence();
    if (platform::Transform* title = TransformOf(titleText.get())) _foundPop.Insert(0.f, Pop(*title, POP_SCALE));
    if (platform::Transform* card = TransformOf(opponentFoundContainer.get()))
        _foundPop.Insert(0.f, Pop(*card, FOUND_CARD_SCALE));
}

void SearchOpponentsController::AnimateGlassInCircle() {
    platform::RectTransform* g = glass.get();
    if (!g) return;
    g->gameObject()->SetActive(true);
    _glassTween.Kill();
    // The centre is read from where the glass is now, so it must be at its authored place on
    // entry. StartSearch sees to that through StopGlass; calling this again in mid-lap would shift
    // the circle.
    const platform::Vector3 centre = g->localPosition();
    const float r = _circleRadius;
    // Moves the glass to the path's first point, at angle 0, so that the lap doesn't begin with a
    // jump or a leg out from the centre.
    g->SetLocalPosition(centre + platform::Vector3(r, 0.f, 0.f));
    std::vector<platform::Vector3> points(GLASS_PATH_POINTS);
    for (int i = 0; i < GLASS_PATH_POINTS; ++i) {
        // Ten points give steps of 36 degrees. The last one computed, at 324, is overwritten
        // below, so the closing leg runs from 288 to 360 and spans two steps.
        const float angle = 2.f * platform::math::kPi * static_cast<float>(i) / static_cast<float>(GLASS_PATH_POINTS);
        points[static_cast<std::size_t>(i)] = {centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r, centre.z};
    }
    // The last point closes the lap at the first: nine distinct points, 0 to 288 degrees.
    points.back() = points.front();
    _glassTween = platform::TransformTweens::LocalPath(*g, std::move(points), GLASS_LAP_SECONDS)
                      .SetEase(platform::Ease::Linear)
                      .SetLoops(-1, platform::LoopType::Restart);
}

void SearchOpponentsController::CancelSearch() {
    ShowTabBar(true);
    // Ends a wait in progress, so neither OnFound nor OnPlay can follow from the cancelled search.
    StopAllRoutines();
    StopAnimations();
    Close();
    StopGlass();
}

void SearchOpponentsController::Close() {
    if (platform::Transform* c = content.get()) c->gameObject()->SetActive(false);
}

void SearchOpponentsController::StopGlass() {
    // The tween goes first, as a live one would move the glass off its place again. It loops
    // without end, so nothing else finishes it.
    _glassTween.Kill();
    if (platform::RectTransform* g = glass.get()) {
        g->SetLocalPosition(_glassInitialPosition);
        g->gameObject()->SetActive(false);
    }
}

void SearchOpponentsController::StopAnimations() {
    _popIns.Kill();
    _foundPop.Kill();
}

void SearchOpponentsController::ShowTabBar(bool shown) {
    if (TabManager* tabs = _tabManager.get()) tabs->gameObject()->SetActive(shown);
}

SearchOpponentsController::SearchState SearchOpponentsController::GetState() const {
    const platform::Transform* c = content.get();
    // Visibility is tested before _found because Close doesn't reset that flag: after a finished
    // search it is still true while the overlay is hidden.
    if (!c || !c->gameObject()->activeSelf()) return SearchState::HIDDEN;
    return _found ? SearchState::FOUND : SearchState::SEARCHING;
}

void SearchOpponentsController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    // Indexed by the value of SearchState, so the order here must match the enum's.
    static constexpr const char* kStates[] = {"hidden", "searching", "found"};
    out["state"] = kStates[static_cast<int>(GetState())];
    if (const platform::Text* t = titleText.get()) out["title"] = t->text;
    out["searchSeconds"] = _searchSeconds;
    if (_searchContainerDataOpponent) {
        out["opponent"] = {{"pseudo", _searchContainerDataOpponent->pseudo},
                           {"trophyCount", _searchContainerDataOpponent->trophyCount},
                           {"iconIndex", _searchContainerDataOpponent->iconIndex}};
    } else {
        // Written as an explicit null, so the key is present whether or not an opponent has been
        // found.
        out["opponent"] = nullptr;
    }
}
