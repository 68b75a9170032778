// Materials for line renderers: "Materials/Electrical", the pale blue glow of lightning arcs.
#include "platform/assets/Resources.h"

namespace content {
namespace {

const bool registered = [] {
    platform::Resources::RegisterMaterial("Materials/Electrical", platform::Color::FromHex("#bfefff"),
                                          "Images/Particles/dot");
    return true;
}();

}  // namespace
}  // namespace content
