#pragma once
// Lines of a label: runs broken at explicit newlines and, when a wrap width is given, between
// words (a word longer than the width is broken between characters). Sizes are canvas units;
// text is measured at the pixel size it will be drawn at (size x canvas scale), so what fits on
// screen is what is measured.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/RichText.h"

namespace platform {

class TextLayout {
public:
    struct Segment {
        std::string text;
        float size = 0;
        bool bold = false;
        std::optional<Color> color;
        float x = 0;       // from the line's left edge
        float width = 0;
        float ascent = 0;
    };
    struct Line {
        std::vector<Segment> segments;
        float width = 0;   // without trailing spaces
        float height = 0;  // line height x line spacing
        float ascent = 0;
    };

    std::vector<Line> lines;
    float width() const;
    float height() const;

    // wrapWidth <= 0: no wrapping.
    static TextLayout Build(const std::vector<TextRun>& runs, float baseSize, float wrapWidth, float canvasScale,
                            float lineSpacing);
    static int PixelSize(float size, float canvasScale);
};

}  // namespace platform
