// "Demo": the engine's gallery. The world half shows sprites from SVG in sorting order, a spinning
// and a flat-lying sprite, a zig-zag line, a trail and two particle effects; the UI half shows
// every widget: a button that changes a label, a slider, a scroll list of 30 rows, an input
// field, a faded group and rich text with a size tag.
#include "content/Content.h"

#include <string>

#include "content/ContentKit.h"
#include "content/DemoBehaviours.h"
#include "platform/assets/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace content {
namespace {

const Color kPanel = Color::FromHex("#241a38e6");
const Color kInk = Color::FromHex("#2b1d2e");
const Color kCream = Color::FromHex("#fff4dc");
const Color kOrange = Color::FromHex("#ff9f1c");

// World: the camera looks down on a 80 x 142 unit field; the gallery uses its top half.
void BuildWorld(platform::Scene& scene) {
    GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    auto& camera = cam->AddComponent<platform::Camera>();
    // Half the visible height, so the view is 142 units tall and, at 9:16, about 80 wide: x runs
    // from -40 to 40 and z from -71 to 71.
    camera.orthographicSize = 71.f;
    camera.backgroundColor = Color::FromHex("#3d6b47");
    // Looking straight down turns world z into the screen's up direction; y only sets the distance
    // to the camera, so the things below are laid out in x and z.
    cam->transform().SetPosition({0, 50, 0});
    cam->transform().SetEulerAngles({90, 0, 0});

    // Three monsters overlapping: the higher sorting order is drawn on top.
    for (int i = 0; i < 3; ++i) {
        // The steps of 5 and -2 make the sprites overlap, from (-28, 52) to (-18, 48); i is also
        // the sorting order, so monster-5 ends up on top.
        GameObject* m = FlatSpriteObject("Sorted " + std::to_string(i + 1), nullptr,
                                         "Images/Monster/monster-" + std::to_string(i + 3), {-28.f + i * 5.f, 0, 52.f - i * 2.f}, i);
        (void)m;
    }
    GameObject* spinner = FlatSpriteObject("Spinner", nullptr, "Images/Monster/monster-9", {0, 0, 52}, 5);
    spinner->AddComponent<DemoSpinner>();
    FlatSpriteObject("Flat Cart", nullptr, "Images/Cart/cart-3", {22, 0, 52}, 2)->transform().SetLocalScale({0.5f, 0.5f, 1});

    GameObject* lineObject = scene.CreateGameObject("Zig-zag");
    auto& line = lineObject->AddComponent<platform::LineRenderer>();
    line.SetPositionCount(9);
    // Nine points from x = -34 to 34; z is 29 for even and 39 for odd indices, so the line starts
    // and ends low.
    for (int i = 0; i < 9; ++i) line.SetPosition(i, {-34.f + i * 8.5f, 0, 34.f + (i % 2 ? 5.f : -5.f)});
    line.startWidth = 2.f;
    line.endWidth = 0.6f;
    line.startColor = Color::FromHex("#7fe7ff");
    line.endColor = Color::FromHex("#d36bff");
    line.material = platform::Resources::LoadMaterial("Materials/Electrical");
    line.sortingOrder = 3;

    GameObject* comet = FlatSpriteObject("Comet", nullptr, "Images/Particles/spark", {0, 0, 18}, 8);
    comet->transform().SetLocalScale({4, 4, 1});
    auto& orbit = comet->AddComponent<DemoOrbit>();
    orbit.center = {-18, 0, 18};
    orbit.radius = 9.f;
    auto& trail = comet->AddComponent<platform::TrailRenderer>();
    // At the orbit's default quarter turn per second, 0.8 seconds of trail is a fifth of the
    // circle, 72 degrees.
    trail.time = 0.8f;
    trail.startWidth = 3.5f;
    trail.endWidth = 0.f;
    trail.startColor = Color::FromHex("#ffe27a");
    trail.endColor = Color::FromHex("#ff7a3d00");
    // One below the comet's 8, so the comet is drawn over its own trail.
    trail.sortingOrder = 7;

    platform::ParticleSystemDescription fountain;
    fountain.looping = true;
    fountain.rateOverTime = 40;
    fountain.startLifetime = {0.8f, 1.2f};
    fountain.startSpeed = {8.f, 14.f};
    fountain.startSize = {1.f, 2.f};
    fountain.startColor = {Color::FromHex("#8fd3ff"), Color::FromHex("#ffffff")};
    fountain.angle = 30.f;
    // Negative z is down the screen. A particle shot straight up at 14 slows to a stop after 14 /
    // 18 = 0.78 seconds, about 5.4 units up, so even the fastest turn back before the shortest
    // lifetime of 0.8 ends.
    fountain.gravity = {0, 0, -18};
    fountain.colorOverLifetime.keys = {{0.f, Color::white()}, {1.f, Color(1, 1, 1, 0)}};
    fountain.simulationSpace = platform::ParticleSimulationSpace::World;
    GameObject* f = scene.CreateGameObject("Fountain");
    f->transform().SetPosition({14, 0, 8});  // the cone points up the screen; gravity pulls it back
    f->AddComponent<platform::ParticleSystem>(fountain).sortingOrder = 9;

    // The camera's 90 degrees point down, so -90 turns the effect's forward axis up towards the
    // camera. The template has to be registered before; if nothing comes back, the gallery is
    // built without this effect.
    GameObject* burst = platform::Resources::Instantiate("Prefabs/ParticleSystem/Hit", {28, 0, 18}, platform::math::Euler(-90, 0, 0));
    if (burst) {
        auto* ps = burst->GetComponent<platform::ParticleSystem>();
        // Looping on and no stop action keep the effect running in place; both are set before Play
        // starts it.
        ps->EditDescription().looping = true;
        ps->EditDescription().stopAction = platform::ParticleStopAction::None;
        ps->Play();
    }

    GameObject* digit = scene.CreateGameObject("Level Digit");
    digit->transform().SetPosition({-30, 1, 8});
    digit->transform().SetEulerAngles({90, 0, 0});
    auto& mesh = digit->AddComponent<platform::TextMesh>();
    mesh.text = "3";
    mesh.fontSize = 60;
    mesh.characterSize = 1.f;
    mesh.color = kCream;
    mesh.sortingOrder = 20;
}

GameObject* Panel(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    // Anchored to the bottom middle, so position is the panel's centre counted up from the lower
    // edge: 470 with a height of 880 covers 30 to 910 and leaves the upper half of a 1920 high
    // canvas to the world.
    GameObject* p = UIObject(name, parent, {0.5f, 0}, {0.5f, 0}, position, size);
    AddImage(*p, "", kPanel).raycastTarget = false;
    return p;
}

GameObject* Button(const std::string& name, Transform* parent, Vector2 position, Vector2 size, const std::string& text) {
    GameObject* b = UIObject(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    AddImage(*b, "", kOrange);
    b->AddComponent<platform::Button>();
    AddText(*UIFill("Label", &b->transform()), text, 48, Color::white());
    return b;
}

void BuildUI(platform::Scene& scene) {
    GameObject* canvas = CanvasObject("Canvas");
    Transform* root = &canvas->transform();

    // Left column: button, label, slider, input field, rich text.
    GameObject* left = Panel("Widgets", root, {-265, 470}, {500, 880});
    GameObject* counterLabel = UIObject("Counter", &left->transform(), {0.5f, 1}, {0.5f, 1}, {0, -90}, {460, 80});
    auto& counter = scene.CreateGameObject("Counter Logic")->AddComponent<DemoCounter>();
    counter.label = &AddText(*counterLabel, "Not clicked yet", 44, kCream);
    GameObject* button = Button("Button", &left->transform(), {0, 250}, {360, 120}, "Press me");
    // The listener keeps a reference to the component and not to anything local to BuildUI, so it
    // stays valid for as long as the Counter Logic object exists.
    button->GetComponent<platform::Button>()->onClick.AddListener([&counter] { counter.Count(); });

    GameObject* bar = UIObject("Slider", &left->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {400, 44});
    AddSliderBar(*bar, "", Color::FromHex("#00000066"), "", Color::FromHex("#6be675"), 5).SetValueWithoutNotify(0.65f);

    GameObject* field = UIObject("Name Field", &left->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {400, 90});
    AddImage(*field, "", kCream);
    // Stretched over the field and 30 by 10 smaller, which leaves 15 units at the sides and 5
    // above and below the text.
    GameObject* fieldText = UIObject("Text", &field->transform(), {0, 0}, {1, 1}, {0, 0}, {-30, -10});
    auto& typed = AddText(*fieldText, "", 44, kInk, platform::TextAnchor::MiddleLeft);
    typed.richText = false;  // what a player types is shown as typed
    auto& input = field->AddComponent<platform::InputField>();
    input.textComponent = &typed;
    input.characterLimit = 16;
    input.SetTextWithoutNotify("Player");

    GameObject* rich = UIObject("Rich Text", &left->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {460, 180});
    AddText(*rich, "Drag the <size=60%>small</size> slots\n<color=#ffd35a>to combo</color>", 50, Color::white());

    GameObject* faded = UIObject("Faded Group", &left->transform(), {0.5f, 0}, {0.5f, 0}, {0, 80}, {420, 100});
    AddImage(*faded, "", Color::FromHex("#4aa3ff"));
    AddText(*UIFill("Label", &faded->transform()), "Faded to 40%", 44, Color::white());
    // The group's alpha multiplies into the image and the label below it, so their own colours can
    // stay opaque.
    faded->AddComponent<platform::CanvasGroup>().alpha = 0.4f;

    // Right column: a scroll list of 30 rows.
    GameObject* list = Panel("List", root, {265, 470}, {500, 880});
    GameObject* viewport = UIObject("Viewport", &list->transform(), {0, 0}, {1, 1}, {0, 0}, {-30, -30});
    // The panel behind and the row images have raycastTarget off; this image keeps it, so a drag
    // that begins between two rows still reaches the list.
    AddImage(*viewport, "", Color::FromHex("#00000033"));
    // Fixed to the viewport's top with its pivot there, so it grows downwards. The height of 0 is
    // replaced by the fitter: 30 rows of 90 and 29 gaps of 8 make 2932, of which the 850 high
    // viewport shows under a third.
    GameObject* content = UIObject("Content", &viewport->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto& layout = content->AddComponent<platform::VerticalLayoutGroup>();
    layout.spacing = 8;
    content->AddComponent<platform::ContentSizeFitter>().verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 1; i <= 30; ++i) {
        GameObject* row = UIObject("Row " + std::to_string(i), &content->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 90});
        AddImage(*row, "", i % 2 ? Color::FromHex("#3a2d55") : Color::FromHex("#4a3a6a")).raycastTarget = false;
        // i % 5 + 1 gives one to five stars: row 1 has two, row 4 five and row 5 one.
        AddText(*UIObject("Label", &row->transform(), {0, 0}, {1, 1}, {0, 0}, {-40, 0}),
                "Row " + std::to_string(i) + "  " + std::string(static_cast<std::size_t>(i % 5 + 1), '*'), 40, kCream,
                platform::TextAnchor::MiddleLeft);
    }
    auto& scroll = list->AddComponent<platform::ScrollRect>();
    scroll.viewport = Rect(viewport);
    scroll.content = Rect(content);
}

void BuildDemo(platform::Scene& scene) {
    BuildWorld(scene);
    BuildUI(scene);
}

}  // namespace

void RegisterDemoScene() {
    // Only the builder is handed over under this name; it fills the Scene it is given when called.
    platform::SceneManager::RegisterScene("Demo", BuildDemo);
}

}  // namespace content
