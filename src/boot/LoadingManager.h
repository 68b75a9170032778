#pragma once
// The boot scene's loader: schedules the reminders, sets the game state, picks the level scene
// for the current level (SceneFlow) and loads it in the background behind a progress bar.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

class LoadingManager : public platform::Behaviour {
public:
    platform::Handle<platform::Slider> slider;
    platform::Handle<platform::Text> percentage;

    // The loader created last (empty once its scene is gone).
    static LoadingManager* instance() { return _instance.get(); }

    void Awake() override;
    void Start() override;

    float shownProgress() const { return _shown; }
    void Describe(nlohmann::json& out) const override;

private:
    platform::Routine LoadScene();
    static inline platform::Handle<LoadingManager> _instance;
    float _shown = 0;
};
