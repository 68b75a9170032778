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
    if (node.transform().is(ComponentKind::RectTransform)) static_cast<RectTransform&>(node.transform()).RefreshLayout();
    // Visuals, then fitters, then groups, each a walk over the object's own list by index (a
    // widget may add components or children meanwhile), so a layout makes no per-object lists.
    // Kinds come from the components' flags: no cast per component.
    const auto& components = node.components();
    auto each = [&](ComponentKind kind, auto&& fn) {
        for (std::size_t i = 0; i < components.size(); ++i)
            if (Component* c = components[i].get(); c->is(kind) && !c->isDestroying()) fn(c);
    };
    each(ComponentKind::Selectable, [](Component* c) { static_cast<Selectable*>(c)->UpdateVisuals(); });
    each(ComponentKind::ContentSizeFitter, [](Component* c) {
        if (auto* f = static_cast<ContentSizeFitter*>(c); f->enabled) f->SetLayout();
    });
    each(ComponentKind::LayoutGroup, [](Component* c) {
        if (auto* g = static_cast<LayoutGroup*>(c); g->enabled) g->SetLayout();
    });
    // By index: a widget may add a child (a text field's caret) during the walk.
    for (std::size_t i = 0; i < node.children().size(); ++i) Visit(*node.children()[i]);
}

}  // namespace

void UILayout::Rebuild(RectTransform& root) { Visit(*root.gameObject()); }

}  // namespace platform
