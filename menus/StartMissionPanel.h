#pragma once
// The panel a mission card opens: the mission's number, objective and description, a mark for
// each difficulty won, and one start button per difficulty (the keys 1, 2 and 3). A start is taken
// once: the buttons stay disabled until the panel opens again, so a second press while the
// scene loads cannot start the mission twice.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/MissionsData.h"
#include "progress/SagaProgress.h"

namespace engine {
class Object;
class Text;
class Selectable;
} // namespace engine

namespace menus {

class StartMissionPanel : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    // "StartNormal", "StartHard", "StartInsane" and "CloseView" from the buttons.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    // Fills the panel for the mission and its status and shows it.
    void Open(const progress::MissionLevelDataCache& mission, progress::SagaLevelStatus status);
    bool IsOpen() const;
    void StartNormal() { StartAt(progress::Difficulty::NORMAL); }
    void StartHard() { StartAt(progress::Difficulty::HARD); }
    void StartInsane() { StartAt(progress::Difficulty::INSANE); }
    void CloseView();

    engine::Handle<engine::Text> title, description, objective;
    // The upgrade points the mission grants, where the panel shows them.
    engine::Handle<engine::Text> points;
    engine::Handle<engine::Object> normalCompleted, hardCompleted, insaneCompleted;
    engine::Handle<engine::Object> normalButton, hardButton, insaneButton;
    progress::MissionLevelDataCache level;
    bool started = false;

private:
    void StartAt(progress::Difficulty difficulty);
    void SetButtonsInteractable(bool interactable);
};

// "Mission" directly followed by the number without leading zeros (0 shows no number).
std::string MissionHeading(const std::string& missionTerm, int index);

} // namespace menus
