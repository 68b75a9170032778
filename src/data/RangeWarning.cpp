/*
 * Logs bad stored values while remembering, per name, only the last one reported. Two different
 * bad values that alternate under one name are therefore logged each time, while a repeated one
 * stays quiet. The memory lives in function statics and lasts as long as the process.
 */
#include "data/RangeWarning.h"

#include <functional>
#include <map>
#include <string>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace {

constexpr std::size_t SHOWN_BYTES = 40;

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, SHOWN_BYTES)) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed and would be
        // formatted wrongly.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e || c == '"' || c == '\\') out += fmt::format("\\x{:02X}", byte);
        else out += c;
    }
    // The closing quote is added here because the byte count must follow it: 50 bytes end in ..."
    // (50 bytes).
    if (text.size() > SHOWN_BYTES) out += fmt::format("...\" ({} bytes)", text.size());
    else out += '"';
    return '"' + out;
}

}  // namespace

void WarnOutOfRangeOnce(std::string_view what, std::int64_t value, std::int64_t usedInstead) {
    static std::map<std::string, std::int64_t, std::less<>> lastReported;
    // The transparent comparator lets the view be looked up without building a string.
    const auto found = lastReported.find(what);
    if (found != lastReported.end() && found->second == value) return;
    lastReported.insert_or_assign(std::string(what), value);
    platform::Debug::LogWarning(fmt::format("{} {} is out of range; using {}", what, value, usedInstead));
}

void WarnDamagedTextOnce(std::string_view what, std::string_view value, std::string_view usedInstead) {
    // A fingerprint, not the text: a damaged value may be megabytes long.
    struct Reported {
        std::size_t size, hash;
        bool operator==(const Reported&) const = default;
    };
    static std::map<std::string, Reported, std::less<>> lastReported;
    const Reported fingerprint{value.size(), std::hash<std::string_view>{}(value)};
    const auto found = lastReported.find(what);
    if (found != lastReported.end() && found->second == fingerprint) return;
    lastReported.insert_or_assign(std::string(what), fingerprint);
    platform::Debug::LogWarning(
        fmt::format("{} {} is damaged; using {}", what, Escaped(value), Escaped(usedInstead)));
}
