#pragma once
// A text label. fontSize is in canvas units; the text is rasterised at the screen's pixel size so
// it stays sharp at any window size. With richText on, the markup of RichText.h is applied; turn
// it off for text the player typed (names), which is then shown exactly as written.
//
// Overflow: horizontally the text wraps between words at the rectangle's width (Wrap) or runs
// on (Overflow); vertically it may run out of the rectangle (Overflow, the default) or lose the
// lines that do not fit (Truncate).
#include <string>
#include <tuple>

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInput.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"

namespace platform {

class Text : public Graphic, public LayoutInput {
public:
    Text() { AddKind(ComponentKind::Text); }
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    bool richText = true;
    float lineSpacing = 1.f;

    // Canvas units: the width of the longest line unwrapped, and the height of the text wrapped
    // at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // Where a caret after the last character goes, in local space.
    Rect CaretRect() const;
    // The scale factor of the outermost canvas above the label (1 outside a canvas): text is
    // measured and drawn at fontSize x this, in pixels.
    float CanvasScale() const;

    void Draw(const UIDrawContext& ctx) const override;
    void Describe(nlohmann::json& out) const override;

    bool LayoutInputChanged() const override;
    void NoteLayoutInput() override;

private:
    // What the preferred size is measured from.
    std::tuple<bool, std::string, int, bool, float, HorizontalWrapMode> _notedLayout;

    struct Placed {
        const TextLayout::Line* line;
        float left, top;  // local position of the line's top-left corner
    };
    const TextLayout& Layout(float canvasScale, bool wrap) const;
    std::vector<Placed> PlaceLines(const TextLayout& layout, const Rect& r) const;

    struct Cache {
        std::string text;
        int fontSize = -1;
        bool richText = false;
        float wrapWidth = 0, scale = 0, lineSpacing = 0;
        TextLayout layout;
    };
    mutable Cache _cache;
};

}  // namespace platform
