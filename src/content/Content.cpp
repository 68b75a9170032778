#include "content/Content.h"

namespace content {

void RegisterContent() {
    RegisterMaterials();
    RegisterParticleTemplates();
    RegisterMonsterTemplates();
    RegisterLoadingScene();
    RegisterLevelScenes();
    RegisterDemoScene();
}

}  // namespace content
