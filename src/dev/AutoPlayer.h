#pragma once
// The built-in player of --autoplay. It takes every decision of a match through the same input a
// player gives (taps on the main menu's Play, on offer cards, on the reroll button and on slots;
// drags of slots), one action at a time with a short pause between actions, in unscaled time so
// it also acts while the choice holds the battle. Its choices, seeded by the game's random
// generator, are deterministic:
//  - a hero card while the cart has room; else an upgrade; else a new ability whose colour sits
//    next to a free slot; a poor choice is rerolled when the money allows (at most once a panel);
//    with --bot-policy informed, by the measured strengths instead (BotSettings.h), and
//    --bot-first forces the first pick;
//  - the slot with the up icon, else a free slot next to a same-colour ability, else the front
//    free slot;
//  - between choices, now and then, a drag of a slot one place along its row when that makes
//    more same-colour neighbours.
// When the match ends it prints one line of JSON on standard output and quits (the heroes as they
// rode at the end, the fallen last one of a defeat included; the match time to the hundredth):
//   {"level":L,"result":"win"|"lose","matchTime":S,"wavesReached":W,"kills":K,"matchLevel":M,
//    "heroes":[{"hero":"archer","abilities":[{"type":"fire","level":2}, ...]}, ...],
//    "picks":["explosive","fire@2","+soldier", ...],"choicesLeftOpen":C,"coins":N,"gems":N,
//    "monsters":M,"waves":W}
// picks are the cards taken in order (an ability with its level when an upgrade, "+hero" for a
// hero); choicesLeftOpen counts the choices closed without a card placed; coins and gems are
// what the result paid into the profile; monsters and waves are the level's.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "dev/BotSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class AbilityItemController;
class AbilityManager;
class CartController;
class HeroController;
class MainMenuController;
class Match;
class SlotController;

class AutoPlayer : public platform::Behaviour {
public:
    static constexpr float ACTION_PAUSE = 0.25f;  // seconds between two actions
    static constexpr float DRAG_SECONDS = 0.3f;
    static constexpr float DRAG_THINK_SECONDS = 4.f;

    // Wired with the scene: what it watches and plays.
    std::shared_ptr<Match> match;
    platform::Handle<MainMenuController> mainMenu;
    platform::Handle<AbilityManager> choice;
    platform::Handle<CartController> cart;

    void Awake() override;
    void Update() override;

private:
    void Tap(const platform::Vector2& screen);
    bool TapWorld(const platform::Vector3& world);
    bool TapUI(platform::GameObject& object);
    float Score(const AbilityItemController& card, const CartController& cart) const;
    void Choose(AbilityManager& choice, CartController& cart);
    void Take(AbilityItemController& card);
    void LeaveChoiceOpen();
    void Place(AbilityManager& choice, CartController& cart);
    bool TryLinkingDrag(CartController& cart);
    void StepDrag();
    void CountKills();
    static nlohmann::json Roster(const CartController& riding);
    void Report(bool won);

    bool _spaceHeld = false;
    float _pause = 0.f;
    float _dragThink = DRAG_THINK_SECONDS;
    bool _rerolledThisPanel = false;
    bool _reported = false;
    // A drag in progress: from and to in world space, frames done out of frames planned.
    bool _dragging = false;
    platform::Vector3 _dragFrom{0.f}, _dragTo{0.f};
    int _dragFrame = 0, _dragFrames = 0;
    float _matchStart = -1.f;
    std::unordered_set<std::uint64_t> _killed;
    nlohmann::json _roster = nlohmann::json::array();  // the heroes and their abilities, last seen
    BotSettings _settings;
    std::vector<std::string> _picks;
    int _choicesLeftOpen = 0;
    std::int64_t _coinsAtStart = 0, _gemsAtStart = 0;
};
