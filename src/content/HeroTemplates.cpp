#include "content/Content.h"

namespace content {

void RegisterHeroTemplates() {}

}  // namespace content
