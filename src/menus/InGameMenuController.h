#pragma once
// The in-game HUD: starts a match (state, camera move, spawner release) and shows the wave
// counter, the monsters still to kill and the match money. A new player's first match starts
// from here, with the guided tour. The give-up button makes a fresh surrender popup at each press.
#include <cstdint>

#include "menus/MenuController.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Text;
class Button;
}  // namespace platform

class InGameMenuController : public MenuController {
public:
    platform::Handle<platform::RectTransform> header;
    platform::Handle<platform::RectTransform> footer;
    platform::Handle<platform::Button> surrenderButton;
    platform::Handle<platform::Text> moneyInGameText;
    platform::Handle<platform::Text> fightText;
    platform::Handle<platform::Text> waveIndexText;
    platform::Handle<platform::Text> monsterRemainingText;

    void Start() override;
    // The entry animation: "Fight!" swells, the header slides to the top edge, then the word
    // shrinks away and the match's first ability choice opens.
    void Show(Action onShow) override;

    void StartGame();
    // waveIndex is zero-based: (0, 5) shows "Wave 1 / 5".
    void SetWaveIndexText(int waveIndex, int wavesCount);
    // With isStartLevel false the argument is not used: the stored count is shown again.
    void SetMonsterRemainingText(int monsterRemaining, bool isStartLevel);
    void SetMonsterRemaining(int monsterR);
    int GetMonsterRemaining() const { return _monsterRemaining; }
    void AddMoney(int value);
    void RefreshProfileData();

    void Describe(nlohmann::json& out) const override;

private:
    void OnCameraMoved();
    std::int32_t _monsterRemaining = 0;
    bool _resumeCartWhenIn = false;  // a developer start: the heroes attack once the camera is in
};
