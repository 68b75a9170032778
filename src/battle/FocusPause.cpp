/*
 * Joins the application's focus and pause events into one away signal that pauses and later
 * resumes the match. The handle to the paused manager both marks the pause as made here and names
 * what to resume.
 */
#include "battle/FocusPause.h"

#include "battle/GameManager.h"
#include "match/DataState.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/services/Application.h"

namespace {

// The game manager this pause was made on: a new scene's manager is not resumed by mistake.
platform::Handle<GameManager>& PausedGame() {
    static platform::Handle<GameManager> game;
    return game;
}

}  // namespace

void FocusPause::Install() {
    platform::Application::AddFocusListener([](bool hasFocus) { OnAway(!hasFocus); });
    platform::Application::AddPauseListener([](bool paused) { OnAway(paused); });
}

void FocusPause::OnAway(bool away) {
    platform::Handle<GameManager>& paused = PausedGame();
    if (away) {
        // Minimising can raise both events; the second finds the handle set and does nothing.
        if (paused.get() || DataState::gameState != GameState::IN_GAME) return;
        GameManager* game = platform::FindObjectOfType<GameManager>();
        if (!game || game->GetMatch().IsPaused()) return;
        game->PauseGame();
        paused = game;
        return;
    }
    GameManager* game = paused.get();
    // Cleared even if nothing is resumed, so the next absence can pause again.
    paused = nullptr;
    if (game && game->GetMatch().IsPaused()) game->ResumeGame();
}

bool FocusPause::PausedByFocus() { return PausedGame().get() != nullptr; }
