#pragma once
// A stored reminder's title and text are data that reach a terminal and a desktop notification:
// made safe for each so that stored bytes can only ever show as text.
#include <string>
#include <string_view>

namespace platform {

// For a terminal line: every control character (C0, DEL, and C1 as UTF-8 encodes it, U+0080 to
// U+009F: a terminal would run them as escape sequences or line breaks) prints as a space.
std::string TerminalText(std::string_view text);

// For a notification's body, which notification services read as markup: the control characters
// but line break and tab become spaces, and & < > ' " become entities, so stored markup (a link,
// an image naming a local file) shows as the characters it is made of.
std::string NotificationBodyText(std::string_view text);

}  // namespace platform
