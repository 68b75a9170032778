/*
 * Draws text as one textured quad per non-empty line. ScaleFor picks the raster size and the
 * matching world size of a pixel, and both localSize and BuildGeometry use it, so the measured
 * block and the drawn lines agree. BuildGeometry starts at the block's top edge and steps down a
 * line height at a time.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "platform/assets/Fonts.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Screen.h"

namespace platform {

namespace {

// The pieces are views into `text`, which must outlive them. There is at least one piece, and a
// trailing newline adds an empty one: "a\n" gives "a" and "".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Text is rasterised at the art's scale so that it stays sharp; `unit` is the world size of one
// rasterised pixel.
struct TextScale {
    int pixelSize;
    float unit;
};

TextScale ScaleFor(int fontSize, float characterSize) {
    const int size = std::max(fontSize, 1);
    // Rounding to whole pixels is undone by dividing by px below, so the world size does not
    // depend on the art scale. Font size 40, character size 0.25 and scale 2 give 80 px of 0.0125
    // units each, one unit in total.
    const int px = std::max(1, static_cast<int>(std::lround(size * Screen::artScale())));
    return {px, characterSize * static_cast<float>(size) / (10.f * static_cast<float>(px))};
}

}  // namespace

Vector2 TextMesh::localSize() const {
    if (text.empty()) return Vector2(0.f);
    const TextScale s = ScaleFor(fontSize, characterSize);
    float widest = 0.f;
    const auto lines = SplitLines(text);
    for (std::string_view line : lines) widest = std::max(widest, Fonts::Measure(line, s.pixelSize).x);
    return Vector2(widest, static_cast<float>(Fonts::LineHeight(s.pixelSize)) * static_cast<float>(lines.size())) *
           s.unit;
}

void TextMesh::BuildGeometry(MeshBuilder& out) {
    if (text.empty() || color.a <= 0.f) return;
    const TextScale s = ScaleFor(fontSize, characterSize);
    const Vector2 block = localSize();
    const float lineHeight = static_cast<float>(Fonts::LineHeight(s.pixelSize)) * s.unit;
    const float hx = HorizontalFraction(anchor);
    const float top = VerticalFraction(anchor) * block.y;  // local y of the block's top edge
    const Matrix4& m = transform().localToWorldMatrix();
    float y1 = top;
    for (std::string_view line : SplitLines(text)) {
        const float y0 = y1 - lineHeight;
        if (!line.empty()) {
            const TextLineImage image = Fonts::RasterizeLine(line, s.pixelSize);
            const float w = static_cast<float>(image.width) * s.unit;
            const float h = static_cast<float>(image.height) * s.unit;
            // Uses this line's own width, not the block's, which is what aligns lines of different
            // lengths.
            const float x0 = -hx * w;
            // The image hangs from the top of its line; its height may differ from the line
            // height, which alone sets the step to the next line.
            const float yb = y1 - h;
            const Vector3 corners[4] = {Vector3(m * Vector4(x0, yb, 0, 1)), Vector3(m * Vector4(x0 + w, yb, 0, 1)),
                                        Vector3(m * Vector4(x0 + w, y1, 0, 1)), Vector3(m * Vector4(x0, y1, 0, 1))};
            const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            out.Begin(image.texture, true, BlendMode::Alpha, this);
            out.AddQuad(corners, color, uvs);
            out.End();
        }
        // Outside the test for an empty line, so a blank line still takes up its height.
        y1 = y0;
    }
}

void TextMesh::Describe(nlohmann::json& out) const {
    RendererComponent::Describe(out);
    out["text"] = text;
}

}  // namespace platform
