// The upgrade tab of the main menu and its templates. (Being built.)
#include "content/Content.h"
#include "content/MenuScreens.h"

namespace content {

void BuildUpgradeTab(Transform* upgradeContent) { (void)upgradeContent; }

void RegisterUpgradeTemplates() {}

}  // namespace content
