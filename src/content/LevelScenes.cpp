// The five level scenes "Level1".."Level5": one lane each (meadow, desert, snow, swamp, volcano),
// the same battlefield layout. After the opening camera move (size 70, z 36) the camera sees
// z from -34 to 106 and x from about -39 to 39, of which the HUD's header covers the top tenth
// (down to z 92): the spawner stands just under the header's edge, so a monster walks out from
// under it into sight at once; the cart stands at the bottom, and monsters stop 5 units in front
// of its trigger point.
//
// A background load of a level scene first rasterises every sprite the scene shows.
#include "content/Content.h"

#include <cassert>
#include <memory>
#include <string>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/MonsterSpawnersController.h"
#include "content/ChoicePanel.h"
#include "content/ContentKit.h"
#include "content/MenuScreens.h"
#include "content/SceneArt.h"
#include "content/TutorialOverlay.h"
#include "data/ProfileDatabase.h"
#include "dev/AutoPlayer.h"
#include "dev/Crowd.h"
#include "dev/DeveloperStart.h"
#include "dev/Loadout.h"
#include "effects/BackgroundManager.h"
#include "effects/DynamicBackground.h"
#include "effects/Quit.h"
#include "heroes/AbilityManager.h"
#include "heroes/ExperienceController.h"
#include "match/Match.h"
#include "menus/DeckMenuController.h"
#include "menus/InGameMenuController.h"
#include "menus/LoseMenuController.h"
#include "menus/MainMenuController.h"
#include "menus/MenuManager.h"
#include "menus/UpgradeMenuController.h"
#include "menus/WinMenuController.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tutorial/FirstMatchTour.h"
#include "tutorial/MenuTours.h"
#include "tutorial/TutorialController.h"

namespace content {
namespace {

// The cart's deck runs from z -33 to -1; the heroes stand at its front edge, their slot rows on the
// deck behind them, and monsters stop just beyond the heroes.
constexpr float kCartZ = -17.f;
constexpr float kCartFrontOffset = 18.f;  // the trigger point, from the cart's centre
// Even the slowest wave (3 units a second) is below the header (z 92) a second after its release.
constexpr float kSpawnerZ = 94.f;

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

void BuildMenus() {
    GameObject* canvas = CanvasObject("Canvas");
    canvas->AddComponent<MenuManager>();
    Transform* root = &canvas->transform();
    BuildHud(root);
    BuildMainMenu(root);
    BuildWinMenu(root);
    BuildLoseMenu(root);
    BuildChoicePanel(root);
    BuildTutorialOverlay(root);  // above everything else
}

template <class T>
T& Part(platform::Scene& scene) {
    T* part = scene.FindObjectOfType<T>(true);
    assert(part && "the level scene is built with one of each of its parts");
    return *part;
}

// One match for the scene, handed to everything that plays it or shows it, and the partners each
// part is given instead of searching the scene. The scene's Awakes run after the build, so every
// holder has them from its first step.
std::shared_ptr<Match> WireScene(platform::Scene& scene) {
    auto match = std::make_shared<Match>();
    GameManager& game = Part<GameManager>(scene);
    CartController& cart = Part<CartController>(scene);
    AbilityManager& choice = Part<AbilityManager>(scene);
    game.match = match;
    game.testKeys = DeveloperStart::TestKeys();
    choice.match = match;
    choice.cartController = &cart;
    InGameMenuController* hud = &Part<InGameMenuController>(scene);
    hud->match = match;
    hud->gameManager = &game;
    hud->cartController = &cart;
    hud->spawner = &Part<MonsterSpawnersController>(scene);
    hud->abilityManager = &choice;
    Part<WinMenuController>(scene).match = match;
    Part<LoseMenuController>(scene).match = match;
    Part<ExperienceController>(scene).match = match;
    BackgroundManager& background = Part<BackgroundManager>(scene);
    background.match = match;
    background.cart = &cart;
    Part<DeckMenuController>(scene).cartController = &cart;
    Part<UpgradeMenuController>(scene).onUpgradeBought.AddListener([riding = platform::Handle<CartController>(&cart)] {
        if (CartController* c = riding.get()) c->RefreshHeroesHealth();
    });
    Part<TutorialController>(scene).cart = &cart;
    // A developer start: the loadout rides instead of the deck, and the first offers follow it.
    if (auto loadout = Loadout::FromCommandLine())
        hud->developerStart = [heroes = *loadout, match, crowd = Crowd::FromCommandLine()](CartController& c) {
            Loadout::Apply(c, heroes);
            match->onRosterReady.Invoke();
            if (crowd > 0) {
                if (auto* choice = c.gameObject()->scene().FindObjectOfType<AbilityManager>(true))
                    platform::Destroy(choice->gameObject());
                c.gameObject()->AddComponent<Crowd>().size = crowd;
            }
        };
    return match;
}

void BuildLevel(platform::Scene& scene, int sceneNumber) {
    BuildBattlefield(scene, sceneNumber);
    BuildMenus();
    const std::shared_ptr<Match> match = WireScene(scene);
    scene.CreateGameObject("Back Key")->AddComponent<Quit>();
    // The guided tour of the onboarding step the player is at, following the match and the menus.
    const std::int32_t step = ProfileDatabase::GetOnboardingStep();
    if (step == ProfileDatabase::ONBOARDING_STEP_NEW) {
        auto& tour = scene.CreateGameObject("First Match Tour")->AddComponent<FirstMatchTour>();
        tour.match = match;
        tour.hud = &Part<InGameMenuController>(scene);
        tour.choice = &Part<AbilityManager>(scene);
        tour.cart = &Part<CartController>(scene);
    } else if (step == ProfileDatabase::ONBOARDING_STEP_FIRST_DONE || step == ProfileDatabase::ONBOARDING_STEP_SECOND) {
        auto& tours = scene.CreateGameObject("Menu Tours")->AddComponent<MenuTours>();
        tours.mainMenu = &Part<MainMenuController>(scene);
        tours.deckMenu = &Part<DeckMenuController>(scene);
    }
    if (DeveloperStart::Autoplay()) {
        auto& bot = scene.CreateGameObject("Auto Player")->AddComponent<AutoPlayer>();
        bot.match = match;
        bot.mainMenu = &Part<MainMenuController>(scene);
        bot.choice = &Part<AbilityManager>(scene);
        bot.cart = &Part<CartController>(scene);
    }
}

}  // namespace

void RegisterLevelScenes() {
    for (int n = 1; n <= 5; ++n)
        platform::SceneManager::RegisterScene(
            "Level" + std::to_string(n), [n](platform::Scene& s) { BuildLevel(s, n); },
            [n] { return PreloadSteps(LevelSprites(n)); });
}

}  // namespace content
