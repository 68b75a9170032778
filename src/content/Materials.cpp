// Materials for line renderers: "Materials/Electrical", the pale blue glow of lightning arcs.
#include "content/Content.h"

#include "platform/assets/Resources.h"

namespace content {

void RegisterMaterials() {
    platform::Resources::RegisterMaterial("Materials/Electrical", platform::Color::FromHex("#bfefff"),
                                          "Images/Particles/dot");
}

}  // namespace content
