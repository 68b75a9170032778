/*
 * Checks player names and repairs stored ones by walking the text one UTF-8 character at a time.
 * IsValid rejects a name at its first bad character, whereas Usable skips such characters and
 * keeps the rest. Length is counted in 16-bit units, not bytes, so an emoji beyond U+FFFF counts
 * as two.
 */
#include "data/PlayerName.h"

#include <utf8proc.h>

#include "data/RangeWarning.h"
#include "platform/store/KeyValueStore.h"

namespace player_name {
namespace {

struct Character {
    std::size_t bytes = 1;  // at least one, so a walk always advances
    bool usable = false;    // valid UTF-8 and not a control character
    std::size_t units = 1;  // 16-bit units
};

Character At(std::string_view text, std::size_t i) {
    utf8proc_int32_t codePoint = -1;
    const utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i),
                                                static_cast<utf8proc_ssize_t>(text.size() - i), &codePoint);
    // Broken UTF-8 yields the defaults: one unusable byte, after which the walk tries again at the
    // next byte.
    if (n <= 0) return {};
    return {static_cast<std::size_t>(n), utf8proc_category(codePoint) != UTF8PROC_CATEGORY_CC,
            codePoint >= 0x10000 ? std::size_t{2} : std::size_t{1}};
}

}  // namespace

bool IsValid(std::string_view name) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < name.size();) {
        const Character c = At(name, i);
        if (!c.usable) return false;
        units += c.units;
        if (units > MAX_LENGTH) return false;
        i += c.bytes;
    }
    return units >= MIN_LENGTH;
}

std::string Usable(std::string_view stored, std::string_view fallback) {
    std::string kept;
    std::size_t units = 0;
    for (std::size_t i = 0; i < stored.size();) {
        const Character c = At(stored, i);
        if (c.usable) {
            // A two-unit character that no longer fits ends the name whole, rather than being
            // split or passed over for a shorter one.
            if (units + c.units > MAX_LENGTH) break;
            kept.append(stored.substr(i, c.bytes));
            units += c.units;
            if (units == MAX_LENGTH) break;
        }
        i += c.bytes;
    }
    return units >= MIN_LENGTH ? kept : std::string(fallback);
}

std::string Read(std::string_view key, std::string_view fallback) {
    const std::string stored = platform::KeyValueStore::Current().GetString(key, fallback);
    std::string used = Usable(stored, fallback);
    // A difference means that something was dropped or the fallback was taken. The stored text is
    // not rewritten.
    if (used != stored) WarnDamagedTextOnce(key, stored, used);
    return used;
}

}  // namespace player_name
