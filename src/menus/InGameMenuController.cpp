/*
 * Keeps the match labels current through listeners and leads the player into play. Awake hooks the
 * listeners, Start may begin a match at once, and StartGame sets the state, moves the camera and
 * releases the spawner through OnCameraMoved. Show runs its own entry animation and ends with the
 * ability choice. The flag _resumeCartWhenIn links the two paths: once set, it makes OnCameraMoved
 * resume the cart and keeps Show from opening the choice.
 */
#include "menus/InGameMenuController.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/MonsterSpawnersController.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "heroes/AbilityManager.h"
#include "match/DataState.h"
#include "menus/SurrenderPopup.h"
#include "platform/assets/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/services/PublisherKit.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UITweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void InGameMenuController::Awake() {
    if (!match) return;
    // The match is shared and may outlive this HUD, so the listeners hold a handle instead of a
    // bare pointer and do nothing once the HUD is gone.
    const platform::Handle<InGameMenuController> self(this);
    match->onWaveStarted.AddListener([self](const Wave& wave) {
        if (InGameMenuController* hud = self.get()) {
            hud->SetWaveIndexText(wave.index, hud->match->GetWavesCount());
            hud->RefreshMonsterRemainingText();
        }
    });
    // The event's number is ignored; the label reads the remaining count from the match again, so
    // it cannot drift from it.
    match->onMonsterGone.AddListener([self](float) {
        if (InGameMenuController* hud = self.get()) hud->RefreshMonsterRemainingText();
    });
    match->onMoneyChanged.AddListener([self] {
        if (InGameMenuController* hud = self.get()) hud->RefreshProfileData();
    });
    // The choice and the end of the match come first: the surrender popup gives way to them.
    match->onChoiceOpened.AddListener([self] {
        if (InGameMenuController* hud = self.get()) hud->CloseSurrenderPopup();
    });
    match->onResult.AddListener([self](const MatchResult&) {
        if (InGameMenuController* hud = self.get()) hud->CloseSurrenderPopup();
    });
}

void InGameMenuController::OpenSurrenderPopup() {
    // Not while the choice is up: the popup would sit under it.
    if (AbilityManager* choice = abilityManager.get(); choice && choice->IsPanelShown()) return;
    platform::Transform* parent = content.get();
    if (!parent) return;
    // Closing the earlier popup first keeps a second press from stacking two of them.
    CloseSurrenderPopup();
    platform::GameObject* made = platform::Resources::Instantiate(SurrenderPopup::TEMPLATE_PATH, parent);
    SurrenderPopup* popup = made ? made->GetComponent<SurrenderPopup>() : nullptr;
    if (!popup) return;
    // The callback carries its own copy of the game manager's handle, so surrendering does not
    // depend on the HUD.
    popup->onSurrender = [game = gameManager] {
        if (GameManager* gm = game.get()) gm->Lose();
    };
    _surrenderPopup = popup;
    popup->Open();
}

void InGameMenuController::CloseSurrenderPopup() {
    // A popup already being destroyed is not closed a second time. The handle is cleared in either
    // case.
    if (SurrenderPopup* popup = _surrenderPopup.get(); popup && !popup->gameObject()->isDestroying()) popup->Close();
    _surrenderPopup = nullptr;
}

void InGameMenuController::Start() {
    RefreshProfileData();
    // A closed popup is destroyed: each press makes a fresh one from its template.
    if (platform::Button* surrender = surrenderButton.get()) surrender->onClick.AddListener([this] { OpenSurrenderPopup(); });
    // A developer start takes precedence over the new player's start, so StartGame runs at most
    // once in this method.
    if (ProfileDatabase::GetOnboardingStep() == ProfileDatabase::ONBOARDING_STEP_NEW && !developerStart) {
        // Announced before StartGame, so listeners hear of the match while the game state has not
        // yet changed. There is no return afterwards: the cart still has to be started below.
        onFirstMatchStart.Invoke();
        StartGame();
    }
    CartController* cart = cartController.get();
    if (!cart) return;
    cart->OnStart();
    if (developerStart) {
        // Straight into the match, the heroes' sweeps running once the camera is in.
        developerStart(*cart);
        cart->PauseCooldown();
        // Must be set before StartGame, which calls OnCameraMoved at once when there is no main
        // camera; set later, the paused cart would not be resumed there.
        _resumeCartWhenIn = true;
        StartGame();
    }
}

void InGameMenuController::Show(Action onShow) {
    // The base gets no callback, because onShow has to wait for the sequence below.
    MenuController::Show(nullptr);
    platform::Text* fight = fightText.get();
    if (fight && ProfileDatabase::GetOnboardingStep() == ProfileDatabase::ONBOARDING_STEP_NEW)
        fight->gameObject()->SetActive(false);
    platform::Sequence sequence = platform::Tweens::NewSequence();
    // With both parts present the word ends last, at 0.25 + 0.35 = 0.60 s, against 0.35 + 0.20 =
    // 0.55 s for the header. The sequence therefore completes at 0.60 s.
    if (fight)
        sequence.Insert(0.25f, platform::TransformTweens::Scale(fight->transform(), platform::Vector3(1.5f), 0.35f));
    if (platform::RectTransform* bar = header.get()) {
        // Anchors (0, 1) and (1, 1) stretch the header over the full width at the top edge.
        sequence.Insert(0.35f, platform::UITweens::AnchorMin(*bar, {0, 1}, 0.2f));
        sequence.Insert(0.35f, platform::UITweens::AnchorMax(*bar, {1, 1}, 0.2f));
    }
    sequence.OnComplete(this, [this, onShow] {
        if (onShow) onShow();
        platform::Text* word = fightText.get();
        auto openChoice = [this] {
            // A developer start brings its own abilities: its first choice is the loadout itself.
            if (_resumeCartWhenIn) return;
            if (AbilityManager* abilities = abilityManager.get()) abilities->ShowPanel(true);
        };
        // Without the word there is no shrinking to wait for, so the choice opens directly.
        // Otherwise it comes 0.75 + 0.2 = 0.95 s after onShow.
        if (!word) {
            openChoice();
            return;
        }
        platform::TransformTweens::Scale(word->transform(), platform::Vector3(0.f), 0.2f)
            .SetDelay(0.75f)
            .OnComplete(this, openChoice);
    });
}

void InGameMenuController::StartGame() {
    RefreshProfileData();
    DataState::gameState = GameState::IN_GAME;
    // Zoom and move share one delay and one duration, so both end at 0.25 + 0.4 = 0.65 s and the
    // move's completion can stand for the two. With no camera the follow-up runs immediately, so
    // the spawner is released either way.
    if (platform::Camera* camera = platform::Camera::main()) {
        platform::Tweens::To([camera] { return camera->orthographicSize; },
                             [camera](const float& v) { camera->orthographicSize = v; }, 70.f, 0.4f)
            .SetDelay(0.25f)
            .SetTarget(*camera);
        platform::TransformTweens::LocalMoveZ(camera->transform(), 36.f, 0.4f)
            .SetDelay(0.25f)
            .OnComplete(this, [this] { OnCameraMoved(); });
    } else {
        OnCameraMoved();
    }
    // Reported as soon as the start is requested, without waiting for the camera tweens.
    platform::PublisherKit::Current().GameStarted(LevelDatabase::GetCurrentLevel());
}

void InGameMenuController::OnCameraMoved() {
    // The cart resumes before the spawner does. In an ordinary start the flag is off and the
    // cart's cooldown is not touched here.
    if (_resumeCartWhenIn)
        if (CartController* cart = cartController.get()) cart->ResumeCooldown();
    if (MonsterSpawnersController* s = spawner.get()) s->ResumeSpawn(true);
}

void InGameMenuController::SetWaveIndexText(int waveIndex, int wavesCount) {
    if (auto* t = waveIndexText.get()) t->text = fmt::format("Wave {0} / {1}", waveIndex + 1, wavesCount);
}

void InGameMenuController::RefreshMonsterRemainingText() {
    if (auto* t = monsterRemainingText.get(); t && match) t->text = fmt::format("{0}", match->monstersRemaining());
}

// The money is the match's; the label follows it (onMoneyChanged).
void InGameMenuController::AddMoney(int value) {
    if (match) match->AddMoney(value);
}

void InGameMenuController::RefreshProfileData() {
    // Read from the profile rather than from an event, so Start and StartGame can fill the label
    // before any money changes. After a press on play it shows the 0 that OnPlay has just stored.
    if (auto* t = moneyInGameText.get()) t->text = fmt::format("{0}", ProfileDatabase::GetMoneyInGameCount());
}

void InGameMenuController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["monsterRemaining"] = match ? match->monstersRemaining() : 0;
    if (auto* t = waveIndexText.get()) out["waveIndexText"] = t->text;
}
