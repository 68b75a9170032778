#include "platform/ui/UILayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {
namespace {

void Visit(GameObject& node, LayoutRecord* record) {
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
    if (record)
        for (std::size_t i = 0; i < components.size(); ++i)
            if (Component* c = components[i].get(); !c->isDestroying())
                if (LayoutInput* input = LayoutInput::Of(*c)) {
                    input->NoteLayoutInput();
                    record->inputs.emplace_back(c);
                }
    each(ComponentKind::Selectable, [&](Component* c) {
        auto* s = static_cast<Selectable*>(c);
        if (record) record->selectables.emplace_back(s);
        s->UpdateVisuals();
    });
    each(ComponentKind::ContentSizeFitter, [](Component* c) {
        if (auto* f = static_cast<ContentSizeFitter*>(c); f->enabled) f->SetLayout();
    });
    each(ComponentKind::LayoutGroup, [](Component* c) {
        if (auto* g = static_cast<LayoutGroup*>(c); g->enabled) g->SetLayout();
    });
    // By index: a widget may add a child (a text field's caret) during the walk.
    for (std::size_t i = 0; i < node.children().size(); ++i) Visit(*node.children()[i], record);
}

bool UpToDate(GameObject& top, const LayoutRecord& record) {
    if (!record.valid || top.treeRevision() != record.revision) return false;
    for (const Handle<Component>& h : record.inputs) {
        Component* c = h.get();
        if (!c || LayoutInput::Of(*c)->LayoutInputChanged()) return false;
    }
    return true;
}

}  // namespace

void UILayout::Rebuild(RectTransform& root) { Visit(*root.gameObject(), nullptr); }

bool UILayout::Update(RectTransform& root, LayoutRecord& record) {
    if (record.running) {
        // Asked for from inside this tree's own update (a widget's callback): lay it out plainly;
        // whatever it moves raises the revision, so the next update records afresh.
        Rebuild(root);
        return true;
    }
    GameObject& top = *root.gameObject();
    record.running = true;
    if (UpToDate(top, record)) {
        for (const Handle<Selectable>& h : record.selectables)
            if (Selectable* s = h.get(); s && !s->isDestroying()) s->UpdateVisuals();
        // A widget's looks may move things (a slider's fill, a caret): then lay out after all.
        if (top.treeRevision() == record.revision) {
            record.running = false;
            return false;
        }
    }
    record.revision = top.treeRevision();
    record.inputs.clear();
    record.selectables.clear();
    Visit(top, &record);
    record.valid = true;
    record.running = false;
    return true;
}

}  // namespace platform
