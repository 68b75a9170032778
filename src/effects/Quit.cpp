/*
 * Polls the key each frame and requests the quit on its press.
 */
#include "effects/Quit.h"

#include "platform/input/Input.h"
#include "platform/services/Application.h"

void Quit::Update() {
    if (platform::Input::GetKeyDown("escape")) platform::Application::Quit();
}
