/*
 * Finds an SVG's size by scanning its text, without a full XML parse. AuthoredSize takes the root
 * start tag from RootTag, pulls three attributes out of it with Attribute, and turns them into
 * numbers with Length and ViewBoxSize. Each helper returns nullopt for input it cannot use, so a
 * bad width or height is treated like an absent one and the viewBox can still supply the size.
 */
#include "platform/assets/SvgHeader.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Skips the prolog (declaration, comments, doctype, processing instructions) and returns the
// text of the first element's start tag, from its name up to its closing '>'.
std::optional<std::string_view> RootTag(std::string_view doc) {
    std::size_t i = 0;
    while (true) {
        i = doc.find('<', i);
        if (i == std::string_view::npos) return std::nullopt;
        const std::string_view rest = doc.substr(i);
        // Comments are tested before the general "<!" case because they may contain '>'
        // themselves. The search for the end starts after the four opening characters, so their
        // dashes cannot count as part of "-->".
        if (rest.starts_with("<!--")) {
            const std::size_t end = doc.find("-->", i + 4);
            if (end == std::string_view::npos) return std::nullopt;
            i = end + 3;
        } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
            const std::size_t end = doc.find('>', i);
            if (end == std::string_view::npos) return std::nullopt;
            i = end + 1;
        } else {
            // Attribute values may hold '>' only inside quotes.
            char quote = 0;
            for (std::size_t j = i + 1; j < doc.size(); ++j) {
                const char c = doc[j];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    return doc.substr(i + 1, j - i - 1);
                }
            }
            // The text ended inside the tag or inside an open quote.
            return std::nullopt;
        }
    }
}

// Walks the tag's name="value" pairs in order and compares whole names, so "stroke-width" does not
// match "width". The value is returned as written, with no entities decoded.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    std::size_t i = 0;
    while (i < tag.size() && !IsSpace(tag[i])) ++i;  // the element's name
    while (i < tag.size()) {
        while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/')) ++i;
        const std::size_t nameStart = i;
        while (i < tag.size() && tag[i] != '=' && !IsSpace(tag[i])) ++i;
        const std::string_view attr = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        // A name without '=' has no value and is passed over; at the end of the tag the outer loop
        // then stops.
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        // An unquoted value ends the search, even if the wanted attribute comes later.
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const char quote = tag[i++];
        const std::size_t valueStart = i;
        while (i < tag.size() && tag[i] != quote) ++i;
        const std::string_view value = tag.substr(valueStart, i - valueStart);
        ++i;
        if (attr == name) return std::string(value);
    }
    return std::nullopt;
}

// A length in pixels; nothing for relative units (%, em) or text that is no number.
std::optional<float> Length(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const float v = std::strtof(begin, &end);
    // Written as a negation so that NaN is refused together with zero and negative numbers.
    if (end == begin || !(v > 0.f)) return std::nullopt;
    // Whatever strtof left unread is the unit. For "10em" it reads 10, since an 'e' without digits
    // is no exponent, and leaves "em", which matches nothing below.
    std::string unit(end);
    while (!unit.empty() && IsSpace(unit.back())) unit.pop_back();
    if (unit.empty() || unit == "px") return v;
    // 96 pixels and 72 points both make an inch, so "36pt" gives 48.
    if (unit == "pt") return v * 96.f / 72.f;
    if (unit == "pc") return v * 16.f;
    if (unit == "in") return v * 96.f;
    if (unit == "cm") return v * 96.f / 2.54f;
    if (unit == "mm") return v * 96.f / 25.4f;
    return std::nullopt;
}

// Reads four numbers separated by spaces or commas and keeps the last two, the width and height.
// "0 0 200 100" gives 200 x 100; fewer than four numbers, or a side that is not positive, gives
// nothing.
std::optional<Vector2> ViewBoxSize(const std::string& text) {
    float values[4];
    const char* p = text.c_str();
    for (float& v : values) {
        while (*p && (IsSpace(*p) || *p == ',')) ++p;
        char* end = nullptr;
        v = std::strtof(p, &end);
        if (end == p) return std::nullopt;
        p = end;
    }
    if (!(values[2] > 0.f) || !(values[3] > 0.f)) return std::nullopt;
    return Vector2(values[2], values[3]);
}

}  // namespace

std::optional<Vector2> SvgHeader::AuthoredSize(std::string_view document) {
    const auto tag = RootTag(document);
    if (!tag) return std::nullopt;
    // Without a separator find_first_of gives npos and substr keeps the whole tag, as for a bare
    // "svg". A prefixed root such as "s:svg" is accepted too.
    const std::string_view name = tag->substr(0, tag->find_first_of(" \t\r\n/"));
    if (name != "svg" && !name.ends_with(":svg")) return std::nullopt;
    const auto w = Attribute(*tag, "width"), h = Attribute(*tag, "height"), vb = Attribute(*tag, "viewBox");
    // A usable length is positive, so 0 stands for "not given" (plain floats also keep g++'s
    // flow analysis from seeing an unset optional on paths it cannot rule out).
    const float width = w ? Length(*w).value_or(0.f) : 0.f;
    const float height = h ? Length(*h).value_or(0.f) : 0.f;
    const std::optional<Vector2> box = vb ? ViewBoxSize(*vb) : std::nullopt;
    if (width > 0.f && height > 0.f) return Vector2(width, height);
    if (box) {
        // With a viewBox of 200 x 100 and only a width of 50, the height is 50 * 100 / 200 = 25.
        // ViewBoxSize has already ruled out a zero divisor.
        if (width > 0.f) return Vector2(width, width * box->y / box->x);
        if (height > 0.f) return Vector2(height * box->x / box->y, height);
        return *box;
    }
    return std::nullopt;
}

}  // namespace platform
