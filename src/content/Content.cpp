/*
 * Runs the registration functions one after another: materials first, then the templates, then the
 * loading, level and demo scenes, so each template call precedes the first scene call.
 */
#include "content/Content.h"

#include "content/SocialScreens.h"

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
    RegisterSocialTemplates();
    RegisterUpgradeTemplates();
    RegisterBackgroundTemplates();
    RegisterLoadingScene();
    RegisterLevelScenes();
    RegisterDemoScene();
}

}  // namespace content
