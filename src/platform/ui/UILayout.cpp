#include "platform/ui/UILayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {
namespace {

void Visit(GameObject& node) {
    if (!node.activeSelf()) return;
    if (auto* rt = dynamic_cast<RectTransform*>(&node.transform())) rt->RefreshLayout();
    for (Selectable* s : node.GetComponents<Selectable>()) s->UpdateVisuals();
    for (ContentSizeFitter* f : node.GetComponents<ContentSizeFitter>())
        if (f->enabled) f->SetLayout();
    for (LayoutGroup* g : node.GetComponents<LayoutGroup>())
        if (g->enabled) g->SetLayout();
    // By index: a widget may add a child (a text field's caret) during the walk.
    for (std::size_t i = 0; i < node.children().size(); ++i) Visit(*node.children()[i]);
}

}  // namespace

void UILayout::Rebuild(RectTransform& root) { Visit(*root.gameObject()); }

}  // namespace platform
