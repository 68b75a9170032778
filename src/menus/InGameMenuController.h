#pragma once
// The in-game HUD: starts a match (state, camera move, spawner release) and shows the match's wave
// counter and monsters still to kill (it listens to the match) and the match money. A new player's
// first match starts from here (onFirstMatchStart tells the guided tour), and so does a developer
// start, which the scene gives it. The give-up button makes a fresh surrender popup at each press,
// except while the ability choice is up; a choice that opens, or the match's end, closes it.
#include <cstdint>
#include <functional>
#include <memory>

#include "match/Match.h"

#include "menus/MenuController.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Text;
class Button;
}  // namespace platform
class AbilityManager;
class CartController;
class GameManager;
class MonsterSpawnersController;
class SurrenderPopup;

class InGameMenuController : public MenuController {
public:
    platform::Handle<platform::RectTransform> header;
    platform::Handle<platform::RectTransform> footer;
    platform::Handle<platform::Button> surrenderButton;
    platform::Handle<platform::Text> moneyInGameText;
    platform::Handle<platform::Text> fightText;
    platform::Handle<platform::Text> waveIndexText;
    platform::Handle<platform::Text> monsterRemainingText;
    // Wired with the scene.
    std::shared_ptr<Match> match;
    platform::Handle<GameManager> gameManager;
    platform::Handle<CartController> cartController;
    platform::Handle<MonsterSpawnersController> spawner;
    platform::Handle<AbilityManager> abilityManager;
    // A developer start: fills the cart its own way; the match then begins at once (wired with the scene).
    std::function<void(CartController&)> developerStart;
    // A new player's first match is about to start.
    platform::Signal<> onFirstMatchStart;

    void Awake() override;
    void Start() override;
    // The entry animation: "Fight!" swells, the header slides to the top edge, then the word
    // shrinks away and the match's first ability choice opens.
    void Show(Action onShow) override;

    void StartGame();
    // waveIndex is zero-based: (0, 5) shows "Wave 1 / 5".
    void SetWaveIndexText(int waveIndex, int wavesCount);
    // Shows the match's count of monsters left.
    void RefreshMonsterRemainingText();
    void AddMoney(int value);
    void RefreshProfileData();
    void OpenSurrenderPopup();
    void CloseSurrenderPopup();

    void Describe(nlohmann::json& out) const override;

private:
    void OnCameraMoved();
    bool _resumeCartWhenIn = false;  // a developer start: the heroes attack once the camera is in
    platform::Handle<SurrenderPopup> _surrenderPopup;
};
