// The particle effects of the heroes' battle (hits on heroes, ability effects, trails, links).
#include "content/Content.h"

namespace content {

void RegisterBattleParticleTemplates() {}

}  // namespace content
