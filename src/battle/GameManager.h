#pragma once
// The match of one level scene: its level data, the current wave, the pause flag, and the win
// and lose entry points. Every battle object finds the scene's one instance by searching the scene.
#include <cstdint>
#include <memory>

#include "battle/DataLevel.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/PublisherKit.h"

class MenuManager;

class GameManager : public platform::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::shared_ptr<const DataLevel> GetDataLevel();
    // Once every wave has been released, the last wave stays current.
    const Wave& GetCurrentWave();
    int GetWavesCount();
    void GoToNextWave();
    void PauseGame();
    void ResumeGame();
    bool IsGamePaused() const { return _isGamePaused; }
    void Win();
    void Lose();
    void PlayHaptic(platform::HapticTypes hapticTypes);

    std::int32_t waveIndex() const { return _waveIndex; }
    void Describe(nlohmann::json& out) const override;

private:
    platform::Handle<MenuManager> _menuManager;
    std::shared_ptr<const DataLevel> _dataLevel;
    std::int32_t _waveIndex = 0;
    bool _isGamePaused = false;
};
