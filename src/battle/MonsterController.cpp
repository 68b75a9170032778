#include "battle/MonsterController.h"

// Sections: creation and first frame, the per-frame walk and strike, speed changes, damage and
// death, animations, destruction, the dump.

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/HealthBarController.h"
#include "battle/HeroController.h"
#include "battle/MonsterHelpers.h"
#include "battle/MonsterSpawnersController.h"
#include "match/DataState.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "sound/GameSounds.h"


using platform::Ease;
using platform::TransformTweens;
using platform::Tweens;
using platform::Vector3;

namespace {

constexpr const char* kSpriteFolder = "Images/Monster/";
constexpr const char* kHitSuffix = "-hit";
const std::string kHitParticle = "Prefabs/ParticleSystem/Hit";  // made once: every hit shows one
const std::string kKnockBackParticle = "Prefabs/ParticleSystem/KnockBack";
constexpr float kHitParticleHeight = 4.f;
// Monsters come from larger z towards the cart, so a negative offset puts the particles on the
// cart's side of the monster.
constexpr float kKnockBackParticleOffsetZ = -6.f;

// The sprite's own name: its path without the folders.
std::string SpriteName(const platform::Sprite& sprite) {
    // "a/b/imp" gives "imp"; a path without a slash is returned whole.
    const auto slash = sprite.path.rfind('/');
    return slash == std::string::npos ? sprite.path : sprite.path.substr(slash + 1);
}

}  // namespace

// --- creation and first frame --------------------------------------------------------------------

void MonsterController::Awake() {
    _collider = gameObject()->GetComponent<platform::Collider>();
    _cartController = gameObject()->scene().FindObjectOfType<CartController>(true);
    _healthBarController = gameObject()->GetComponentInChildren<HealthBarController>(true);
    if (platform::SpriteRenderer* figure = icon.get(); figure && figure->sprite) {
        const std::string name = kSpriteFolder + SpriteName(*figure->sprite);
        // The plain sprite is kept beside the hit one because EndHitFlash() has to put it back.
        _iconSprite = platform::Resources::LoadSprite(name);
        _hitIconSprite = platform::Resources::LoadSprite(name + kHitSuffix);
    }
}

// Runs after the spawner has set health and scale.
void MonsterController::Start() {
    if (HealthBarController* bar = _healthBarController.get()) {
        bar->_healthMax = bar->_currentHealth = HealthBarController::TruncateHealth(health);
        bar->RefreshUI();
    }
    GameManager* gameManager = FindGameManager();
    if (gameManager && gameManager->GetMatch().GetWavesCount() > 0) _speed = gameManager->GetMatch().GetCurrentWave().speed;
    _initialSpeed = _speed;
    // Released in the frame the battle was paused, the monster missed the pause's SetSpeed(0):
    // it waits for the resume like the others.
    if (gameManager && gameManager->GetMatch().IsPaused()) _speed = 0;
    RunAnimation();
}

// Looked up again while missing, so a manager made after the monster is still found.
GameManager* MonsterController::FindGameManager() {
    if (!_gameManager) _gameManager = gameObject()->scene().FindObjectOfType<GameManager>(true);
    return _gameManager.get();
}

void MonsterController::SetData(MonsterType monsterType) {
    _monsterType = monsterType;
    // Copies the health as it is at this call; a later change to health does not reach the copy.
    _initialHealth = health;
}

void MonsterController::SetOrderLayer(int orderLayer) {
    // The figure lies one layer above its shadow: with orderLayer 10 the shadow is drawn at 10 and
    // the figure at 11.
    if (platform::SpriteRenderer* figure = icon.get()) figure->sortingOrder = orderLayer + 1;
    if (platform::SpriteRenderer* shadow = iconShadow.get()) shadow->sortingOrder = orderLayer;
    if (HealthBarController* bar = _healthBarController.get()) bar->SetOrderLayer(orderLayer);
}

// --- the per-frame walk and strike ---------------------------------------------------------------

void MonsterController::Update() {
    // Outside a running game the monster neither walks nor strikes.
    if (DataState::gameState != GameState::IN_GAME) return;
    if (!_cartController) _cartController = gameObject()->scene().FindObjectOfType<CartController>(true);
    platform::Transform* trigger = _cartController ? _cartController->heroTriggerPosition.get() : nullptr;

    platform::Transform& self = transform();
    // Without a cart there is nowhere to stop: the monster walks on.
    if (!trigger || self.position().z >= trigger->position().z + STOP_DISTANCE) {
        // Normalising makes _speed a true speed in units per second whatever the length of
        // _direction, which must not be zero. At speed 3 a frame of 0.02 s moves the monster 0.06
        // units; a negative speed from KnockBack() moves it backwards through this same line.
        self.SetPosition(self.position() + glm::normalize(_direction) * _speed * platform::Time::deltaTime());
        return;
    }
    // In front of the cart. The running animation goes on underneath the idle one.
    if (_speed != 0) IdleAnimation();
    // Once this is 0, the test above no longer restarts the idle animation each frame. If a reset
    // gives the speed back, the next frame here stops the monster again and starts the animation
    // anew.
    _speed = 0;
    // _periodAttack is the time of the last attempt, not a length. It is renewed even when
    // Attack() returns without striking, so the next attempt again waits for the full delay.
    if (platform::Time::time() - _periodAttack > _delayAttack) {
        Attack();
        _periodAttack = platform::Time::time();
    }
}

void MonsterController::Attack() {
    GameManager* gameManager = FindGameManager();
    if (!gameManager || gameManager->GetMatch().IsPaused()) return;
    CartController* cart = _cartController.get();
    if (!cart) return;
    HeroController* hero = cart->GetClosestHeroController(*this);
    if (!hero) return;
    hero->TakeDamage(_damage);
    gameManager->PlayHaptic(platform::HapticTypes::LightImpact);
}

// --- speed changes -------------------------------------------------------------------------------

void MonsterController::SetSpeed(float s) {
    // Leaves _initialSpeed alone, since the time scale is measured against it: an initial speed of
    // 3 and a new one of 1.5 give 0.5, so the legs slow down with the walk.
    _speed = s;
    // Before the first frame there is no initial speed yet (and no running animation).
    SetRunTimeScale(_initialSpeed != 0 ? s / _initialSpeed : 0.f);
}

// The engine holds a tween at time scale 0 and below, so a monster knocked back (negative speed)
// slides with its running animation held until its reset.
void MonsterController::SetRunTimeScale(float timeScale) { _runSequence.SetTimeScale(timeScale); }

// The common gate of SpeedDown(), SpeedUp() and KnockBack(). A scene without a spawner counts as a
// refusal.
bool MonsterController::SpeedChangesAllowed() {
    auto* spawner = gameObject()->scene().FindObjectOfType<MonsterSpawnersController>(true);
    return spawner && spawner->canSpawn;
}

void MonsterController::SpeedDown(float duration) {
    if (!SpeedChangesAllowed()) return;
    // Halves the current speed, so repeated calls add up: 3 becomes 1.5 and then 0.75. The reset
    // does not go back step by step but straight to the initial speed.
    SetSpeed(_speed * 0.5f);
    StartRoutine(ResetSpeedAfterDelay(duration));
}

void MonsterController::SpeedUp(float duration) {
    if (!SpeedChangesAllowed()) return;
    // Also based on the current speed: 3 becomes 4.5, while a monster standing at 0 stays there.
    SetSpeed(_speed * 1.5f);
    StartRoutine(ResetSpeedAfterDelay(duration));
}

// Turns the walk around for a short time instead of moving the monster at once. At level 1 and
// speed 3 the new speed is -(1 + 2.5) * 3 = -10.5, and Update() carries the monster back until the
// reset.
void MonsterController::KnockBack(int level) {
    if (!SpeedChangesAllowed()) return;
    // A multiple of the current speed: a standing monster stays, a second knockback during the
    // first turns the (negative) speed forward again until the reset.
    SetSpeed(-(static_cast<float>(level) + 2.5f) * _speed);
    platform::Resources::Instantiate(kKnockBackParticle,
                                     transform().position() + Vector3(0, 0, kKnockBackParticleOffsetZ),
                                     platform::math::Euler(-90, 180, 0));
    StartRoutine(ResetSpeedAfterDelay(KNOCKBACK_DURATION));
}

platform::Routine MonsterController::ResetSpeedAfterDelay(float delay) {
    co_await platform::WaitForSeconds{delay};
    if (GameManager* gameManager = FindGameManager(); gameManager && gameManager->GetMatch().IsPaused()) co_return;
    _speed = _initialSpeed;
    SetRunTimeScale(1);
}

// --- damage and death ----------------------------------------------------------------------------

void MonsterController::TakeDamage(float damage) {
    const Vector3 at = transform().position();
    platform::Resources::Instantiate(kHitParticle, Vector3(at.x, kHitParticleHeight, at.z),
                                     platform::math::Euler(-90, 0, 0));

    // One flash at a time. A second one started halfway would take the swollen scale, say 1.1, for
    // the resting size and leave the monster enlarged. The damage below is not held back by this.
    if (!_isScaleAnim) {
        _isScaleAnim = true;
        const Vector3 scale = transform().localScale();
        if (platform::SpriteRenderer* figure = icon.get()) figure->sprite = _hitIconSprite;
        // Grows by a fifth in 0.1 s and shrinks back in another 0.1 s, so hits within these 0.2 s
        // show no flash of their own.
        Tweens::NewSequence()
            .Append(TransformTweens::Scale(transform(), scale * 1.2f, 0.1f))
            .Append(TransformTweens::Scale(transform(), scale, 0.1f))
            .OnComplete([self = platform::Handle<MonsterController>(this)] {
                if (MonsterController* m = self.get()) m->EndHitFlash();
            });
    }

    if (HealthBarController* bar = _healthBarController.get()) {
        // Only starts the dying; the object is destroyed when the animation has ended, so the fall
        // can still be seen.
        bar->TakeDamage(damage, [this] {
            DieAnimation([self = platform::Handle<MonsterController>(this)] {
                if (MonsterController* m = self.get()) platform::Destroy(m->gameObject());
            });
        });
    }
}

void MonsterController::EndHitFlash() {
    if (platform::SpriteRenderer* figure = icon.get()) figure->sprite = _iconSprite;
    // Opens the way for the next flash, with sprite and scale back at their resting state.
    _isScaleAnim = false;
}

void MonsterController::DieAnimation(platform::Callback onEnd) {
    if (_isDie) return;
    _isDie = true;
    GameSounds::Play(SoundId::MONSTER_DEATH);
    if (platform::Collider* collider = _collider.get()) collider->enabled = false;  // projectiles pass now
    _speed = 0;
    _dieSequence.Kill();
    _idleSequence.Kill();
    _runSequence.Kill();

    platform::SpriteRenderer* figure = icon.get();
    if (!figure) {
        platform::Destroy(gameObject());
        return;
    }
    try {
        platform::Transform& t = figure->transform();
        const float z0 = t.localPosition().z;
        const platform::Handle<platform::SpriteRenderer> renderer(figure);
        auto getColor = [renderer] { return renderer ? renderer->color : platform::Color::clear(); };
        auto setColor = [renderer](const platform::Color& c) {
            if (renderer) renderer->color = c;
        };
        _dieSequence =
            Tweens::NewSequence()
                .Insert(0.f, TransformTweens::Rotate(t, Vector3(90, 0, 90), 0.15f).SetEase(Ease::InOutSine))
                .Insert(0.f, TransformTweens::LocalMoveZ(t, z0 + 0.5f, 0.15f).SetEase(Ease::InOutSine))
                .Insert(0.2f, TransformTweens::Rotate(t, Vector3(90, 0, 80), 0.15f).SetEase(Ease::InOutSine))
                .Insert(0.2f, TransformTweens::LocalMoveZ(t, z0 - 1.5f, 0.15f).SetEase(Ease::InOutSine))
                .Insert(0.4f, Tweens::ToAlpha(getColor, setColor, 0.f, 0.15f).SetTarget(*figure))
                .OnComplete(std::move(onEnd));
    } catch (const std::exception& e) {
        platform::Debug::LogError(std::string("MonsterController: death animation failed: ") + e.what());
        platform::Destroy(gameObject());
    }
}

// --- animations ----------------------------------------------------------------------------------

void MonsterController::RunAnimation() {
    _runSequence.Kill();
    platform::SpriteRenderer* figure = icon.get();
    if (!figure) return;
    platform::Transform& t = figure->transform();
    // The swings are offsets from where the icon stands now, and the last step returns to this
    // value, so the cycle restarts without a jump in position.
    const float z0 = t.localPosition().z;
    struct Step {
        float at, turnZ, z;
    };
    // The turns set the icon's world rotation; one cycle lasts 0.75 s.
    const Step steps[] = {{0.f, 7.5f, z0 + 0.75f}, {0.2f, 0.f, z0}, {0.4f, -7.5f, z0 + 0.75f}, {0.6f, 0.f, z0}};
    platform::Sequence run = Tweens::NewSequence();
    // Turn and shift of a step start together and last 0.15 s. The steps begin 0.2 s apart, which
    // leaves 0.05 s of rest between them.
    for (const Step& s : steps) {
        run.Insert(s.at, TransformTweens::Rotate(t, Vector3(90, 0, s.turnZ), 0.15f).SetEase(Ease::InOutSine));
        run.Insert(s.at, TransformTweens::LocalMoveZ(t, s.z, 0.15f).SetEase(Ease::InOutSine));
    }
    _runSequence = run.SetLoops(-1, platform::LoopType::Restart);
    // Applied after the loop is stored, as the scale acts on _runSequence. A monster released in a
    // pause gets 0 here; an initial speed of 0 gives the normal pace.
    SetRunTimeScale(_initialSpeed != 0 ? _speed / _initialSpeed : 1.f);
}

void MonsterController::IdleAnimation() {
    _idleSequence.Kill();
    platform::SpriteRenderer* figure = icon.get();
    if (!figure) return;
    platform::Transform& t = figure->transform();
    // The scale to return to at the end of each breath.
    const Vector3 s0 = t.localScale();
    // Join() runs a tween beside the one appended before it, so scale and position change
    // together: half a second out, half a second back. Unlike the running animation, this one
    // moves to fixed local z values, -0.185 and 0.
    _idleSequence =
        Tweens::NewSequence()
            .Append(TransformTweens::Scale(t, Vector3(s0.x * 1.1f, s0.y * 0.975f, 1), 0.5f).SetEase(Ease::InOutSine))
            .Join(TransformTweens::LocalMoveZ(t, -0.185f, 0.5f))
            .Append(TransformTweens::Scale(t, s0, 0.5f).SetEase(Ease::InOutSine))
            .Join(TransformTweens::LocalMoveZ(t, 0.f, 0.5f))
            .SetLoops(-1, platform::LoopType::Restart);
}

// --- destruction ---------------------------------------------------------------------------------

// Killed or torn down with the scene: either way the monster leaves the match's count and gives
// its experience. A monster that cannot reach its match is logged and the rest goes on.
void MonsterController::OnDestroy() {
    if (GameManager* gameManager = FindGameManager())
        gameManager->GetMatch().MonsterGone(xpValue);
    else
        platform::Debug::Log("Unable to destroy monster controller");
}

// --- the dump ------------------------------------------------------------------------------------

void MonsterController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["monsterType"] = MonsterHelpers::GetMonsterName(_monsterType);
    out["health"] = health;  // before the first frame; the bar holds the live health after it
    if (HealthBarController* bar = _healthBarController.get()) {
        out["currentHealth"] = bar->GetCurrentHealth();
        out["healthMax"] = bar->GetHealthMax();
    }
    out["speed"] = _speed;
    out["initialSpeed"] = _initialSpeed;
    // With an initial speed of 3, a speed of 1.5 counts as slowed, while 0 and a knockback's -10.5
    // do not.
    out["slowed"] = _speed > 0 && _speed < _initialSpeed;  // by frost; a knock-back runs backward instead
    out["isBoss"] = _isBoss;
    out["isDie"] = _isDie;
    out["periodAttack"] = _periodAttack;
    out["runTimeScale"] = _runSequence.timeScale();
    out["isScaleAnim"] = _isScaleAnim;
}

MonsterController* MonsterController::Nearest(platform::Scene& scene, const platform::Vector3& from,
                                              const std::vector<const MonsterController*>& except) {
    static std::vector<MonsterController*> monsters;  // kept between calls
    scene.FindObjectsOfType(monsters);
    MonsterController* best = nullptr;
    float bestDistance = 0.f;
    for (MonsterController* monster : monsters) {
        if (std::find(except.begin(), except.end(), monster) != except.end()) continue;
        const float d = glm::distance(from, monster->transform().position());
        if (!best || d < bestDistance) {
            best = monster;
            bestDistance = d;
        }
    }
    return best;
}
