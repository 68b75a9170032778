/*
 * Turns the authored size into a smallest allowed size and leaves the fitting to FitOneLine.
 */
#include "menus/NameLabel.h"

#include <cmath>

#include "data/PlayerName.h"
#include "platform/ui/TextFit.h"

namespace name_label {

void Show(platform::Text& label, std::string_view name, int authoredFontSize) {
    // Rounded up: 32 gives 12.8, so 13.
    const int smallest = static_cast<int>(std::ceil(static_cast<float>(authoredFontSize) * MIN_SHARE));
    platform::FitOneLine(label, name, player_name::MAX_LENGTH, authoredFontSize, smallest);
}

}  // namespace name_label
