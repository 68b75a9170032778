#include "platform/services/ReminderText.h"

namespace platform {
namespace {

// The length of the control character at the start of `text` (1 for C0 and DEL, 2 for a C1 in
// UTF-8), or 0 when it does not start with one.
std::size_t ControlLength(std::string_view text) {
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x20 || first == 0x7f) return 1;
    if (first == 0xc2 && text.size() > 1) {
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0x80 && second <= 0x9f) return 2;
    }
    return 0;
}

std::string WithoutControls(std::string_view text, bool keepLineBreaks) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t control = ControlLength(text);
        const bool kept = control == 1 && keepLineBreaks && (text[0] == '\n' || text[0] == '\t');
        if (control == 0 || kept) {
            out += text[0];
            text.remove_prefix(1);
        } else {
            out += ' ';
            text.remove_prefix(control);
        }
    }
    return out;
}

}  // namespace

std::string TerminalText(std::string_view text) { return WithoutControls(text, false); }

std::string NotificationBodyText(std::string_view text) {
    std::string out;
    for (const char c : WithoutControls(text, true)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\'': out += "&#39;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace platform
