#include "content/Content.h"

namespace content {

void RegisterContent() {
    RegisterMaterials();
    RegisterParticleTemplates();
    RegisterBattleParticleTemplates();
    RegisterMonsterTemplates();
    RegisterProjectileTemplates();
    RegisterHeroTemplates();
    RegisterPopupTemplates();
    RegisterDeckTemplates();
    RegisterUpgradeTemplates();
    RegisterBackgroundTemplates();
    RegisterLoadingScene();
    RegisterLevelScenes();
    RegisterDemoScene();
}

}  // namespace content
