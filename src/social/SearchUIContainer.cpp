/*
 * Fills one player card from a trophy count, a name and an icon number. SetData keeps the data,
 * which the search later reads back to pick an opponent's trophies, and updates whichever labels
 * and pictures are assigned.
 */
#include "social/SearchUIContainer.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/ProfileIconHelpers.h"
#include "data/RankHelpers.h"
#include "menus/NameLabel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void SearchUIContainer::SetData(SearchContainerData searchContainerData) {
    _searchContainerData = std::move(searchContainerData);
    const SearchContainerData& data = _searchContainerData;
    if (platform::Text* t = pseudo.get()) {
        // Taken once, while the label still has its authored size; zero marks it as not yet taken.
        if (_pseudoFontSize == 0) _pseudoFontSize = t->fontSize;
        name_label::Show(*t, data.pseudo, _pseudoFontSize);
    }
    if (platform::Text* t = trophy.get()) t->text = fmt::format("{0}", data.trophyCount);
    if (platform::Image* i = icon.get()) i->sprite = ProfileIconHelpers::GetSpriteByIconIndex(data.iconIndex);
    // The rank isn't part of the data: title and badge both derive from this one value, so they
    // can't disagree.
    const RankType rank = RankHelpers::GetRankType(data.trophyCount);
    if (platform::Text* t = titleRank.get()) t->text = RankHelpers::GetRankTitle(rank);
    if (platform::Image* i = badgeRank.get()) i->sprite = RankHelpers::GetSpriteByRankType(rank);
}

void SearchUIContainer::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["pseudo"] = _searchContainerData.pseudo;
    out["trophyCount"] = _searchContainerData.trophyCount;
    out["iconIndex"] = _searchContainerData.iconIndex;
    if (const platform::Text* t = titleRank.get()) out["titleRank"] = t->text;
}
