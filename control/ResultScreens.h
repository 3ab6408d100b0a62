#pragma once
// The screens laid over a decided battle, children of the HUD: the win screen's text holder,
// the defeat screen, the unit-unlocked screen, and the end-of-game menu of the scene after a
// finished campaign. They stay with the clock at 0 until one of their buttons leaves; their
// buttons call back into the battle controller, which chooses the next scene.
#include "battle/BattleHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Object;
class Text;
} // namespace engine

namespace control {

using battle::UnlockedUnitKind;

class WinMenu : public engine::Component {
public:
    engine::Handle<engine::Text> gemsText, winMessageText, timeText, gemsEndlessText;
    engine::Handle<engine::Object> tournamentModeProfiles, endlessBackground, standardBackground;

    void Configure(const engine::Fields& fields) override;
    // Takes the star popup down with the screen.
    void OnDisable() override;
    // Enter or Escape continues.
    void Update() override;
    // "Continue" and "Restart" from the buttons.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void Fill(const battle::WinScreenContent& content);

private:
    // The portrait's width and the gap beside it (template pixels).
    static constexpr float PORTRAIT_ROOM = 130.0f;
    struct Area {
        engine::Vec2 size, position;
    };
    Area messageArea{};
    bool messageAreaKept = false;
};

class DefeatMenu : public engine::Component {
public:
    engine::Handle<engine::Text> description;

    void Configure(const engine::Fields& fields) override;
    // The tournament opponent's line, else the level's tip.
    void OnEnable() override;
    // Enter restarts, Escape quits.
    void Update() override;
    // "Restart" and "Quit" from the buttons.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
};

class UnitUnlocked : public engine::Component {
public:
    static constexpr int KIND_COUNT = 6;
    // The kinds still to show; it outlives the scene and empties as the screen shows them.
    inline static std::vector<UnlockedUnitKind> pending;

    // One group of objects per kind, in the kinds' order (archer, castle archer, sword,
    // spear, mage, giant).
    std::array<std::vector<engine::Handle<engine::Object>>, KIND_COUNT> kindObjects;

    static void AddUnitToUnlock(UnlockedUnitKind kind);

    void Configure(const engine::Fields& fields) override;
    // Shows the first pending kind (or hides the screen when none is left).
    void OnEnable() override;
    // Enter or Escape is the close button.
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    // The next kind, or leaves the battle after the last.
    void Close();
    // The kind on show, for tests and pictures.
    int shownKind = -1;
};

// The menu of "EndOfGameScene": the finished campaign's difficulty and time.
class EndOfGameMenu : public engine::Component {
public:
    engine::Handle<engine::Text> timeToFinish, difficlty;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void BackToMainMenu();
    void BackToMap();
    static std::string FormatTime(float seconds);
};

} // namespace control
