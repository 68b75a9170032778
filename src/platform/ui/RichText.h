#pragma once
// The label's markup: text split into runs of one style.
//   <size=N>…</size>    N canvas units (integer or decimal)
//   <size=N%>…</size>   N per cent of the enclosing size
//   <b>…</b>            bold
//   <color=#rrggbb>…</color> and #rrggbbaa
// Tags nest. A tag that is not one of these, that is never closed, or that is closed out of
// order is shown as text, byte for byte, as are all tags when rich text is off (player names).
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TextRun.h"

namespace platform {


class RichText {
public:
    // Adjacent runs of the same style are merged; empty runs are dropped.
    static std::vector<TextRun> Parse(std::string_view text, float baseSize);
    // The whole text as one run, tags and all.
    static std::vector<TextRun> Plain(std::string_view text, float baseSize);
};

}  // namespace platform
