#pragma once
// How the screens show a player's name (the menu's strip, the profile popup, the social cards):
// as plain text (rich text off, so a name holding markup is shown as written), on one line, in
// the label's authored size or smaller - down to MIN_SHARE of it, small enough for sixteen of the
// widest letters - so that a long name keeps within the label's width instead of running into
// what stands beside it. Past the smallest size it runs on. At most a name's length of the text
// is shown (16 units, PlayerName.h), so whatever a caller passes, the fitting costs what a name
// does (TextFit.h).
#include <string_view>

namespace platform {
class Text;
}  // namespace platform

namespace name_label {

constexpr float MIN_SHARE = 0.4f;

void Show(platform::Text& label, std::string_view name, int authoredFontSize);

}  // namespace name_label
