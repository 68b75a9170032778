// The five level scenes "Level1".."Level5": one lane each (meadow, desert, snow, swamp, volcano),
// the same battlefield layout. After the opening camera move (size 70, z 36) the camera sees
// z from -34 to 106 and x from about -39 to 39: the spawner waits beyond the top edge, the cart
// stands at the bottom, and monsters stop 5 units in front of its trigger point.
//
// A background load of a level scene first rasterises every sprite the scene shows.
#include "content/Content.h"

#include <string>

#include "battle/AutoPlayer.h"
#include "battle/CartController.h"
#include "battle/DeveloperStart.h"
#include "battle/GameManager.h"
#include "battle/MonsterSpawnersController.h"
#include "content/ChoicePanel.h"
#include "content/ContentKit.h"
#include "content/SceneArt.h"
#include "effects/BackgroundManager.h"
#include "effects/DynamicBackground.h"
#include "effects/Quit.h"
#include "menus/InGameMenuController.h"
#include "menus/LoseMenuController.h"
#include "menus/MainMenuController.h"
#include "menus/MenuManager.h"
#include "menus/WinMenuController.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

// The cart's deck runs from z -33 to -1; the heroes stand at its front edge, their slot rows on the
// deck behind them, and monsters stop just beyond the heroes.
constexpr float kCartZ = -17.f;
constexpr float kCartFrontOffset = 18.f;  // the trigger point, from the cart's centre
constexpr float kSpawnerZ = 112.f;

const Color kPanel = Color::FromHex("#1d1530cc");
const Color kGold = Color::FromHex("#ffd35a");

void BuildBattlefield(platform::Scene& scene, int sceneNumber) {
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto& camera = cameraObject->AddComponent<platform::Camera>();
    camera.orthographicSize = 80.f;  // the opening move brings it in to 70
    camera.backgroundColor = Color::FromHex("#20301e");
    cameraObject->transform().SetPosition({0, 60, 44});
    cameraObject->transform().SetEulerAngles({90, 0, 0});

    scene.CreateGameObject("Game Manager")->AddComponent<GameManager>();

    GameObject* spawner = scene.CreateGameObject("Monster Spawner");
    spawner->transform().SetPosition({0, 0, kSpawnerZ});
    spawner->AddComponent<MonsterSpawnersController>();

    GameObject* cart = scene.CreateGameObject("Cart");
    cart->transform().SetPosition({0, 0, kCartZ});
    auto& cartController = cart->AddComponent<CartController>();
    GameObject* model = FlatSpriteObject("Model", &cart->transform(), "Images/Cart/cart-1", {0, 0, 0}, 10);
    cartController.model = model->GetComponent<platform::SpriteRenderer>();
    GameObject* trigger = scene.CreateGameObject("Hero Trigger Position", &cart->transform());
    trigger->transform().SetLocalPosition({0, 0, kCartFrontOffset});
    cartController.heroTriggerPosition = &trigger->transform();

    // The landscape: three parts, the farthest along +z first, covering the view and the lane
    // beyond the spawner; the manager finds them (and the cart and game manager) at its Awake.
    GameObject* background = scene.CreateGameObject("Background");
    background->AddComponent<DynamicBackground>();
    for (int i = 0; i < 3; ++i) {
        GameObject* part = BackgroundPart(sceneNumber, &background->transform());
        part->transform().SetPosition({0, 0, 128.f - BackgroundManager::BACKGROUND_LENGTH * float(i)});
    }
    background->AddComponent<BackgroundManager>();
}

// A menu: its controller on the root, its content as the one child it shows and hides.
template <class TMenu>
TMenu& Menu(const std::string& name, Transform* canvas, GameObject*& content) {
    GameObject* root = UIFill(name, canvas);
    content = UIFill("Content", &root->transform());
    auto& menu = root->AddComponent<TMenu>();
    menu.content = &content->transform();
    content->SetActive(false);
    return menu;
}

platform::Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                      const std::string& text, int fontSize, Color color) {
    GameObject* o = UIObject(name, parent, anchor, anchor, position, size);
    return &AddText(*o, text, fontSize, color);
}

void BuildMenus(platform::Scene& scene) {
    GameObject* canvas = CanvasObject("Canvas");
    canvas->AddComponent<MenuManager>();
    Transform* root = &canvas->transform();
    GameObject* content = nullptr;

    auto& hud = Menu<InGameMenuController>("In Game Menu", root, content);
    GameObject* header = UIObject("Header", &content->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 200}, {0.5f, 1});
    AddImage(*header, "", kPanel).raycastTarget = false;
    hud.header = Rect(header);
    hud.waveIndexText = Label("Wave", &header->transform(), {0.5f, 0.5f}, {0, 10}, {600, 90}, "Wave 1 / 1", 64, Color::white());
    hud.monsterRemainingText =
        Label("Monsters Remaining", &header->transform(), {0, 0.5f}, {170, 10}, {260, 90}, "0", 60, Color::FromHex("#ff8a7a"));
    hud.moneyInGameText = Label("Money", &header->transform(), {1, 0.5f}, {-170, 10}, {260, 90}, "0", 60, kGold);
    hud.fightText = Label("Fight", &content->transform(), {0.5f, 0.5f}, {0, 200}, {800, 200}, "Fight!", 150, kGold);
    Rect(hud.fightText->gameObject())->SetLocalScale({0, 0, 0});
    GameObject* footer = UIObject("Footer", &content->transform(), {0, 0}, {1, 0}, {0, 0}, {0, 120}, {0.5f, 0});
    hud.footer = Rect(footer);
    GameObject* surrender = UIObject("Surrender", &footer->transform(), {0, 0.5f}, {0, 0.5f}, {170, 10}, {280, 100});
    AddImage(*surrender, "Images/button-red");
    hud.surrenderButton = &surrender->AddComponent<platform::Button>();
    Label("Label", &surrender->transform(), {0.5f, 0.5f}, {0, 0}, {280, 100}, "GIVE UP", 44, Color::white());
    BuildExperienceBar(&content->transform());

    auto& main = Menu<MainMenuController>("Main Menu", root, content);
    Label("Title", &content->transform(), {0.5f, 0.5f}, {0, 420}, {900, 200}, "Cartguard", 150, kGold);
    GameObject* play = UIObject("Play", &content->transform(), {0.5f, 0}, {0.5f, 0}, {0, 360}, {560, 190});
    AddImage(*play, "", Color::FromHex("#ff9f1c"));
    main.playButton = &play->AddComponent<platform::Button>();
    Label("Label", &play->transform(), {0.5f, 0.5f}, {0, 0}, {560, 190}, "Play", 96, Color::white());

    Menu<WinMenuController>("Win Menu", root, content);
    AddImage(*UIFill("Shade", &content->transform()), "", kPanel);
    Label("Title", &content->transform(), {0.5f, 0.5f}, {0, 200}, {900, 220}, "Victory!", 140, kGold);

    Menu<LoseMenuController>("Lose Menu", root, content);
    AddImage(*UIFill("Shade", &content->transform()), "", kPanel);
    Label("Title", &content->transform(), {0.5f, 0.5f}, {0, 200}, {900, 220}, "Defeat", 140, Color::FromHex("#ff6b6b"));

    BuildChoicePanel(root);
    (void)scene;
}

void BuildLevel(platform::Scene& scene, int sceneNumber) {
    BuildBattlefield(scene, sceneNumber);
    BuildMenus(scene);
    scene.CreateGameObject("Back Key")->AddComponent<Quit>();
    if (DeveloperStart::Autoplay()) scene.CreateGameObject("Auto Player")->AddComponent<AutoPlayer>();
}

}  // namespace

void RegisterLevelScenes() {
    for (int n = 1; n <= 5; ++n)
        platform::SceneManager::RegisterScene(
            "Level" + std::to_string(n), [n](platform::Scene& s) { BuildLevel(s, n); },
            [n] { return PreloadSteps(LevelSprites(n)); });
}

}  // namespace content
