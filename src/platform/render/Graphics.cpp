/*
 * Forwards each static call to the SdlRenderBackend that is current at that moment and keeps no
 * state of its own. With none current, submitting and clipping do nothing, creating a texture
 * gives null, updating one gives false and the call count is 0. Because the lookup is repeated, a
 * change of back end takes effect from the next call.
 */
#include "platform/render/Graphics.h"

#include "platform/render/SdlRenderBackend.h"

namespace platform {

TexturePtr Graphics::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    SdlRenderBackend* b = SdlRenderBackend::Current();
    return b ? b->CreateTexture(width, height, rgba) : nullptr;
}

bool Graphics::UpdateTexture(const Texture& texture, int x, int y, int w, int h, const std::uint8_t* rgba) {
    SdlRenderBackend* b = SdlRenderBackend::Current();
    return b && b->UpdateTexture(texture, x, y, w, h, rgba);
}

void Graphics::Submit(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                      BlendMode blend) {
    if (SdlRenderBackend* b = SdlRenderBackend::Current()) b->Submit(texture, vertices, indices, blend);
}

void Graphics::PushClip(const PixelRect& rect) {
    if (SdlRenderBackend* b = SdlRenderBackend::Current()) b->PushClip(rect);
}

void Graphics::PopClip() {
    if (SdlRenderBackend* b = SdlRenderBackend::Current()) b->PopClip();
}

bool Graphics::drawing() { return SdlRenderBackend::Current() != nullptr; }

// Asks the class, not an instance, so it answers even while no back end is current.
int Graphics::generation() { return SdlRenderBackend::generation(); }

int Graphics::geometryCallsThisFrame() {
    SdlRenderBackend* b = SdlRenderBackend::Current();
    return b ? b->geometryCalls() : 0;
}

}  // namespace platform
