#pragma once
// Sizes its own rectangle to what its content asks for: the preferred size of the layout group
// or the text on the same object (LayoutUtility). A scroll view's content carries one (vertical
// PreferredSize) so that the list is as tall as its rows.
#include "platform/core/Component.h"

namespace platform {

class ContentSizeFitter : public Behaviour {
public:
    ContentSizeFitter() { AddKind(ComponentKind::ContentSizeFitter); }
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Engine (canvas update).
    void SetLayout();
};

}  // namespace platform
