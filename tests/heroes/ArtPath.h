#pragma once
// The path a loaded sprite came from. The art is authored at the catalogues' paths, so a missing
// file (which loads as nothing) shows as a wrong path.
#include <string>

#include "platform/render/Sprite.h"

inline std::string PathOf(const platform::SpritePtr& sprite) { return sprite ? sprite->path : "(not loaded)"; }
