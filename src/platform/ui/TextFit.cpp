/*
 * Cuts the text first, writes it to the label unwrapped at the largest size, then steps the size
 * down by one until the measured line fits. The label therefore already holds its text and a size
 * when an early return skips the measuring.
 */
#include "platform/ui/TextFit.h"

#include <cassert>
#include <string>

#include "platform/assets/Fonts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace platform {

void FitOneLine(Text& label, std::string_view text, std::size_t maxUnits, int largest, int smallest) {
    assert(smallest >= 1 && smallest <= largest && "FitOneLine: sizes out of order");
    std::string_view line = Utf8::TruncateUtf16(text, maxUnits);
    line = line.substr(0, line.find('\n'));
    label.richText = false;
    label.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    label.text = std::string(line);
    label.fontSize = largest;
    const RectTransform* rect = label.rectTransform();
    // For an empty or all-space line find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // visible is empty.
    const std::string_view visible = line.substr(0, line.find_last_not_of(' ') + 1);
    if (!rect || visible.empty()) return;
    const float width = rect->rect().width;
    const float scale = label.CanvasScale();
    const auto fits = [&](int size) {
        return Fonts::Measure(visible, TextLayout::PixelSize(static_cast<float>(size), scale)).x / scale <= width;
    };
    while (label.fontSize > smallest && !fits(label.fontSize)) --label.fontSize;
}

}  // namespace platform
