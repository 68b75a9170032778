#pragma once
// A small screen for the tutorial's tests: a canvas with the game's tutorial overlay on it and
// a few buttons (each counts its clicks), the onboarding at step 1 (no slot switching) unless a
// test says otherwise, and helpers to place actions of any kind with a number.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentKit.h"
#include "content/TutorialOverlay.h"
#include "data/ProfileDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "tutorial/HandTutorialPointerController.h"
#include "tutorial/TutorialActionController.h"
#include "tutorial/TutorialController.h"

namespace tutorial_testing {

using platform::Button;
using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

class TutorialTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Input::Reset();
        ProfileDatabase::SetOnboardingStep(ProfileDatabase::ONBOARDING_STEP_FIRST_DONE);
        canvas = scene().CreateGameObject<RectTransform>("Canvas");
        canvas->AddComponent<platform::Canvas>();
        content::BuildTutorialOverlay(&canvas->transform());
        tutorial = scene().FindObjectOfType<TutorialController>(true);
        ASSERT_NE(tutorial, nullptr);
        Frames(1);
    }
    void TearDown() override {
        platform::Input::Reset();
        EngineTest::TearDown();
    }

    // A button on the canvas, centred at `position` (canvas units from the centre).
    Button& MakeButton(const std::string& name, Vector2 position, bool interactable = true,
                       platform::Transform* parent = nullptr) {
        GameObject* o = content::UIObject(name, parent ? parent : &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                          position, {200, 120});
        content::AddImage(*o, "");
        auto& button = o->AddComponent<Button>();
        button.interactable = interactable;
        button.onClick.AddListener([this, name] { ++clicks[name]; });
        return button;
    }

    template <class T>
    T& AddAction(std::int32_t index, GameObject* on = nullptr) {
        if (!on) on = Make("Action " + std::to_string(index));
        T& action = on->AddComponent<T>();
        action.actionIndex = index;
        return action;
    }

    // A press and a release at a screen point, over two frames.
    void Tap(Vector2 screen) {
        platform::Input::InjectPointer(screen, true);
        platform::Input::InjectPointer(screen, false);
    }

    HandTutorialPointerController& Hand() { return *tutorial->handPointer.get(); }
    platform::CanvasGroup& Panel() { return *tutorial->canvasGroup.get(); }
    std::string Message() { return tutorial->messageText->text; }
    bool PanelShown() { return Panel().gameObject()->activeInHierarchy(); }

    static nlohmann::json Dump(const platform::Component& c) {
        nlohmann::json out;
        c.Describe(out);
        return out;
    }

    GameObject* canvas = nullptr;
    TutorialController* tutorial = nullptr;
    std::map<std::string, int> clicks;
};

}  // namespace tutorial_testing
