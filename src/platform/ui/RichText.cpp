/*
 * Turns label markup into styled runs in three passes: Tokenize cuts the text into literals and
 * recognised tags, MatchTags marks the tags that pair up, and Parse walks the tokens with a stack
 * of styles. MatchTags must run before that walk, because only matched tags push or pop a style.
 * Tokens are views into the caller's text and live no longer than the call, while the runs own
 * copies of their bytes.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>

namespace platform {
namespace {

enum class TagName { Size, Bold, Color };

struct Token {
    enum Kind { Literal, Open, Close } kind = Literal;
    std::string_view source;  // the bytes as written
    TagName name = TagName::Bold;
    float number = 0;     // size value
    bool percent = false;
    Color color;
    // Set on both tags of a pair by MatchTags; a tag without it is emitted by Parse as its source
    // bytes.
    bool matched = false;
};

bool ParseNumber(std::string_view s, float& out) {
    if (s.empty()) return false;
    // Letting only digits and dots through keeps out forms that from_chars accepts, such as "-5",
    // "1e3" or "inf". A second dot gets past this loop but not the end check: for "1.2.3" parsing
    // stops after "1.2".
    for (char ch : s)
        if (!std::isdigit(static_cast<unsigned char>(ch)) && ch != '.') return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

bool ParseHexColor(std::string_view s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    for (char ch : s.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    // The copy supplies the terminating null that a C string needs and a string_view does not
    // promise.
    out = Color::FromHex(std::string(s).c_str());
    return true;
}

// Reads the inside of <...>; false if it is not a tag we understand.
bool ReadTag(std::string_view inner, Token& t) {
    if (!inner.empty() && inner[0] == '/') {
        inner.remove_prefix(1);
        t.kind = Token::Close;
        if (inner == "size") t.name = TagName::Size;
        else if (inner == "b") t.name = TagName::Bold;
        else if (inner == "color") t.name = TagName::Color;
        else return false;
        return true;
    }
    t.kind = Token::Open;
    if (inner == "b") {
        t.name = TagName::Bold;
        return true;
    }
    if (inner.starts_with("size=")) {
        std::string_view v = inner.substr(5);
        if (!v.empty() && v.back() == '%') {
            t.percent = true;
            v.remove_suffix(1);
        }
        t.name = TagName::Size;
        return ParseNumber(v, t.number);
    }
    if (inner.starts_with("color=")) {
        t.name = TagName::Color;
        return ParseHexColor(inner.substr(6), t.color);
    }
    return false;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0, i = 0;
    auto flushLiteral = [&](std::size_t end) {
        if (end <= literalStart) return;
        Token literal;
        literal.source = text.substr(literalStart, end - literalStart);
        tokens.push_back(literal);
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        const std::size_t nextOpen = text.find('<', i + 1);
        // A '<' with another '<' before the next '>' cannot start a tag, so only that one
        // character is skipped. In "1 < 2 <b>x</b>" the first '<' stays text and the scan still
        // finds <b>.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;
            continue;
        }
        Token t;
        if (ReadTag(text.substr(i + 1, close - i - 1), t)) {
            flushLiteral(i);
            t.source = text.substr(i, close - i + 1);
            tokens.push_back(t);
            literalStart = close + 1;
        }
        // An unknown tag is stepped over without moving literalStart, so its bytes remain part of
        // the surrounding literal.
        i = close + 1;
    }
    flushLiteral(text.size());
    return tokens;
}

// Pairs each closing tag with the innermost open tag if the names agree; everything unpaired is
// left as text.
void MatchTags(std::vector<Token>& tokens) {
    // Indexes of open tags still waiting for a close. Only the top one may match: in
    // "<b><size=20>x</b></size>" the </b> meets size and stays text, then </size> pairs, so "<b>"
    // shows at the base size and "x</b>" at 20. A tag that is never closed likewise blocks those
    // outside it.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.kind == Token::Open) {
            open.push_back(i);
        } else if (t.kind == Token::Close && !open.empty() && tokens[open.back()].name == t.name) {
            t.matched = true;
            tokens[open.back()].matched = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextRun& style) {
    if (text.empty()) return;
    // Merging also rejoins text that was split around an unmatched tag, since the tag is appended
    // in the same style.
    if (!runs.empty() && runs.back().size == style.size && runs.back().bold == style.bold &&
        runs.back().color == style.color) {
        runs.back().text += text;
        return;
    }
    TextRun r = style;
    r.text = std::string(text);
    runs.push_back(std::move(r));
}

}  // namespace

std::vector<TextRun> RichText::Plain(std::string_view text, float baseSize) {
    std::vector<TextRun> runs;
    Append(runs, text, TextRun{"", baseSize, false, std::nullopt});
    return runs;
}

std::vector<TextRun> RichText::Parse(std::string_view text, float baseSize) {
    std::vector<Token> tokens = Tokenize(text);
    MatchTags(tokens);
    // The bottom entry is the base style. It is never popped, because each matched close comes
    // after its own matched open.
    std::vector<TextRun> styles{TextRun{"", baseSize, false, std::nullopt}};
    std::vector<TextRun> runs;
    for (const Token& t : tokens) {
        if (t.kind == Token::Literal || !t.matched) {
            Append(runs, t.source, styles.back());
            continue;
        }
        if (t.kind == Token::Close) {
            styles.pop_back();  // matching guarantees this closes the innermost open style
            continue;
        }
        TextRun s = styles.back();
        switch (t.name) {
            // A percentage applies to the enclosing size, so nested ones multiply: with a base of
            // 40, 50% gives 20 and another 50% inside it gives 10.
            case TagName::Size: s.size = t.percent ? s.size * t.number / 100.f : t.number; break;
            case TagName::Bold: s.bold = true; break;
            case TagName::Color: s.color = t.color; break;
        }
        styles.push_back(s);
    }
    return runs;
}

}  // namespace platform
