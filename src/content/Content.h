#pragma once
// The game's authored content (scenes, templates, materials) and the one call that hands it to
// the engine. The game's entry point calls RegisterContent() once, before the engine starts; the
// engine knows the game only through what this registers.
namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace content {

void RegisterContent();

// One per content file, called by RegisterContent.
void RegisterBackgroundTemplates();
void RegisterBattleParticleTemplates();
void RegisterDeckTemplates();
void RegisterDemoScene();
void RegisterHeroTemplates();
void RegisterLevelScenes();
void RegisterLoadingScene();
void RegisterMaterials();
void RegisterMonsterTemplates();
void RegisterParticleTemplates();
void RegisterPopupTemplates();
void RegisterProfileTemplates();
void RegisterProjectileTemplates();
void RegisterUpgradeTemplates();

// A part of the scrolling landscape in a theme (1 to 5), under parent; with no manager.
platform::GameObject* BackgroundPart(int theme, platform::Transform* parent);

}  // namespace content
