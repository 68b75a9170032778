#pragma once
// One match of a level scene: what a match is, apart from the objects that play it. Made where
// the level scene is assembled and handed to the controllers that play it (shared: it lives as
// long as its last holder); views read it and listen to its signals.
//
// - The level's waves and the wave reached. The level data is read on first use and kept for the
//   whole match (LevelHelpers), so a win that raises the stored level does not change it. Once
//   every wave has been released the last wave stays current.
// - The pause flag: while set, monsters stand, sweeps stop, the spawner, strikes and burns skip
//   their steps; game time runs on. GameManager applies it to the scene's objects.
// - The monsters left: a wave's monsters are counted when it starts (survivors of earlier waves
//   stay counted), and every monster that leaves the field, killed or torn down, takes one off.
// - The ability choice: the latest record chosen for each ability type (offers take a type on
//   from its level), and the offer selected on the panel now, which a slot takes when tapped.
// - The match money (stored, so that it survives to the next choice's reroll) and experience:
//   completing match level L takes 75 + 100 (L - 1).
// - Moments the guided tours follow, named rather than numbered: the choice opened, an ability
//   card selected, an ability placed, a link formed, a spawn attempt (which a tour may hold
//   back), and the offers a tour fixes.
// - The result: Finish settles the match (SettlementRules, on the profile as read then), sets the
//   game state to WIN or LOSE, writes the whole change set in one store transaction, reports the
//   end of the game to the publisher kit and then tells the listeners. It does nothing while the
//   game state already is that result (a second win, a second defeat).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "data/Ability.h"
#include "data/Settlement.h"
#include "match/DataLevel.h"
#include "platform/core/Signal.h"

struct MatchResult {
    bool won = false;
    Settlement settlement;
};

class Match {
public:
    static constexpr float BASE_EXPERIENCE = 75.f;
    static constexpr float EXPERIENCE_INCREASE_PER_LEVEL = 100.f;

    std::shared_ptr<const DataLevel> GetDataLevel();
    const Wave& GetCurrentWave();
    int GetWavesCount();
    std::int32_t waveIndex() const { return _waveIndex; }
    // Counts the first wave's monsters and tells the listeners; once per match.
    void StartFirstWave();
    // The next wave becomes current; its monsters join those still on the field. Nothing happens
    // once the match has a result.
    void GoToNextWave();

    bool IsPaused() const { return _isPaused; }
    // Set or clear the pause flag and tell the listeners (GameManager stops and releases the
    // scene's objects), whether or not the flag changes.
    void PauseGame();
    void ResumeGame();

    int monstersRemaining() const { return _monstersRemaining; }
    // A monster left the field (killed, or torn down with the scene), giving `experience`.
    void MonsterGone(float experience);

    const AbilityList& GetChosenAbilities() const { return _chosenAbilities; }
    // Keeps `chosen` as the record of its type (an earlier one of the type is dropped).
    void SetChosenAbility(const AbilityPtr& chosen);
    const AbilityPtr& GetSelectedOffer() const { return _selectedOffer; }
    void SelectOffer(AbilityPtr offer) { _selectedOffer = std::move(offer); }
    // A slot took the selected offer (placed, or upgraded to `placed`): it is kept as chosen and
    // the listeners close the choice.
    void ChooseOffer(const AbilityPtr& placed);

    // The match money: the stored count plus `amount` (held within 0 and INT32_MAX).
    void AddMoney(std::int32_t amount);
    // Pays `price` when the money covers it; false (and nothing paid) otherwise.
    bool SpendMoney(std::int32_t price);

    std::int32_t experienceLevel() const { return _experienceLevel; }
    float experience() const { return _experience; }
    float experienceToNextLevel() const;
    // Adds a step of experience within the current level; one that completes the level starts
    // the experience again at 0 and moves to the next level (LevelUp).
    void GainExperience(float step);
    // The next match level, with its requirement; tells the listeners.
    void LevelUp();

    // The last result settled, if any.
    const std::optional<MatchResult>& result() const { return _result; }
    // Settles the match as won or lost; false (and nothing changes) when the state already is that result.
    bool Finish(bool won);

    // The wave that became current (the first one included).
    platform::Signal<const Wave&> onWaveStarted;
    // A monster left the field, with the experience it gives; monstersRemaining() already counts it out.
    platform::Signal<float> onMonsterGone;
    platform::Signal<const MatchResult&> onResult;
    platform::Signal<> onPaused;
    platform::Signal<> onResumed;
    // The cart has its starting heroes: the first offers can be drawn.
    platform::Signal<> onRosterReady;
    // A hero fell and others still ride: an open choice closes.
    platform::Signal<> onHeroLost;
    platform::Signal<const AbilityPtr&> onOfferChosen;
    platform::Signal<> onMoneyChanged;
    // The new match level.
    platform::Signal<std::int32_t> onLevelUp;

    // The moments of the guided tours.
    platform::Signal<> onChoiceOpened;       // before the battle pauses for it
    platform::Signal<> onOfferSelected;      // an ability card, before the slots light up
    platform::Signal<bool> onAbilityPlaced;  // true for an upgrade; combos and links are refreshed
    platform::Signal<> onLinkFormed;         // a link's icon popped
    // The spawner is about to release a monster; a listener that sets `hold` keeps it back (it
    // comes with a later attempt).
    platform::Signal<bool&> onSpawnAttempt;
    // Offers a tour fixes, by card position (0 to 2); none leaves the draw.
    std::function<std::optional<AbilityType>(std::size_t position)> fixedOffer;

private:
    std::shared_ptr<const DataLevel> _dataLevel;
    std::int32_t _waveIndex = 0;
    bool _isPaused = false;
    bool _firstWaveStarted = false;
    int _monstersRemaining = 0;
    AbilityList _chosenAbilities;
    AbilityPtr _selectedOffer;
    std::int32_t _experienceLevel = 1;
    float _experience = 0.f;
    std::optional<MatchResult> _result;
};
