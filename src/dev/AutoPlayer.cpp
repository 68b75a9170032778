/*
 * Plays the game unattended and prints one JSON line about the match before quitting. Update is a
 * chain of early returns that takes at most one step a frame: a running drag comes first, then a
 * held key, the pause after an action, the result or main menu, and finally the match itself. In a
 * match, an open choice panel leads to Choose, and once a card is selected, to Place; with the
 * panel closed, the bot sometimes drags abilities together. Its actions go through injected input
 * or UI clicks, and the picks, kills and roster gathered on the way end up in Report.
 */
#include "dev/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/CartController.h"
#include "battle/DragSlotController.h"
#include "battle/HeroController.h"
#include "battle/MonsterController.h"
#include "battle/SlotController.h"
#include "data/AbilityHelpers.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "heroes/AbilityItemController.h"
#include "heroes/AbilityManager.h"
#include "heroes/RerollController.h"
#include "match/DataState.h"
#include "match/Match.h"
#include "menus/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIAutomation.h"

namespace {

// The slots of a hero's row by index, lowest first.
std::vector<SlotController*> Row(HeroController& hero) {
    // Empty handles are skipped, and the rest are sorted because the neighbour checks below treat
    // adjacent elements as adjacent slots.
    std::vector<SlotController*> row;
    for (const auto& slot : hero.GetSlotControllers())
        if (slot) row.push_back(slot.get());
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->index < b->index; });
    return row;
}

// A missing slot or one without an ability matches nothing, so two empty slots are not a link.
bool SameColour(const SlotController* a, const SlotController* b) {
    return a && b && a->GetCurrentAbility() && b->GetCurrentAbility() &&
           a->GetCurrentAbility()->abilityCategory == b->GetCurrentAbility()->abilityCategory;
}

// Same-colour neighbours along a row, in the given order.
int Links(const std::vector<SlotController*>& row) {
    int links = 0;
    // Writing i + 1 < size keeps an empty row from underflowing. Red, red, blue counts as one
    // link.
    for (std::size_t i = 0; i + 1 < row.size(); ++i) links += SameColour(row[i], row[i + 1]) ? 1 : 0;
    return links;
}

// A free slot beside an ability of this colour, on the same hero.
bool NextToColour(const std::vector<SlotController*>& row, std::size_t at, AbilityCategory colour) {
    // At slot 0 the subtraction wraps to the largest size_t, which the size check below rejects
    // just as it rejects the position past the right end.
    for (std::size_t n : {at - 1, at + 1})
        if (n < row.size() && row[n]->GetCurrentAbility() && row[n]->GetCurrentAbility()->abilityCategory == colour)
            return true;
    return false;
}

}  // namespace

// --- input ---------------------------------------------------------------------------------------

void AutoPlayer::Tap(const platform::Vector2& screen) {
    platform::Input::InjectPointer(screen, true);
    platform::Input::InjectPointer(screen, false);  // Input applies it in the frame after the press
    _pause = ACTION_PAUSE;
}

bool AutoPlayer::TapWorld(const platform::Vector3& world) {
    platform::Camera* camera = platform::Camera::main();
    // Without a camera nothing is injected and no pause starts, so the bot can try again in the
    // next frame.
    if (!camera) return false;
    const platform::Vector3 s = camera->WorldToScreenPoint(world);
    Tap({s.x, s.y});
    return true;
}

bool AutoPlayer::TapUI(platform::GameObject& object) {
    // The pause begins only after a click that landed; a refused one leaves the bot free to act
    // again in the next frame.
    if (!platform::UIAutomation::Click(object)) return false;
    _pause = ACTION_PAUSE;
    return true;
}

// --- each frame ----------------------------------------------------------------------------------

void AutoPlayer::Awake() { _settings = BotSettings::FromCommandLine(); }

void AutoPlayer::Update() {
    // Comes before the early returns so that deaths during a drag or a pause are counted too.
    CountKills();
    // The roster as it stands, kept while anyone rides: a defeat's line tells who fell last.
    if (CartController* riding = cart.get(); riding && !riding->GetHeroControllers().empty() && !_reported)
        _roster = Roster(*riding);
    // A drag goes on regardless of the pause and game state, because its last step is what
    // releases the pointer.
    if (_dragging) {
        StepDrag();
        return;
    }
    if (_spaceHeld) {  // a key let go one frame after its press
        platform::Input::InjectKey("space", false);
        _spaceHeld = false;
        return;
    }
    _pause -= platform::Time::unscaledDeltaTime();
    if (_pause > 0.f) return;

    switch (DataState::gameState) {
        case GameState::WIN:
        case GameState::LOSE:
            Report(DataState::gameState == GameState::WIN);
            return;
        case GameState::MAIN_MENU:
            // As a player would: once the play button has risen into place, not while it still
            // sits behind the tab bar.
            if (MainMenuController* menu = mainMenu.get(); menu && menu->gameObject()->activeInHierarchy())
                if (platform::Button* play = menu->playButton.get(); play && play->gameObject()->activeInHierarchy())
                    if (auto* rect = play->gameObject()->GetComponent<platform::RectTransform>();
                        rect && rect->anchorMin().y >= 0.f)
                        TapUI(*play->gameObject());
            return;
        default:
            break;
    }
    // A negative start marks that no match has been seen yet. The first frame past the menu
    // records the time and balances that Report later subtracts.
    if (_matchStart < 0.f) {
        _matchStart = platform::Time::time();
        _coinsAtStart = ProfileDatabase::GetCoinCount();
        _gemsAtStart = ProfileDatabase::GetGemCount();
    }
    AbilityManager* panel = choice.get();
    CartController* riding = cart.get();
    if (!panel || !riding || !match) return;
    // The panel stays shown between picking a card and placing it, so the selected card tells
    // which of the two steps is due.
    if (panel->IsPanelShown()) {
        if (panel->GetSelectedAbilityItemController())
            Place(*panel, *riding);
        else
            Choose(*panel, *riding);
        return;
    }
    // Reached only with the panel closed, which limits the bot to one reroll for each time the
    // panel opens.
    _rerolledThisPanel = false;
    _dragThink -= platform::Time::unscaledDeltaTime();
    if (_dragThink <= 0.f) {
        _dragThink = DRAG_THINK_SECONDS;
        // Each time the timer runs out there is an even chance of looking for a drag, so the bot
        // does not tidy its rows at every opportunity. The timer stands still while a panel is
        // open or an action's pause runs.
        if (!match->IsPaused() && platform::Random::value() < 0.5f) TryLinkingDrag(*riding);
    }
}

// --- the choice ----------------------------------------------------------------------------------

float AutoPlayer::Score(const AbilityItemController& card, const CartController& cart) const {
    const bool informed = _settings.policy == BotPolicy::INFORMED;
    if (card.GetCurrentHero()) {
        // With the cart full, -1 rules the hero out: Choose starts its best score at -1 and
        // requires more than that.
        if (cart.GetHeroControllers().size() >= std::size_t(CartController::MAX_HEROES)) return -1.f;
        return informed ? 50.f + 50.f * _settings.ValueOf(card.GetCurrentHero()->GetHeroName()) : 100.f;
    }
    const AbilityPtr& offer = card.GetCurrentAbility();
    if (!offer) return -1.f;
    bool besideColour = false;
    for (const auto& hero : cart.GetHeroControllers()) {
        // One suitable free slot on any hero is enough for the colour bonus.
        if (!hero) continue;
        const auto row = Row(*hero);
        for (std::size_t i = 0; i < row.size(); ++i)
            if (!row[i]->GetCurrentAbility() && NextToColour(row, i, offer->abilityCategory)) besideColour = true;
    }
    if (informed) {
        const float value = _settings.ValueOf(offer->name);
        // For the informed policy a value of 0.5 gives a level 2 upgrade 40 + 20 + 2 = 62, while a
        // new ability of the same value gets 60, or 65 beside its colour.
        if (offer->upgradeLevel > 1) return 40.f + 40.f * value + float(offer->upgradeLevel);
        return 30.f + 60.f * value + (besideColour ? 5.f : 0.f);
    }
    // Without card values, upgrades come before new abilities: level 2 scores 62, against 35
    // beside a matching colour and 20 elsewhere. A hero, at 100, beats them all while there is
    // room.
    if (offer->upgradeLevel > 1) return 60.f + float(offer->upgradeLevel);
    return besideColour ? 35.f : 20.f;
}

void AutoPlayer::Choose(AbilityManager& choice, CartController& cart) {
    std::vector<AbilityItemController*> cards;
    for (const auto& handle : choice.GetAbilityItemControllers())
        if (AbilityItemController* card = handle.get(); card && card->gameObject()->activeInHierarchy())
            cards.push_back(card);
    // A forced first pick: the first card of the first choice shows that ability, and is taken.
    if (_settings.firstPick && _picks.empty() && !cards.empty()) {
        // The pick list stays empty until a click lands, so a failed click brings the bot back
        // here and the forced ability is still taken first.
        cards.front()->SetData(AbilityHelpers::GetAbilityData(*_settings.firstPick, 1));
        Take(*cards.front());
        return;
    }
    AbilityItemController* best = nullptr;
    float bestScore = -1.f;
    for (AbilityItemController* card : cards) {
        float score = Score(*card, cart);
        // Up to 5 points of chance separate equal abilities and can reverse close ones, such as
        // upgrades at 62 and 63. Heroes and empty cards get none, so an excluded card stays at -1.
        if (!card->GetCurrentHero() && card->GetCurrentAbility()) score += platform::Random::Range(0.f, 5.f);
        if (score > bestScore) {
            bestScore = score;
            best = card;
        }
    }
    RerollController* reroll = choice.rerollController.get();
    // The limit depends on the policy's scale. Without card values, a new ability away from its
    // colour reaches about 25 at most and is worth a reroll, while one beside its colour starts at
    // 35 and is kept.
    const float poor = _settings.policy == BotPolicy::INFORMED ? 45.f : 30.f;
    if (bestScore < poor && !_rerolledThisPanel && reroll && reroll->IsShown() &&
        ProfileDatabase::GetMoneyInGameCount() >= RerollController::PRICE) {
        // The flag is set only if the click landed; otherwise control falls through and the best
        // card on offer is taken.
        if (auto* button = reroll->gameObject()->GetComponentInChildren<platform::Button>(); button && TapUI(*button->gameObject())) {
            _rerolledThisPanel = true;
            return;
        }
    }
    // Null when no card is active or none scored above -1.
    if (best) {
        Take(*best);
        return;
    }
    LeaveChoiceOpen();
}

void AutoPlayer::Take(AbilityItemController& card) {
    // The pick is recorded only after a successful click, so the report lists no card that was
    // merely tried. A hero is noted with a leading plus, an upgrade to level 2 as its name
    // followed by @2, and a new ability by name alone.
    if (!TapUI(*card.gameObject())) return;
    if (card.GetCurrentHero())
        _picks.push_back("+" + card.GetCurrentHero()->GetHeroName());
    else if (const AbilityPtr& a = card.GetCurrentAbility())
        _picks.push_back(a->upgradeLevel > 1 ? a->name + "@" + std::to_string(a->upgradeLevel) : a->name);
}

// Nothing to take (or no slot for what was taken): close the panel as a player would with the
// keyboard.
void AutoPlayer::LeaveChoiceOpen() {
    // Only the press happens here; _spaceHeld makes Update send the release in the next frame,
    // before the pause starts to count down.
    platform::Input::InjectKey("space", true);
    _spaceHeld = true;
    _pause = ACTION_PAUSE;
    ++_choicesLeftOpen;
}

void AutoPlayer::Place(AbilityManager& choice, CartController& cart) {
    // Relies on a card being selected, which Update checks before calling.
    const AbilityPtr offer = choice.GetSelectedAbilityItemController()->GetCurrentAbility();
    if (!offer) return;
    // An upgrade goes to a slot that can level up, and the search for a free slot is skipped.
    if (auto upgrades = cart.GetSlotsControllerToLevelUp(*offer); !upgrades.empty()) {
        TapWorld(upgrades.front()->transform().position());
        return;
    }
    SlotController* best = nullptr;
    int bestScore = -1;
    for (const auto& hero : cart.GetHeroControllers()) {
        if (!hero) continue;
        const auto row = Row(*hero);
        // The informed player fills the emptiest hero first, so that extra heroes fire too.
        const int free = int(std::count_if(row.begin(), row.end(), [](auto* s) { return !s->GetCurrentAbility(); }));
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (!row[i]->IsShowingAddIcon()) continue;
            // Combos look back toward lower indices: a free slot in front of its colour is best.
            int score = row[i]->index;
            if (NextToColour(row, i, offer->abilityCategory)) score += 10;
            // The free count outweighs the other terms: slot 1 beside its colour on a hero with 3
            // free slots gets 1 + 10 + 60 = 71, but slot 0 on one with 4 free gets 80. Other
            // policies compare only index and colour, so slot 2 beside its colour, at 12, beats
            // slot 5 at 5.
            if (_settings.policy == BotPolicy::INFORMED) score += 20 * free;
            // Equal scores keep the slot found first, so the earlier hero wins a tie.
            if (score > bestScore) {
                bestScore = score;
                best = row[i];
            }
        }
    }
    if (best) {
        TapWorld(best->transform().position());
        return;
    }
    LeaveChoiceOpen();  // no slot can take it
}

// --- dragging ------------------------------------------------------------------------------------

bool AutoPlayer::TryLinkingDrag(CartController& cart) {
    for (const auto& hero : cart.GetHeroControllers()) {
        if (!hero) continue;
        auto row = Row(*hero);
        const int before = Links(row);
        for (std::size_t i = 0; i + 1 < row.size(); ++i) {
            if (!row[i]->gameObject()->GetComponent<DragSlotController>()) continue;
            // Tries the exchange on the local list only and undoes it at once; the real slots
            // change through the injected drag. Red, blue, red has no links, but swapping the
            // first two gives blue, red, red with one.
            std::swap(row[i], row[i + 1]);
            const int after = Links(row);
            std::swap(row[i], row[i + 1]);
            // Requiring a real gain keeps the bot from swapping the same pair back and forth. The
            // first gain found is used, not the largest.
            if (after <= before) continue;
            // Kept as world positions and projected anew in each step, so the path follows the
            // camera if it moves.
            _dragFrom = row[i]->transform().position();
            _dragTo = row[i + 1]->transform().position();
            _dragFrame = 0;
            // The length is counted in frames at a nominal 60 a second, so half a second would be
            // 30 steps; at another frame rate the drag takes a different time.
            _dragFrames = std::max(2, int(DRAG_SECONDS * 60.f));
            _dragging = true;
            return true;
        }
    }
    return false;
}

// Press on the slot, move along in even steps while held, release at the end.
void AutoPlayer::StepDrag() {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        _dragging = false;
        return;
    }
    const float t = std::min(1.f, float(_dragFrame) / float(_dragFrames));
    const platform::Vector3 s = camera->WorldToScreenPoint(_dragFrom + (_dragTo - _dragFrom) * t);
    // The pointer is held through step _dragFrames and released one step later at the same end
    // point. With 2 frames, steps 0, 1 and 2 press at the start, middle and end, and step 3 lets
    // go.
    platform::Input::InjectPointer({s.x, s.y}, _dragFrame <= _dragFrames);
    if (++_dragFrame > _dragFrames + 1) {
        _dragging = false;
        _pause = ACTION_PAUSE;
    }
}

// --- the result ----------------------------------------------------------------------------------

void AutoPlayer::CountKills() {
    // A dead monster may be found in several frames; collecting ids in a set counts it once.
    for (MonsterController* monster : gameObject()->scene().FindObjectsOfType<MonsterController>())
        if (monster->IsDie()) _killed.insert(platform::Handle<MonsterController>(monster).id());
}

nlohmann::json AutoPlayer::Roster(const CartController& riding) {
    nlohmann::json heroes = nlohmann::json::array();
    // Heroes without abilities are still listed, with an empty array, while empty slots are left
    // out.
    for (const auto& hero : riding.GetHeroControllers()) {
        if (!hero) continue;
        nlohmann::json abilities = nlohmann::json::array();
        for (SlotController* slot : Row(*hero))
            if (const AbilityPtr& a = slot->GetCurrentAbility())
                abilities.push_back({{"type", a->name}, {"level", a->upgradeLevel}});
        heroes.push_back({{"hero", hero->GetCurrentHero().GetHeroName()}, {"abilities", abilities}});
    }
    return heroes;
}

void AutoPlayer::Report(bool won) {
    // Update can come here again in frames after the result, and the flag keeps the output to one
    // line. It also stops the roster from being refreshed.
    if (_reported) return;
    _reported = true;
    nlohmann::json line;
    line["level"] = match ? match->GetDataLevel()->level : LevelDatabase::GetCurrentLevel();
    line["result"] = won ? "win" : "lose";
    // To the hundredth: the frame's own precision, without float artefacts.
    line["matchTime"] = _matchStart < 0.f ? 0.0 : std::round((platform::Time::time() - _matchStart) * 100.0) / 100.0;
    // The wave index is zero-based, so index 2 is reported as 3; the cap covers an index that has
    // moved past the last wave.
    line["wavesReached"] = match ? std::min(match->waveIndex() + 1, match->GetWavesCount()) : 0;
    line["kills"] = _killed.size();
    line["matchLevel"] = match ? match->experienceLevel() : 1;
    line["heroes"] = _roster;  // taken at the start of this frame's Update
    line["picks"] = _picks;
    line["choicesLeftOpen"] = _choicesLeftOpen;
    // What the result paid into the profile (a win's waves, a defeat's reached waves).
    line["coins"] = std::int64_t{ProfileDatabase::GetCoinCount()} - _coinsAtStart;
    // Subtracted in 64 bits, so balances at opposite ends of the 32-bit range cannot overflow. The
    // figure is negative if the balance fell.
    line["gems"] = std::int64_t{ProfileDatabase::GetGemCount()} - _gemsAtStart;
    int monsters = 0;
    if (match)
        for (const Wave& wave : match->GetDataLevel()->waves) monsters += int(wave.waveElements.size());
    line["monsters"] = monsters;
    line["waves"] = match ? match->GetWavesCount() : 0;
    // std::endl flushes the line before the application is asked to quit, so a process reading the
    // output receives it whole.
    std::cout << line.dump() << std::endl;
    platform::Application::Quit();
}
