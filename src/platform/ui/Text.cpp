/*
 * Measures and draws a label from one cached TextLayout. Layout rebuilds the cache when an input
 * differs, PlaceLines sets its lines into the rectangle by the alignment, and both Draw and
 * CaretRect use that result, so the caret stands where the drawn text ends. Layout and placement
 * are in canvas units, while glyphs are rasterized in screen pixels and divided by the canvas
 * scale.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/assets/Fonts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIMesh.h"

namespace platform {

// The walk goes up to the root and the last canvas found wins, so a nested canvas does not count.
float Text::CanvasScale() const {
    Canvas* root = nullptr;
    for (GameObject* o = gameObject(); o; o = o->parentObject())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root ? root->scaleFactor() : 1.f;
}

// A wrapWidth of 0 stands for no wrapping. There is one cache slot for wrapped and unwrapped
// layouts alike, so the returned reference holds only until a call with other inputs rebuilds it.
const TextLayout& Text::Layout(float canvasScale, bool wrap) const {
    const RectTransform* rt = rectTransform();
    const float wrapWidth = wrap && horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : 0.f;
    Cache& c = _cache;
    if (c.text != text || c.fontSize != fontSize || c.richText != richText || c.wrapWidth != wrapWidth ||
        c.scale != canvasScale || c.lineSpacing != lineSpacing) {
        const float size = static_cast<float>(fontSize);
        c.layout = TextLayout::Build(richText ? RichText::Parse(text, size) : RichText::Plain(text, size), size,
                                     wrapWidth, canvasScale, lineSpacing);
        c.text = text;
        c.fontSize = fontSize;
        c.richText = richText;
        c.wrapWidth = wrapWidth;
        c.scale = canvasScale;
        c.lineSpacing = lineSpacing;
    }
    return c.layout;
}

namespace {
// Alignment and verticalOverflow are absent because they only matter when lines are placed, not
// for the preferred size. A new setting that changes the size must be added here.
auto LayoutSettings(const Text& t) {
    return std::tie(t.enabled, t.text, t.fontSize, t.richText, t.lineSpacing, t.horizontalOverflow);
}
}  // namespace

bool Text::LayoutInputChanged() const { return LayoutSettings(*this) != _notedLayout; }

void Text::NoteLayoutInput() { _notedLayout = LayoutSettings(*this); }

// Measured unwrapped, so the answer does not depend on the current width; preferredHeight wraps at
// that width, which therefore has to be set first.
float Text::preferredWidth() const { return Layout(CanvasScale(), false).width(); }

float Text::preferredHeight() const { return Layout(CanvasScale(), true).height(); }

std::vector<Text::Placed> Text::PlaceLines(const TextLayout& layout, const Rect& r) const {
    float blockHeight = 0;
    std::size_t count = 0;
    for (const auto& line : layout.lines) {
        // In a height of 100, lines of 40 add up to 40, 80, 120, so two are kept. The half unit
        // forgives rounding; a first line that is too tall leaves none.
        if (verticalOverflow == VerticalWrapMode::Truncate && blockHeight + line.height > r.height + 0.5f) break;
        blockHeight += line.height;
        ++count;
    }
    std::vector<Placed> out;
    // Spare height is shared out by the alignment: 20 spare at fraction 0.5 starts the block 10
    // below the top. Without truncation it can be negative, and the text then sticks out.
    float top = r.yMax() - (r.height - blockHeight) * VerticalFraction(alignment);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& line = layout.lines[i];
        out.push_back({&line, r.xMin() + (r.width - line.width) * HorizontalFraction(alignment), top});
        top -= line.height;
    }
    return out;
}

Rect Text::CaretRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    const float scale = CanvasScale();
    const Rect r = rt->rect();
    const auto placed = PlaceLines(Layout(scale, true), r);
    // With no line to stand after, the caret takes the place and height one line of the base size
    // would have.
    if (placed.empty()) {
        const int px = TextLayout::PixelSize(static_cast<float>(fontSize), scale);
        const float h = static_cast<float>(Fonts::LineHeight(px)) / scale;
        const float top = r.yMax() - (r.height - h) * VerticalFraction(alignment);
        return {r.xMin() + r.width * HorizontalFraction(alignment), top - h, 2.f, h};
    }
    const Placed& last = placed.back();
    float x = last.left;
    if (!last.line->segments.empty()) x += last.line->segments.back().x + last.line->segments.back().width;
    // Takes the line spacing out of the height again, so 60 at spacing 1.5 gives a caret of 40;
    // the lower bound avoids a division by zero.
    const float h = last.line->height / std::max(lineSpacing, 0.01f);
    return {x, last.top - h, 2.f, h};
}

void Text::Draw(const UIDrawContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const Color base = DrawColor(ctx);
    if (base.a <= 0.f) return;
    const float scale = ctx.canvasScale > 0 ? ctx.canvasScale : 1.f;
    const auto placed = PlaceLines(Layout(scale, true), rt->rect());
    UIMesh mesh(rt->localToWorldMatrix());
    for (const Placed& p : placed) {
        // Segments of different sizes share this baseline, each hung from it by its own ascent.
        const float baseline = p.top - p.line->ascent;
        for (const auto& seg : p.line->segments) {
            const TextLineImage img = Fonts::RasterizeLine(seg.text, TextLayout::PixelSize(seg.size, scale));
            if (!img.texture) continue;
            Color c = seg.color ? Color{seg.color->r, seg.color->g, seg.color->b, seg.color->a * base.a} : base;
            // A tag's colour replaces the base's red, green and blue, so the tint has to be
            // multiplied in here.
            if (seg.color) c = {c.r * transitionTint.r, c.g * transitionTint.g, c.b * transitionTint.b, c.a};
            const float w = static_cast<float>(img.width) / scale, h = static_cast<float>(img.height) / scale;
            const float segTop = baseline + seg.ascent;
            // The second, bold quad is shifted by at least one screen pixel: size 48 at scale 2
            // gives 4 pixels, or 2 canvas units.
            mesh.AddQuad({p.left + seg.x, segTop - h, w, h}, c);
            // The game's face has no bold cut: bold is the line drawn twice, a hair apart.
            if (seg.bold)
                mesh.AddQuad({p.left + seg.x + std::max(1.f, seg.size / 24.f * scale) / scale, segTop - h, w, h}, c);
            mesh.Submit(img.texture.get());
        }
    }
}

void Text::Describe(nlohmann::json& out) const {
    Graphic::Describe(out);
    out["text"] = text;
    out["fontSize"] = fontSize;
}

}  // namespace platform
