#pragma once
// A component whose public settings feed the canvas layout (a text's words and size, a group's
// spacing, a fitter's modes). Those are plain fields that game code assigns directly, so the
// layout cannot hear of a change: it notes them when it lays the canvas out, and compares them
// at the next update; a canvas whose notes all still hold (and whose tree did not change) is not
// laid out again.
//
// The usual implementation keeps a tuple of the values and compares it with std::tie of the
// fields: no allocation once the noted strings have grown.
namespace platform {

class Component;

class LayoutInput {
public:
    // Whether a setting differs from what NoteLayoutInput last kept.
    virtual bool LayoutInputChanged() const = 0;
    virtual void NoteLayoutInput() = 0;

    // The layout input a component is, by its kind flags (no cast per component), or null.
    static LayoutInput* Of(Component& component);

protected:
    ~LayoutInput() = default;
};

}  // namespace platform
