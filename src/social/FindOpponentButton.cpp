/*
 * Hides itself below the ranking level; otherwise Start hooks the button, a press starts the
 * scene's opponent search, and OnDestroy unhooks it.
 */
#include "social/FindOpponentButton.h"

#include "data/Constants.h"
#include "data/LevelDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "social/SearchOpponentsController.h"

void FindOpponentButton::Start() {
    if (LevelDatabase::GetCurrentLevel() < Constants::RANKING_TAB_LEVEL_UNLOCK) {
        gameObject()->SetActive(false);
        return;
    }
    if (platform::Button* b = button.get()) _listener = b->onClick.AddListener([this] { OnClick(); });
}

void FindOpponentButton::OnDestroy() {
    // A zero token means Start added no listener, as when the level was too low.
    if (platform::Button* b = button.get(); b && _listener) b->onClick.RemoveListener(_listener);
}

void FindOpponentButton::OnClick() {
    if (auto* search = platform::FindObjectOfType<SearchOpponentsController>(true)) search->StartSearch();
}
