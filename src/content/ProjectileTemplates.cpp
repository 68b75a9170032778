#include "content/Content.h"

namespace content {

void RegisterProjectileTemplates() {}

}  // namespace content
