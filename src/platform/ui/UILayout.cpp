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
    // Visuals, then fitters, then groups, each a walk over the object's own list by index (a
    // widget may add components or children meanwhile), so a layout makes no per-object lists.
    const auto& components = node.components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* s = dynamic_cast<Selectable*>(components[i].get()); s && !s->isDestroying()) s->UpdateVisuals();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* f = dynamic_cast<ContentSizeFitter*>(components[i].get()); f && !f->isDestroying() && f->enabled)
            f->SetLayout();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* g = dynamic_cast<LayoutGroup*>(components[i].get()); g && !g->isDestroying() && g->enabled)
            g->SetLayout();
    // By index: a widget may add a child (a text field's caret) during the walk.
    for (std::size_t i = 0; i < node.children().size(); ++i) Visit(*node.children()[i]);
}

}  // namespace

void UILayout::Rebuild(RectTransform& root) { Visit(*root.gameObject()); }

}  // namespace platform
