#pragma once
// How the social screens show a player's name: as plain text (rich text off, so a name holding
// markup is shown as written), on one line, in the label's authored size or smaller - down to
// MIN_SHARE of it - so that a long name keeps within the label's width instead of running into
// what stands beside it. Past the smallest size it runs on.
#include <string>

namespace platform {
class Text;
}  // namespace platform

namespace name_label {

constexpr float MIN_SHARE = 0.6f;

void Show(platform::Text& label, const std::string& name, int authoredFontSize);

}  // namespace name_label
