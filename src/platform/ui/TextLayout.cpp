/*
 * Turns styled runs into lines of positioned segments. Build cuts each run into pieces, a word
 * plus the spaces behind it, and feeds them to a Builder, which keeps a pen position on the line
 * in progress and appends that line to the layout when it ends. Measuring happens at a whole pixel
 * size and is divided back by the canvas scale, so widths and positions stay in canvas units.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/assets/Fonts.h"
#include "platform/ui/Utf8.h"

namespace platform {
namespace {

class Builder {
public:
    Builder(float wrapWidth, float scale, float lineSpacing, float baseSize)
        : _wrap(wrapWidth), _scale(scale), _spacing(lineSpacing), _currentSize(baseSize) {}

    void Place(std::string_view piece, const TextRun& style) {
        _currentSize = style.size;
        // Trailing spaces do not count towards the fit, so a word whose spaces would cross the
        // edge still stays on the line. For a piece of spaces alone find_last_not_of gives npos,
        // npos + 1 wraps to 0 and the trimmed width is 0.
        const std::string_view trimmed = piece.substr(0, piece.find_last_not_of(' ') + 1);
        const float trimmedWidth = Measure(trimmed, style.size);
        const bool lineEmpty = _line.segments.empty();
        // With a wrap width of 100 and the pen at 60, a word 45 wide starts a new line; the 0.01
        // absorbs float rounding for text that fits exactly.
        if (_wrap > 0 && !lineEmpty && _pen + trimmedWidth > _wrap + 0.01f) NewLine();
        // Tests the line again because the call above may just have emptied it. A single character
        // wider than the line cannot be split and is added whole.
        if (_wrap > 0 && _line.segments.empty() && trimmedWidth > _wrap + 0.01f &&
            Utf8::CodePointLength(piece, 0) < trimmed.size()) {
            PlaceBroken(piece, style);
            return;
        }
        Add(piece, trimmedWidth, style);
    }

    void NewLine() {
        FinishLine();
        _line = {};
        _pen = 0;
    }

    TextLayout Finish() {
        // Text ending in a newline gets a last empty line, so "a\n" gives two lines, while no runs
        // at all give none.
        if (!_line.segments.empty() || !_layout.lines.empty()) FinishLine();
        return std::move(_layout);
    }

private:
    float Measure(std::string_view s, float size) const {
        if (s.empty()) return 0.f;
        return Fonts::Measure(s, TextLayout::PixelSize(size, _scale)).x / _scale;
    }

    // A word wider than the line: as many characters per line as fit, at least one.
    void PlaceBroken(std::string_view piece, const TextRun& style) {
        std::size_t start = 0;
        while (start < piece.size()) {
            std::size_t end = start + Utf8::CodePointLength(piece, start);
            while (end < piece.size()) {
                const std::size_t next = end + Utf8::CodePointLength(piece, end);
                if (Measure(piece.substr(start, next - start), style.size) > _wrap + 0.01f) break;
                end = next;
            }
            const std::string_view chunk = piece.substr(start, end - start);
            if (!_line.segments.empty()) NewLine();
            Add(chunk, Measure(chunk.substr(0, chunk.find_last_not_of(' ') + 1), style.size), style);
            start = end;
        }
    }

    void Add(std::string_view piece, float trimmedWidth, const TextRun& style) {
        const float fullWidth =
            piece.size() == piece.find_last_not_of(' ') + 1 ? trimmedWidth : Measure(piece, style.size);
        const int px = TextLayout::PixelSize(style.size, _scale);
        const float ascent = static_cast<float>(Fonts::Ascent(px)) / _scale;
        const float lineHeight = static_cast<float>(Fonts::LineHeight(px)) / _scale;
        auto& segs = _line.segments;
        if (!segs.empty() && segs.back().size == style.size && segs.back().bold == style.bold &&
            segs.back().color == style.color) {
            segs.back().text += piece;
            segs.back().width = _pen + fullWidth - segs.back().x;
        } else {
            segs.push_back({std::string(piece), style.size, style.bold, style.color, _pen, fullWidth, ascent});
        }
        // The line ends at the last visible character but the pen moves past the spaces: a word 30
        // wide with a 5 wide space leaves width 30 and pen 35.
        _line.width = _pen + trimmedWidth;
        _pen += fullWidth;
        _line.ascent = std::max(_line.ascent, ascent);
        _lineHeight = std::max(_lineHeight, lineHeight);
    }

    void FinishLine() {
        if (_line.segments.empty()) {
            // An empty line is as tall as the text around it.
            const int px = TextLayout::PixelSize(_currentSize, _scale);
            _line.ascent = static_cast<float>(Fonts::Ascent(px)) / _scale;
            _lineHeight = static_cast<float>(Fonts::LineHeight(px)) / _scale;
        }
        _line.height = _lineHeight * _spacing;
        _layout.lines.push_back(std::move(_line));
        _lineHeight = 0;
    }

    float _wrap, _scale, _spacing, _currentSize;
    TextLayout _layout;
    TextLayout::Line _line;
    float _pen = 0;
    float _lineHeight = 0;
};

}  // namespace

int TextLayout::PixelSize(float size, float canvasScale) {
    return std::max(1, static_cast<int>(std::lround(size * canvasScale)));
}

float TextLayout::width() const {
    float w = 0;
    for (const Line& l : lines) w = std::max(w, l.width);
    return w;
}

float TextLayout::height() const {
    float h = 0;
    for (const Line& l : lines) h += l.height;
    return h;
}

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, float baseSize, float wrapWidth, float canvasScale,
                             float lineSpacing) {
    // The scale is a divisor when measuring, so zero or less falls back to 1.
    Builder b(wrapWidth, canvasScale > 0 ? canvasScale : 1.f, lineSpacing, baseSize);
    for (const TextRun& run : runs) {
        std::string_view rest = run.text;
        while (!rest.empty()) {
            if (rest[0] == '\n') {
                b.NewLine();
                rest.remove_prefix(1);
                continue;
            }
            // A word and the spaces after it.
            std::size_t end = rest.find_first_of(" \n");
            // A piece starting with a space has end 0 here and the loop below takes the spaces, so
            // each pass consumes at least one byte.
            if (end == std::string_view::npos) end = rest.size();
            while (end < rest.size() && rest[end] == ' ') ++end;
            b.Place(rest.substr(0, end), run);
            rest.remove_prefix(end);
        }
    }
    return b.Finish();
}

}  // namespace platform
