// The hero tab of the main menu: the deck screen and its templates. (Being built.)
#include "content/MenuScreens.h"

namespace content {

void BuildDeckTab(Transform* heroContent) { (void)heroContent; }

}  // namespace content
