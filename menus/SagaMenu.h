#pragma once
// "SagaScene": the missions as a scrolling row of cards, each showing the crown of its highest
// difficulty won, and the start panel a card opens; the mission board (pages of eight) is a
// second view of the same missions that shares the panel.
//
// Keys: Left/Right (and Up/Down) choose a card, Enter opens it; in the panel 1, 2 and 3 start a
// difficulty; Tab swaps the row for the board, where Left/Right turn the page; Escape closes
// the panel, then the board, then goes back to the main menu.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/MissionsData.h"
#include "progress/SagaProgress.h"

#include <vector>

namespace engine {
class Object;
class ScrollRect;
} // namespace engine

namespace menus {

class MissionCard;
class StartMissionPanel;
class DailyMissionView;

// Kept on each card: its mission's status as read when the menu started.
class MissionCardClickHandler : public engine::Component {
public:
    engine::Handle<MissionCard> card;
    progress::SagaLevelStatus status;
};

class SagaMenu : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    // "BackButton", "ShowBoard", "ShowList" from the buttons.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void SelectLevel(const progress::MissionLevelDataCache& mission, progress::SagaLevelStatus status, MissionCard* card);
    void BackButton();
    void ShowBoard(bool shown);
    bool IsBoardShown() const;
    // The card the keys have chosen (-1: none yet).
    void Focus(int index);
    int focused = -1;

    engine::Handle<engine::Object> missionList;
    engine::Handle<engine::Object> autoScrollToMissionButton, autoScrollToMissionButtonUp;
    engine::Handle<StartMissionPanel> startMissionPanel;
    // The row's scroll view, the board and the tab buttons, where the scene has them.
    engine::Handle<engine::ScrollRect> listScroll;
    engine::Handle<engine::Object> listView, board, listTab, boardTab;
    std::vector<engine::Handle<MissionCard>> cards; // the shown cards, in mission order
};

} // namespace menus
