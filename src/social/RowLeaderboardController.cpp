/*
 * Fills one leaderboard row from a player record and keeps that record for later queries. SetData
 * stores the record first, then writes each label or picture that is assigned and skips those that
 * are not. The icon text goes through ParseIconText, whose empty result both hides the picture and
 * leads to the warning. The set of texts already warned about is shared by all rows, not held per
 * row.
 */
#include "social/RowLeaderboardController.h"

#include <charconv>
#include <set>
#include <string>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/ProfileIconHelpers.h"
#include "menus/NameLabel.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// A board is rebuilt at every showing: a damaged save must not repeat its warnings each time.
std::set<std::string>& ReportedIcons() {
    static std::set<std::string> reported;
    return reported;
}

}  // namespace

std::optional<std::int32_t> RowLeaderboardController::ParseIconText(std::string_view iconText) {
    std::int32_t value = -1;
    const char* end = iconText.data() + iconText.size();
    // from_chars stops at the first character it can't use, so comparing stop with end is what
    // rejects trailing text: "3a" parses as 3 but stops at the "a". Empty text and numbers too
    // large for 32 bits come back as errors.
    const auto [stop, error] = std::from_chars(iconText.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    if (value < 0 || value >= ProfileIconHelpers::ICON_COUNT) return std::nullopt;
    return value;
}

void RowLeaderboardController::ForgetReportedIcons() { ReportedIcons().clear(); }

void RowLeaderboardController::SetData(LeaderboardPlayer leaderboardPlayer) {
    _leaderboardPlayer = std::move(leaderboardPlayer);
    const LeaderboardPlayer& p = _leaderboardPlayer;
    if (platform::Text* t = positionText.get()) t->text = fmt::format("# {0}", p.position);
    if (platform::Text* t = pseudoText.get()) {
        // Zero means not yet taken. Later calls reuse the first size, so shrinking for one long
        // name doesn't carry over to the next.
        if (_pseudoFontSize == 0) _pseudoFontSize = t->fontSize;
        name_label::Show(*t, p.pseudo, _pseudoFontSize);
    }
    if (platform::Text* t = tropheeCountText.get()) t->text = fmt::format("{0}", p.trophies);

    const std::optional<std::int32_t> iconIndex = ParseIconText(p.icon);
    // insert(...).second is true only for a text not yet in the set; usable icons never reach the
    // insert.
    if (!iconIndex && ReportedIcons().insert(p.icon).second)
        platform::Debug::LogWarning(fmt::format("Leaderboard position {0} has the unusable icon \"{1}\"; it shows none",
                                                p.position, p.icon));
    if (platform::Image* i = icon.get()) {
        i->sprite = iconIndex ? platform::Resources::LoadSprite(ICON_PATH_PREFIX + std::to_string(*iconIndex)) : nullptr;
        i->enabled = iconIndex.has_value();
    }
    if (platform::Image* c = container.get()) c->color = p.isPlayer ? _playerColor : _opponentColor;
}

void RowLeaderboardController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["position"] = _leaderboardPlayer.position;
    out["pseudo"] = _leaderboardPlayer.pseudo;
    out["trophies"] = _leaderboardPlayer.trophies;
    out["icon"] = _leaderboardPlayer.icon;
    out["isPlayer"] = _leaderboardPlayer.isPlayer;
}
