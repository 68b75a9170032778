#include "content/Content.h"

namespace content {

void RegisterContent() {
    RegisterMaterials();
    RegisterParticleTemplates();
    RegisterBattleParticleTemplates();
    RegisterMonsterTemplates();
    RegisterProjectileTemplates();
    RegisterHeroTemplates();
    RegisterBackgroundTemplates();
    RegisterLoadingScene();
    RegisterLevelScenes();
    RegisterDemoScene();
}

}  // namespace content
