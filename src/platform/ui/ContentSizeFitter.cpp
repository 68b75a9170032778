/*
 * Sets the rectangle's size on each axis whose fit is PreferredSize and leaves the other axes
 * alone.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    if (horizontalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, LayoutUtility::GetPreferredWidth(*rt));
    // Height is asked for after the width is set, so a preferred height that depends on the width
    // uses the new one.
    if (verticalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, LayoutUtility::GetPreferredHeight(*rt));
}

}  // namespace platform
