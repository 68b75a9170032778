#pragma once
// Which font file the game draws its text with: Dosis ExtraBold (Debian's fonts-dosis, a bold
// rounded face), else DejaVu Sans Bold (fonts-dejavu-core). The desktop asks fontconfig
// (FontFile.cpp); the web build opens the copies packed into its page (web/FontFile.cpp).
#include <string>

namespace platform {

// The path to open, or empty when there is no font at all (text is then not drawn); the choice
// and any problem are logged. Called once: Fonts keeps the answer.
std::string FindFontFile();

}  // namespace platform
