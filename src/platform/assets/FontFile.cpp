#include "platform/assets/FontFile.h"

#include <fontconfig/fontconfig.h>

#include <optional>
#include <strings.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct Candidate {
    const char* pattern;
    const char* family;
};
// In order of preference; a match counts only if fontconfig returns that very family (it
// otherwise substitutes the nearest face it has).
constexpr Candidate kCandidates[] = {
    {"Dosis:weight=extrabold", "Dosis"},
    {"DejaVu Sans:bold", "DejaVu Sans"},
};

std::optional<std::string> Match(const Candidate& c, bool anyFamily) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(c.pattern));
    if (!pattern) return std::nullopt;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<std::string> file;
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        (anyFamily || strcasecmp(reinterpret_cast<const char*>(family), c.family) == 0))
        file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
    return file;
}

std::optional<std::string> Choose() {
    for (const Candidate& c : kCandidates)
        if (auto f = Match(c, false)) return f;
    if (auto f = Match(kCandidates[0], true)) {
        Debug::LogWarning("Fonts: neither Dosis nor DejaVu Sans is installed; using " + *f);
        return f;
    }
    return std::nullopt;
}

}  // namespace

std::string FindFontFile() {
    if (!FcInit()) {
        Debug::LogError("Fonts: fontconfig cannot start");
        return {};
    }
    std::optional<std::string> file = Choose();
    // The path is copied out, so fontconfig's caches can go now (leak checkers see them freed).
    FcFini();
    if (!file) Debug::LogError("Fonts: no font found; text is not drawn");
    return file.value_or(std::string());
}

}  // namespace platform
