/*
 * Binds a card's handles in Configure, then turns one mission and its status into texts and shown
 * or hidden crowns in Init. Both card types share the base's handles and FillTexts, while each has
 * its own crown rule. Configure has to come before Init, which works on the handles it bound.
 */
#include "menus/MissionCard.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "menus/MenuCommon.h"

namespace menus {

using progress::Difficulty;

void DailyMissionCard::Configure(const engine::Fields& fields) {
    levelTitle = fields.ComponentRef<engine::Text>("levelTitle");
    missionTitle = fields.ComponentRef<engine::Text>("missionTitle");
    missionObjective = fields.ComponentRef<engine::Text>("missionObjective");
    normalCrown = fields.ObjectRef("normalCrown");
    hardCrown = fields.ObjectRef("hardCrown");
    insaneCrown = fields.ObjectRef("insaneCrown");
    panel = fields.ObjectRef("panel");
}

// The card keeps the whole mission, not just the texts, because SagaMenu reads sagaLevelData back
// when the card is clicked. The level name goes in as it is; title and objective pass through
// Localized.
void DailyMissionCard::FillTexts(const progress::MissionLevelDataCache& mission) {
    sagaLevelData = mission;
    if (levelTitle) levelTitle->SetText(mission.levelName);
    if (missionTitle) missionTitle->SetText(Localized(engine(), mission.title));
    if (missionObjective) missionObjective->SetText(Localized(engine(), mission.objective));
}

void DailyMissionCard::Init(const progress::MissionLevelDataCache& mission, progress::SagaLevelStatus status) {
    FillTexts(mission);
    // The comparisons rely on the enum rising from NORMAL through HARD to INSANE. A completed HARD
    // mission gives true, true, false; one not completed shows no crown whatever its
    // highestDifficulty says.
    const int d = static_cast<int>(status.highestDifficulty);
    // The crowns add up: a hard win shows the normal and the hard crown.
    SetShown(normalCrown, status.completed && d >= static_cast<int>(Difficulty::NORMAL));
    SetShown(hardCrown, status.completed && d >= static_cast<int>(Difficulty::HARD));
    SetShown(insaneCrown, status.completed && status.highestDifficulty == Difficulty::INSANE);
}

void DailyMissionCard::Show(float delaySeconds) {
    Invoke("ShowPanel", delaySeconds, [this] { SetShown(panel, true); });
}

void MissionCard::Configure(const engine::Fields& fields) {
    DailyMissionCard::Configure(fields);
    finishPanel = fields.ObjectRef("finishPanel");
    unFinishPanel = fields.ObjectRef("unFinishPanel");
    currentDaySelected = fields.ObjectRef("currentDaySelected");
}

void MissionCard::Init(const progress::MissionLevelDataCache& mission, progress::SagaLevelStatus status) {
    SetShown(currentDaySelected, false);
    // The base Init is not called, since its adding crowns would contradict the single crown
    // chosen below.
    FillTexts(mission);
    SetShown(finishPanel, status.completed);
    SetShown(unFinishPanel, !status.completed);
    // Only the crown of the highest difficulty won.
    SetShown(normalCrown, status.completed && status.highestDifficulty == Difficulty::NORMAL);
    SetShown(hardCrown, status.completed && status.highestDifficulty == Difficulty::HARD);
    SetShown(insaneCrown, status.completed && status.highestDifficulty == Difficulty::INSANE);
}

void MissionCard::ShowFutureWeekPanel() {
    SetShown(currentDaySelected, false);
    SetShown(currentDaySelected, true);
}

} // namespace menus
