#pragma once
// The mission board: pages of eight mission cards in a recycled list that snaps page by page,
// with page arrows; a card opens the shared start panel. Pages are filled from the progress of
// the moment each time they come into view.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/MissionsData.h"
#include "progress/SagaProgress.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class ListView;
class Object;
} // namespace engine

namespace menus {

class DailyMissionCard;
class StartMissionPanel;

// One page: its cards, taken from its children in order the first time the page is used.
class DailyMissionItem : public engine::Component {
public:
    void Init();
    std::vector<engine::Handle<DailyMissionCard>> elemItemList;
    bool initialised = false;
};

// Kept on a filled card: the mission's status as the page was built.
class DailyMissionCardClickHandler : public engine::Component {
public:
    engine::Handle<DailyMissionCard> card;
    progress::SagaLevelStatus status;
};

class DailyMissionView : public engine::Component {
public:
    static constexpr const char* ITEM_TEMPLATE = "Prefab/MissionBoard/ItemPrefab";
    static constexpr int CARDS_PER_PAGE = 8;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void LateUpdate() override;
    // "SwitchPage" with "next" or "prev" from the arrows.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    engine::Object* OnGetItemByIndex(engine::ListView& list, int page);
    void SwitchPage(const std::string& direction);
    // Where a drag lands, one page at a time: a slow drag (under FLICK_SPEED units a second)
    // on the nearest page; a fast one on the next page its way, unless the page nearest has
    // already passed the middle that way, which is then the one.
    void OnEndDrag(engine::ListView& list, float speed);
    static constexpr float FLICK_SPEED = 50.0f;
    void SelectLevel(const progress::MissionLevelDataCache& mission, progress::SagaLevelStatus status);
    // The page the list rests on or glides to.
    int CurrentPage() const;

    engine::Handle<engine::ListView> missionList;
    engine::Handle<StartMissionPanel> startMissionPanel;
    int pageCount = 2;
    int maxShowLevel = 12;
    int currentPage = 0;
    engine::Handle<engine::Button> nextButton, prevButton;

private:
    void UpdateArrows(int page);
    int arrowsForPage = -1;
};

} // namespace menus
