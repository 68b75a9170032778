#pragma once
// What the win and lose screens share: the blocks that fly in, the reward labels, the trophy row,
// and the entry animation. Each screen shows the match's result of its kind (WinMenuController,
// LoseMenuController) and has its one button back to the loading scene.
//
// Entry animation (Show), times from its start: the backdrop fades to 225/255 from 0 s over 0.5 s;
// header at 0.15 s, trophy row at 0.2 s, subtitle at 0.35 s, rewards at 0.6 s and the button at
// 1.0 s each move both anchors to the middle of their parent over 0.2 s, flying in from where they
// are authored. onShow runs when the whole sequence has completed.
#include <memory>

#include "match/Match.h"
#include "menus/MenuController.h"
#include "platform/ui/RectTransform.h"
#include "sound/SoundId.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class ResultMenuController : public MenuController {
public:
    static constexpr float BACKGROUND_ALPHA = 225.f / 255.f;

    platform::Handle<platform::Image> background;
    platform::Handle<platform::RectTransform> header;
    platform::Handle<platform::RectTransform> subTitleLine;
    platform::Handle<platform::RectTransform> tropheeContainer;
    platform::Handle<platform::RectTransform> items;
    platform::Handle<platform::Text> coinText;
    platform::Handle<platform::Text> gemText;
    std::shared_ptr<Match> match;  // wired with the scene

    void Show(Action onShow) override;
    void Describe(nlohmann::json& out) const override;

protected:
    // Every result of this kind the match settles while the screen lives: its sound, then what it
    // paid ("+{coins}", "+{gems}") and its trophy row.
    void ShowResultsOfKind(bool won, SoundId sound);
    // The screen's one button (continue or retry).
    virtual platform::Button* ResultButton() const = 0;
    // Finds _tropheeCountText: the first label under tropheeContainer, inactive ones included.
    void FindTropheeCountText();
    // The rewards shown: "+{coins}" and "+{gems}".
    void ShowRewards(std::int64_t coins, std::int64_t gems);
    // The trophy row: hidden when the change is 0; its label shows `text` in every case.
    void ShowTrophyChange(std::int32_t change, const std::string& text);

    platform::Handle<platform::Text> _tropheeCountText;
};
