#pragma once
// One player card of the opponent search: name, trophies, profile icon, rank badge and, where the
// card has one, the rank title ("VIII. Silver").
//
// Contracts of SetData: the record is kept (GetSearchContainerData) and every assigned label and
// picture is filled from it; an unassigned titleRank is skipped. The name is shown as plain text
// (the label's rich text is turned off), since a player's name may hold anything, and shrinks to
// keep within its label when long (NameLabel.h).
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/SearchContainerData.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class SearchUIContainer : public platform::Behaviour {
public:
    platform::Handle<platform::Text> pseudo;
    platform::Handle<platform::Text> titleRank;  // may be absent
    platform::Handle<platform::Text> trophy;
    platform::Handle<platform::Image> icon;
    platform::Handle<platform::Image> badgeRank;

    void SetData(SearchContainerData searchContainerData);
    const SearchContainerData& GetSearchContainerData() const { return _searchContainerData; }

    void Describe(nlohmann::json& out) const override;

private:
    SearchContainerData _searchContainerData;
    int _pseudoFontSize = 0;  // the name label's authored size, taken at the first SetData
};
