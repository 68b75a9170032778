#pragma once
// Fitting a label to one line of its width by shrinking its font, for a text that must stay on
// one line beside other things (a name in a row). The label shows the text as written (rich text
// off, no wrapping): at most `maxUnits` 16-bit units of it, cut on a character boundary, and
// nothing from its first line break on; at the largest font size from `largest` down to
// `smallest` at which that line fits the label's width, or at `smallest` when none does (the line
// then runs on past the width). A label without a rectangle, or an empty line, keeps `largest`.
//
// The cost is bounded whatever the text: it is cut before anything is measured, and the line is
// measured once per size tried, as it is drawn (one line, at the canvas's pixel size; trailing
// spaces do not count), so a huge text costs what its first maxUnits do.
#include <cstddef>
#include <string_view>

namespace platform {

class Text;

// 1 <= smallest <= largest.
void FitOneLine(Text& label, std::string_view text, std::size_t maxUnits, int largest, int smallest);

}  // namespace platform
