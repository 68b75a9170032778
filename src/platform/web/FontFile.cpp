// The web build's fonts: the page has no fontconfig and no system fonts, so it packs the two
// faces the desktop would choose (cmake/WebPage.cmake) and opens the first one present.
#include "platform/assets/FontFile.h"

#include <sys/stat.h>

#include "platform/core/Log.h"

namespace platform {

std::string FindFontFile() {
    for (const char* name : {"Dosis-ExtraBold.otf", "DejaVuSans-Bold.ttf"}) {
        const std::string path = std::string(CARTGUARD_FONTS_DIR) + "/" + name;
        struct stat info {};
        if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return path;
    }
    Debug::LogError(std::string("Fonts: no font packed in ") + CARTGUARD_FONTS_DIR + "; text is not drawn");
    return {};
}

}  // namespace platform
