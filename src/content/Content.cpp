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
    RegisterProfileTemplates();
    RegisterUpgradeTemplates();
    RegisterBackgroundTemplates();
    RegisterLoadingScene();
    RegisterLevelScenes();
    RegisterDemoScene();
}

}  // namespace content
