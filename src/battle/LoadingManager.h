#pragma once
// The boot scene's loader: schedules the reminders, sets the game state, picks the level scene
// for the current level and loads it in the background behind a progress bar.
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

    // Leaves the level scene for the boot scene.
    static void GoToLoadingMenu();
    // Levels 1-3 play "Level1", 4-6 "Level2", ... 13-15 "Level5", and 16 starts over.
    static std::string SceneNameForLevel(int level);
    // The number in that name, 1 to 5 (also the landscape's theme of the level).
    static int SceneNumberForLevel(int level);

    float shownProgress() const { return _shown; }
    void Describe(nlohmann::json& out) const override;

private:
    platform::Routine LoadScene();
    static inline platform::Handle<LoadingManager> _instance;
    float _shown = 0;
};
