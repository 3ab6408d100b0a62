#pragma once
// The mission cards: `DailyMissionCard` on the board's pages shows the mission's number and a
// crown for each difficulty up to the highest won; `MissionCard` in the saga list shows the
// crown of the highest difficulty won on its finished face, or its unfinished face.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/MissionsData.h"
#include "progress/SagaProgress.h"

namespace engine {
class Object;
class Text;
} // namespace engine

namespace menus {

class DailyMissionCard : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    virtual void Init(const progress::MissionLevelDataCache& mission, progress::SagaLevelStatus status);
    // Shows the card's panel after the delay (a call by name, "ShowPanel").
    void Show(float delaySeconds);

    progress::MissionLevelDataCache sagaLevelData;
    engine::Handle<engine::Text> levelTitle;
    // The mission's name and objective in the player's language, where the card has them.
    engine::Handle<engine::Text> missionTitle, missionObjective;
    engine::Handle<engine::Object> normalCrown, hardCrown, insaneCrown, panel;

protected:
    void FillTexts(const progress::MissionLevelDataCache& mission);
};

class MissionCard : public DailyMissionCard {
public:
    void Configure(const engine::Fields& fields) override;
    void Init(const progress::MissionLevelDataCache& mission, progress::SagaLevelStatus status) override;
    // Shows the highlight afresh, so its appearance starts over (the keyboard's choice).
    void ShowFutureWeekPanel();

    engine::Handle<engine::Object> finishPanel, unFinishPanel, currentDaySelected;
};

} // namespace menus
