#pragma once
// Sizes its own rectangle to what its content asks for: the preferred size of the layout group
// or the text on the same object (LayoutUtility). A scroll view's content carries one (vertical
// PreferredSize) so that the list is as tall as its rows.
#include <tuple>

#include "platform/core/Component.h"
#include "platform/ui/LayoutInput.h"

namespace platform {

class ContentSizeFitter : public Behaviour, public LayoutInput {
public:
    ContentSizeFitter() { AddKind(ComponentKind::ContentSizeFitter); }
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Engine (canvas update).
    void SetLayout();

    bool LayoutInputChanged() const override { return std::tie(enabled, horizontalFit, verticalFit) != _noted; }
    void NoteLayoutInput() override { _noted = std::tie(enabled, horizontalFit, verticalFit); }

private:
    std::tuple<bool, FitMode, FitMode> _noted;
};

}  // namespace platform
