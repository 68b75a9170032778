/*
 * Finds a component's LayoutInput side by its kind flags; each cast names the concrete class
 * first, so that the conversion to the LayoutInput base adjusts the pointer correctly.
 */
#include "platform/ui/LayoutInput.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace platform {

LayoutInput* LayoutInput::Of(Component& component) {
    if (component.is(ComponentKind::Text)) return static_cast<Text*>(&component);
    if (component.is(ComponentKind::LayoutGroup)) return static_cast<LayoutGroup*>(&component);
    if (component.is(ComponentKind::ContentSizeFitter)) return static_cast<ContentSizeFitter*>(&component);
    return nullptr;
}

}  // namespace platform
