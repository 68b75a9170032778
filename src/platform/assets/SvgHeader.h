#pragma once
// The authored size of an SVG document, read from its root <svg> element the way the rasteriser
// reads it: width and height (px, unitless, or absolute units at 96 per inch), else the viewBox;
// one of width or height with a viewBox gives the other by the viewBox's aspect.
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class SvgHeader {
public:
    // Null when the text has no root <svg> element or no usable size.
    static std::optional<Vector2> AuthoredSize(std::string_view document);
};

}  // namespace platform
