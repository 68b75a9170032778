#pragma once
// One row of the leaderboard, made from TEMPLATE_PATH: "# {position}", the name, the trophies,
// the profile icon, and a background tinted blue for the player and red for everyone else.
//
// Contracts of SetData:
//  - The name is shown as plain text (rich text off): a stored name may hold anything. A long
//    name shrinks to keep within its label (NameLabel.h).
//  - The icon text is read as a whole decimal number and only 0..8 show an icon
//    ("Images/ProfileIcon/<n>"). Any other text (empty, out of range, signs or trailing
//    characters, a path) shows no icon at all - the picture is switched off rather than left as a
//    plain square - and is reported with a warning naming the position and the text, once per
//    distinct bad text for the whole run.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "social/LeaderboardPlayer.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class RowLeaderboardController : public platform::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/RowLeaderboardController";
    static constexpr const char* ICON_PATH_PREFIX = "Images/ProfileIcon/";

    platform::Handle<platform::Text> positionText;
    platform::Handle<platform::Text> pseudoText;
    platform::Handle<platform::Text> tropheeCountText;
    platform::Handle<platform::Image> icon;
    platform::Handle<platform::Image> container;

    void SetData(LeaderboardPlayer leaderboardPlayer);
    const LeaderboardPlayer& GetLeaderboardPlayer() const { return _leaderboardPlayer; }

    // The icon number of a stored icon text: the whole text is one decimal number from 0 to 8.
    static std::optional<std::int32_t> ParseIconText(std::string_view iconText);
    // Tests: the bad icon texts already reported may be reported again.
    static void ForgetReportedIcons();

    void Describe(nlohmann::json& out) const override;

private:
    const platform::Color _playerColor{13.f / 255.f, 137.f / 255.f, 229.f / 255.f, 1.f};
    const platform::Color _opponentColor{255.f / 255.f, 50.f / 255.f, 56.f / 255.f, 1.f};
    LeaderboardPlayer _leaderboardPlayer;
    int _pseudoFontSize = 0;  // the name label's authored size, taken at the first SetData
};
