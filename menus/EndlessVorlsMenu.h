#pragma once
// The survival mode's two screens. "EndlessVorlsScene" (EndlessVorlsMenu) shows the run in
// progress and the player's records and continues the run or starts a new one at a chosen
// difficulty; "EndOfVorlsScene" (EndOfVorlsMenu) says how many nights the lost run lasted,
// over a fanfare and then music.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class AudioSource;
class Object;
class Text;
} // namespace engine

namespace menus {

class EndlessVorlsMenu : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    // "MainMenuButton", "ContinueButton", "NewGameButton", "StartNewGame", "CloseAreYouSure"
    // and "StartNewEndlessVorlsWithDifficulty" (argument 0, 1 or 2) from the buttons.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    // Closes an open dialog (difficulty, are-you-sure) first; otherwise back to the main menu.
    void MainMenuButton();
    void ContinueButton();
    void NewGameButton();
    void StartNewGame();
    void StartNewEndlessVorlsWithDifficulty(int difficulty);

    engine::Handle<engine::Object> continueButton, areYouSure, difficultySelectMenu;
    engine::Handle<engine::Text> currentDayText, difficutyText, totalZombiesKilled, bestDaysSurvived;
};

class EndOfVorlsMenu : public engine::Component {
public:
    static constexpr float TRUMPET_DELAY_SECONDS = 1.0f;
    static constexpr float MUSIC_DELAY_SECONDS = 3.0f;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void StartTrumpet();
    void StartMusic();
    void MainMenuButton();

    engine::Handle<engine::Text> endOfVorlText, endOfVorlShadow;
    engine::Handle<engine::AudioSource> trumpet, music;
};

} // namespace menus
