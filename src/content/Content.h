#pragma once
// The game's authored content (scenes, templates, materials) and the one call that hands it to
// the engine. The game's entry point calls RegisterContent() once, before the engine starts; the
// engine knows the game only through what this registers.
namespace content {

void RegisterContent();

// One per content file, called by RegisterContent.
void RegisterDemoScene();
void RegisterLevelScenes();
void RegisterLoadingScene();
void RegisterMaterials();
void RegisterMonsterTemplates();
void RegisterParticleTemplates();

}  // namespace content
