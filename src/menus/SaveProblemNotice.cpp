/*
 * Builds a timed banner on its own canvas when the store reports a write problem. Install
 * registers the listeners, Show starts the countdown and Build makes the objects. The countdown is
 * static, so it outlives a notice destroyed with its scene, and the scene listener builds a new
 * one for the time left.
 */
#include "menus/SaveProblemNotice.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;

// Anchors and pivot sit at the top centre, so a negative Y is the distance down from the parent's
// top edge: -60 leaves a gap of 60 units.
GameObject* Box(const char* name, platform::Transform* parent, platform::Vector2 anchoredPosition,
                platform::Vector2 size) {
    GameObject* o = platform::ActiveScene().CreateGameObject<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(&o->transform());
    rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect->SetPivot({0.5f, 1.f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchoredPosition);
    return o;
}

void Line(platform::Transform* parent, const char* name, const char* text, float y, int fontSize) {
    // The box is 1.4 times the font size high: the 46-unit message at -28 reaches down to -92.4,
    // clear of the hint at -110, which ends at -154.8 inside the 190-unit panel.
    GameObject* o = Box(name, parent, {0.f, y}, {940.f, float(fontSize) * 1.4f});
    auto& label = o->AddComponent<platform::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = Color::white();
    label.alignment = platform::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
}

}  // namespace

void SaveProblemNotice::Install() {
    // A static local is initialised once, so repeated Install calls add a single scene listener;
    // otherwise one scene load would build several notices.
    static const bool followsScenes = [] {
        platform::SceneManager::AddSceneLoadedListener([](platform::Scene&) {
            if (_secondsLeft > 0) Build();
        });
        return true;
    }();
    (void)followsScenes;
    // Outside the static, so each Install call reaches the store that is current at that time.
    platform::KeyValueStore::Current().SetWriteProblemListener([](const std::string& reason) {
        platform::Debug::LogWarning("Progress cannot be saved: " + reason);
        Show();
    });
}

void SaveProblemNotice::Show() {
    // With no active scene Build makes nothing, and only a live notice's Update counts down, so
    // the full 6 s remain for the next scene loaded.
    _secondsLeft = kSeconds;
    Build();
}

void SaveProblemNotice::Update() {
    _secondsLeft -= platform::Time::unscaledDeltaTime();
    if (_secondsLeft <= 0) platform::Destroy(gameObject());
}

void SaveProblemNotice::Build() {
    if (!platform::Scene::Active()) return;
    // Above every menu and popup, and never in the way of a tap.
    GameObject* root = platform::ActiveScene().CreateGameObject<RectTransform>("Save Problem Notice");
    root->AddComponent<platform::Canvas>().sortingOrder = 1000;
    root->AddComponent<SaveProblemNotice>();
    GameObject* panel = Box("Panel", &root->transform(), {0.f, -60.f}, {1000.f, 190.f});
    auto& background = panel->AddComponent<platform::Image>();
    background.color = Color::FromHex("#2b1d2ee6");
    background.raycastTarget = false;
    Line(&panel->transform(), "Message", kMessage, -28.f, 46);
    Line(&panel->transform(), "Hint", kHint, -110.f, 32);
}
