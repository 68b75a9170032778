/*
 * Fits a name into a label by lowering the font size one step at a time.
 */
#include "social/NameLabel.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace name_label {

void Show(platform::Text& label, const std::string& name, int authoredFontSize) {
    label.richText = false;
    label.horizontalOverflow = platform::Text::HorizontalWrapMode::Overflow;
    label.text = name;
    // Starting again from the authored size lets a short name regain it after a long one.
    label.fontSize = authoredFontSize;
    const platform::RectTransform* rect = label.rectTransform();
    if (!rect || name.empty()) return;
    const float width = rect->rect().width;
    // Rounded up to stay at or above the share: 33 gives 19.8, so 20.
    const int smallest = static_cast<int>(std::ceil(static_cast<float>(authoredFontSize) * MIN_SHARE));
    while (label.fontSize > smallest && label.preferredWidth() > width) --label.fontSize;
}

}  // namespace name_label
