/*
 * Shows one mission in a panel and turns a press on a difficulty button into a mission start. Open
 * copies the mission into level, clears started and enables the buttons; StartAt then reads that
 * copy, so Open has to run before a start. Button presses arrive as method names in
 * ReceiveMessage. The started flag and the disabled buttons together guard the time between an
 * accepted start and the next Open.
 */
#include "menus/StartMissionPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menus/MenuCommon.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"

namespace menus {

using progress::Difficulty;

// The sign is dropped: "Mission" with -3 gives "Mission3".
std::string MissionHeading(const std::string& missionTerm, int index) {
    return index == 0 ? missionTerm : missionTerm + std::to_string(index < 0 ? -index : index);
}

void StartMissionPanel::Configure(const engine::Fields& fields) {
    title = fields.ComponentRef<engine::Text>("title");
    description = fields.ComponentRef<engine::Text>("description");
    objective = fields.ComponentRef<engine::Text>("objective");
    points = fields.ComponentRef<engine::Text>("points");
    normalCompleted = fields.ObjectRef("normalCompleted");
    hardCompleted = fields.ObjectRef("hardCompleted");
    insaneCompleted = fields.ObjectRef("insaneCompleted");
    normalButton = fields.ObjectRef("normalButton");
    hardButton = fields.ObjectRef("hardButton");
    insaneButton = fields.ObjectRef("insaneButton");
}

bool StartMissionPanel::IsOpen() const { return object().activeInHierarchy(); }

void StartMissionPanel::Open(const progress::MissionLevelDataCache& mission, progress::SagaLevelStatus status) {
    level = mission;
    engine::Engine& e = engine();
    if (title) title->SetText(MissionHeading(Localized(e, "Mission"), mission.index));
    if (objective) objective->SetText(Localized(e, mission.objective));
    if (description) description->SetText(Localized(e, mission.description));
    if (points)
        points->SetText(mission.upgradePoints > 0 ? Localized(e, "saga_points") + ": " + std::to_string(mission.upgradePoints)
                                                  : Localized(e, "saga_no_points"));
    // The marks add up, which relies on Difficulty rising from NORMAL through HARD to INSANE: a
    // completed mission with HARD as its highest shows the normal and hard marks but not the
    // insane one. Without completed no mark shows, whatever highestDifficulty holds.
    const int d = static_cast<int>(status.highestDifficulty);
    SetShown(normalCompleted, status.completed && d >= static_cast<int>(Difficulty::NORMAL));
    SetShown(hardCompleted, status.completed && d >= static_cast<int>(Difficulty::HARD));
    SetShown(insaneCompleted, status.completed && status.highestDifficulty == Difficulty::INSANE);
    started = false;
    SetButtonsInteractable(true);
    object().SetActive(true);
}

// An empty handle or a button object without a Selectable is skipped.
void StartMissionPanel::SetButtonsInteractable(bool interactable) {
    for (auto* b : {&normalButton, &hardButton, &insaneButton})
        if (*b)
            if (auto* s = (*b)->GetComponent<engine::Selectable>()) s->SetInteractable(interactable);
}

void StartMissionPanel::StartAt(Difficulty difficulty) {
    if (started || !IsOpen()) return;
    // Both guards go up before StartMission runs, so a second call made meanwhile returns at the
    // test above.
    started = true;
    SetButtonsInteractable(false);
    if (!progress::SagaProgress::GetSagaProgress().StartMission(&level, difficulty)) {
        // Refused (logged): the panel stays usable for another mission.
        started = false;
        SetButtonsInteractable(true);
        progress::Events().PlayUiSound("Error");
        return;
    }
    ShowMenuInterstitial(engine());
}

void StartMissionPanel::CloseView() {
    object().SetActive(false);
    ShowMenuInterstitial(engine());
}

// Names other than these four do nothing.
void StartMissionPanel::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "StartNormal") StartNormal();
    else if (method == "StartHard") StartHard();
    else if (method == "StartInsane") StartInsane();
    else if (method == "CloseView") CloseView();
}

} // namespace menus
