/*
 * Starts a skirmish or quits the game, from the Enter and Escape keys polled each frame or from
 * button messages that name the action.
 */
#include "menus/StartScreen.h"

#include "battle/GameController.h"
#include "engine/input/InputSystem.h"
#include "menus/LoadingScreen.h"

namespace menus {

void StartScreen::PlaySkirmish() {
    // GameLevel is static, so the chosen level outlives this screen; it is set before the load of
    // GameScene is requested.
    battle::GameController::GameLevel = skirmishLevel;
    LoadingScreen::LoadLevel(engine(), "GameScene", true, LoadingScreen::DEFAULT_MINIMUM_SECONDS);
}

void StartScreen::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    if (input->GetKeyDown(engine::Key::ENTER)) PlaySkirmish();
    // Escape is the back button; on the first screen it leaves the game.
    if (input->GetKeyDown(engine::Key::ESCAPE)) engine().Quit(0);
}

void StartScreen::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "PlaySkirmish") {
        PlaySkirmish();
    } else if (method == "Quit") {
        engine().Quit(0);
    }
}

} // namespace menus
