#include "content/Content.h"

namespace content {

void RegisterContent() {
    RegisterMaterials();
    RegisterParticleTemplates();
    RegisterMonsterTemplates();
    RegisterBackgroundTemplates();
    RegisterLoadingScene();
    RegisterLevelScenes();
    RegisterDemoScene();
}

}  // namespace content
