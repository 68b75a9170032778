#pragma once
// A stretch of label text in one style, as the rich-text markup leaves it.
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace platform {

struct TextRun {
    std::string text;
    float size = 0;  // canvas units
    bool bold = false;
    std::optional<Color> color;  // none: the label's colour
    bool operator==(const TextRun&) const = default;
};

}  // namespace platform
