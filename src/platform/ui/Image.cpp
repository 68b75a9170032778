/*
 * Draws a sprite or a plain colour as quads over the element's rectangle. Draw works out the tint,
 * leaves early if nothing would show, takes the rectangle from DrawnRect and builds one quad, a
 * partial quad or nine quads by type, all sent in a single Submit. Texture coordinates are worked
 * out over the art as a whole and then mapped to the sprite's region.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIMesh.h"

namespace platform {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->authoredSize.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->authoredSize.y);
}

Rect Image::DrawnRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite->authoredSize.x <= 0 ||
        sprite->authoredSize.y <= 0)
        return r;
    const float spriteAspect = sprite->authoredSize.x / sprite->authoredSize.y;
    const Vector2 pivot = rt->pivot();
    // Rectangle wider than the art: 200 x 100 with a square sprite gives w = 100, and pivot 0.5
    // puts 50 of the spare 100 on the left. The 1e-6 guards against a zero height.
    if (r.width / std::max(r.height, 1e-6f) > spriteAspect) {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::Draw(const UIDrawContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color c = DrawColor(ctx);
    if (c.a <= 0.f) return;
    // Art that has no texture (still being rasterised, or it failed) draws nothing rather than a
    // plain rectangle in its place.
    if (sprite && !sprite->texture) return;
    UIMesh mesh(rt->localToWorldMatrix());
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    const Rect r = DrawnRect();
    // Coordinates over the art (0..1, v down) to the sprite's region of its texture.
    const auto uv = [&](Vector2 p) { return sprite ? sprite->MapUV(p) : p; };

    switch (type) {
        case Type::Simple:
            mesh.AddQuad(r, uv({0, 0}), uv({1, 1}), c);
            break;
        case Type::Filled: {
            const float f = math::Clamp01(fillAmount);
            if (fillMethod == FillMethod::Horizontal) {
                if (fillOrigin == 0)
                    mesh.AddQuad({r.x, r.y, r.width * f, r.height}, uv({0, 0}), uv({f, 1}), c);
                else
                    mesh.AddQuad({r.x + r.width * (1 - f), r.y, r.width * f, r.height}, uv({1 - f, 0}), uv({1, 1}), c);
            } else {
                // v runs down, so filling a quarter from the bottom takes v from 0.75 to 1.
                // Rectangle and coordinates are cut alike, so the art is revealed, not squeezed.
                if (fillOrigin == 0)
                    mesh.AddQuad({r.x, r.y, r.width, r.height * f}, uv({0, 1 - f}), uv({1, 1}), c);
                else
                    mesh.AddQuad({r.x, r.y + r.height * (1 - f), r.width, r.height * f}, uv({0, 0}), uv({1, f}), c);
            }
            break;
        }
        case Type::Sliced: {
            const Vector4 border = sprite ? sprite->border * pixelsPerUnitMultiplier : Vector4(0.f);
            const Vector2 authored = sprite ? sprite->authoredSize : Vector2(0.f);
            // Without borders or a usable size there is nothing to slice. Leaving here also keeps
            // the divisions by authored below from a zero, and a null sprite from being
            // dereferenced.
            if (border == Vector4(0.f) || authored.x <= 0 || authored.y <= 0) {
                mesh.AddQuad(r, uv({0, 0}), uv({1, 1}), c);
                break;
            }
            // border: left, bottom, right, top.
            float l = border.x, b = border.y, rr = border.z, t = border.w;
            if (l + rr > r.width && l + rr > 0) {
                // Borders of 30 and 10 in a width of 20 become 15 and 5, keeping their proportion
                // and leaving no middle.
                const float k = r.width / (l + rr);
                l *= k;
                rr *= k;
            }
            if (b + t > r.height && b + t > 0) {
                const float k = r.height / (b + t);
                b *= k;
                t *= k;
            }
            const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
            const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
            // Taken from the unscaled border: pixelsPerUnitMultiplier changes how large the
            // corners are drawn, not which part of the art they show.
            const Vector4 uvBorder = sprite->border / Vector4(authored.x, authored.y, authored.x, authored.y);
            const float us[4] = {0.f, uvBorder.x, 1.f - uvBorder.z, 1.f};
            const float vs[4] = {1.f, 1.f - uvBorder.y, uvBorder.w, 0.f};  // texture rows run downwards
            // Rows go bottom up; the first coordinate passed is the quad's top-left, hence vs[j +
            // 1].
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    mesh.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, uv({us[i], vs[j + 1]}),
                                 uv({us[i + 1], vs[j]}), c);
            break;
        }
    }
    mesh.Submit(texture);
}

void Image::Describe(nlohmann::json& out) const {
    Graphic::Describe(out);
    out["sprite"] = sprite ? sprite->path : "";
    out["fillAmount"] = fillAmount;
}

}  // namespace platform
