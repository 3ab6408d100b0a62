#pragma once
// The pause menu and the level's start scroll, laid over the battle. Both stop the game
// clock while shown.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Object;
class RectTransform;
class Text;
class Toggle;
} // namespace engine

namespace control {

class PauseMenu : public engine::Component {
public:
    // Seconds over which the mixer moves to the new snapshot.
    static constexpr float SNAPSHOT_SECONDS = 0.5f;

    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void MusicToggle();
    void SoundToggle();
    void Resume();
    void Restart();
    void AskQuit();
    void ConfirmQuit();
    void CancelQuit();

    // The height one row of buttons takes in the panel (a button and the gap under it).
    static constexpr float BUTTON_ROW = 72.0f;

    engine::Handle<engine::Toggle> toggleMusic, toggleSound;
    engine::Handle<engine::Object> campaignMenu, tournamentMenu, endlessVorlMenu, areyouSure;
    // The menu's box: a battle without Restart (a tournament round, a survival night) has one
    // button row fewer, and the box is that much shorter so no empty band is left under Quit.
    engine::Handle<engine::RectTransform> panel;

private:
    void ApplySnapshot();
    void FitPanel();
    bool shown = false;
    float fullPanelHeight = 0.0f;
};

class StartOfGameScroll : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    // Holds the battle still while the scroll is up: the scene loader lets time run again when
    // its load is over, a frame after the scroll paused it, and the night went on behind the
    // scroll (miners mining, the dead arriving, the gold on the bar running past the scroll's).
    void LateUpdate() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void Load();
    void Close();

    engine::Handle<engine::Text> title, endlessVorlTitle, description, objective;
    engine::Handle<engine::Object> endlessVorlSurvivorsDisplay;
    engine::Handle<engine::Text> endlessVorlGold;
};

// Shows the translation of a term key in a text (a localised text follows later language
// changes); the key itself when the language has no text for it.
void ShowTerm(engine::Text& text, const std::string& key);

} // namespace control
