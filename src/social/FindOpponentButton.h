#pragma once
// The battle tab's "FIND OPPONENT" button: shown from the level that opens the ranking
// (Constants::RANKING_TAB_LEVEL_UNLOCK), decided before its first frame like the tab locks; a
// press starts the search of the scene's opponent-search overlay (found even while inactive).
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace platform {
class Button;
}  // namespace platform

class FindOpponentButton : public platform::Behaviour {
public:
    platform::Handle<platform::Button> button;

    void Start() override;
    void OnDestroy() override;
    void OnClick();

private:
    platform::ListenerToken _listener = 0;
};
