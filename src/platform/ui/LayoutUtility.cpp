/*
 * Asks the components on an element's object for its preferred size; width and height follow the
 * same order of choice, so both come from the same kind of source.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Disabled groups are passed over and the first enabled one decides, even if others follow.
const LayoutGroup* GroupOf(const RectTransform& rt) {
    for (LayoutGroup* g : rt.gameObject()->GetComponents<LayoutGroup>())
        if (g->enabled) return g;
    return nullptr;
}

const Text* TextOf(const RectTransform& rt) {
    for (Text* t : rt.gameObject()->GetComponents<Text>())
        if (t->enabled) return t;
    return nullptr;
}

}  // namespace

float LayoutUtility::GetPreferredWidth(const RectTransform& rt) {
    if (const LayoutGroup* g = GroupOf(rt)) return g->preferredWidth();
    // Reached only without an enabled group: a text beside one has no say.
    if (const Text* t = TextOf(rt)) return t->preferredWidth();
    return rt.rect().width;
}

float LayoutUtility::GetPreferredHeight(const RectTransform& rt) {
    if (const LayoutGroup* g = GroupOf(rt)) return g->preferredHeight();
    if (const Text* t = TextOf(rt)) return t->preferredHeight();
    return rt.rect().height;
}

}  // namespace platform
