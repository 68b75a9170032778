// The boot scene "Loading": the dusk backdrop, the title, the progress bar and its "{0} %" label,
// and the loader that picks and loads the level scene.
#include "content/Content.h"

#include "boot/LoadingManager.h"
#include "content/ContentKit.h"
#include "effects/Quit.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

// The loader is made last, since it is handed the slider and the label built here; both belong to
// the same scene as the loader.
void BuildLoading(platform::Scene& scene) {
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto& camera = cameraObject->AddComponent<platform::Camera>();
    camera.backgroundColor = Color::FromHex("#2b1d3a");
    cameraObject->transform().SetPosition({0, 50, 0});
    // Turned 90 degrees about x, the camera looks straight down from y 50, as the level scenes'
    // camera does from 60.
    cameraObject->transform().SetEulerAngles({90, 0, 0});

    GameObject* canvas = CanvasObject("Canvas");
    AddImage(*UIFill("Background", &canvas->transform()), "Images/Loading/background").raycastTarget = false;
    GameObject* title = UIObject("Title", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 380}, {800, 220});
    AddImage(*title, "Images/Loading/title").raycastTarget = false;

    // Bar and label hang from the same bottom-centre anchor, the label 90 units lower, so they
    // stay together at any screen height.
    GameObject* bar = UIObject("Progress Bar", &canvas->transform(), {0.5f, 0}, {0.5f, 0}, {0, 560}, {800, 60});
    platform::Image* back = nullptr;
    auto& slider = AddSliderBar(*bar, "Images/Loading/bar-back", Color::white(), "Images/Loading/bar-fill", Color::white(), 8,
                                &back);
    back->raycastTarget = false;
    slider.interactable = false;
    // Starts the bar at zero, matching the label's "0 %", without calling any value listeners.
    slider.SetValueWithoutNotify(0);

    GameObject* label = UIObject("Percentage", &canvas->transform(), {0.5f, 0}, {0.5f, 0}, {0, 470}, {600, 90});
    AddText(*label, "0 %", 64, Color::white());

    scene.CreateGameObject("Back Key")->AddComponent<Quit>();
    GameObject* loader = scene.CreateGameObject("Loading Manager");
    auto& manager = loader->AddComponent<LoadingManager>();
    manager.slider = &slider;
    manager.percentage = label->GetComponent<platform::Text>();
}

}  // namespace

void RegisterLoadingScene() {
    // Registers the build function alone; the level scenes also pass a function that returns
    // preload steps.
    platform::SceneManager::RegisterScene("Loading", BuildLoading);
}

}  // namespace content
