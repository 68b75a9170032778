/*
 * Maps trophies to a rank and a rank to its texts and badge, all from one constant table whose row
 * number is the rank's numeric value. The table must keep the order of RankType and rising
 * thresholds, since lookups index it directly and the trophy search depends on the order.
 */
#include "data/RankHelpers.h"

#include <iterator>

#include <fmt/format.h>

#include "data/DisplayHelpers.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/ui/Utf8.h"

namespace {

struct RankRow {
    std::int32_t lowestTrophies;  // the band starts here; it ends where the next one starts
    const char* index;
    const char* name;
};

// By RankType.
constexpr RankRow kRanks[] = {
    {INT32_MIN, "X.", "beginner"}, {21, "IX.", "bronze"},    {171, "VIII.", "silver"},
    {351, "VII.", "gold"},                       {601, "VI.", "platinum"}, {1151, "V.", "diamond"},
    {2226, "IV.", "iron"},                       {4856, "III.", "master"}, {6231, "II.", "grandmaster"},
    {8231, "I.", "challenger"},
};

const RankRow* RowOf(RankType rankType) {
    // A RankType can hold a number outside its enumerators after a cast, so the range is checked
    // before indexing; callers must handle the null.
    const auto i = static_cast<std::int32_t>(rankType);
    return i >= 0 && i < static_cast<std::int32_t>(std::size(kRanks)) ? &kRanks[i] : nullptr;
}

}  // namespace

RankType RankHelpers::GetRankType(std::int32_t trophyCount) {
    // Searches from the highest band down and stops at the first threshold reached: 600 fails 601,
    // then passes 351 and is GOLD. Row 0 is left out of the loop because it is the fallback.
    for (std::int32_t i = static_cast<std::int32_t>(std::size(kRanks)) - 1; i > 0; --i) {
        if (trophyCount >= kRanks[i].lowestTrophies) return static_cast<RankType>(i);
    }
    return RankType::BEGINNER;
}

std::string RankHelpers::GetRankIndex(RankType rankType) {
    const RankRow* row = RowOf(rankType);
    return row ? row->index : "";
}

std::string RankHelpers::GetNameByRankType(RankType rankType) {
    const RankRow* row = RowOf(rankType);
    return row ? row->name : "";
}

platform::SpritePtr RankHelpers::GetSpriteByRankType(RankType rankType) {
    const RankRow* row = RowOf(rankType);
    if (!row) {
        platform::Debug::LogWarning(
            fmt::format("Rank type {} has no badge", static_cast<std::int32_t>(rankType)));
        return nullptr;
    }
    return platform::Resources::LoadSprite(std::string("Images/Rank/") + row->name);
}

std::string RankHelpers::GetRankTitle(RankType rankType) {
    const RankRow* row = RowOf(rankType);
    if (!row) return "";
    const std::string_view name = row->name;
    // The first character's length in bytes, so that the cut falls after a whole UTF-8 character.
    const std::size_t first = platform::Utf8::CodePointLength(name, 0);
    return std::string(row->index) + " " + DisplayHelpers::ToUpper(name.substr(0, first)) +
           std::string(name.substr(first));
}
