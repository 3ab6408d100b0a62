/*
 * Fills a paged list with mission cards on demand and keeps the arrows in step with it. Start
 * gives the list two callbacks: one builds a page when the list asks for it, the other picks the
 * page on which a drag comes to rest. A click on a card goes through its
 * DailyMissionCardClickHandler to SelectLevel and on to the start panel.
 */
#include "menus/DailyMissionView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Selectable.h"
#include "menus/MenuCommon.h"
#include "menus/MissionCard.h"
#include "menus/StartMissionPanel.h"

#include <cmath>

namespace menus {

using progress::SagaProgress;

void DailyMissionItem::Init() {
    initialised = true;
    // Emptied first, so a second call does not list the cards twice. Children without a card
    // component are passed over, so the list's size counts cards, not children.
    elemItemList.clear();
    for (engine::Object* child : object().children())
        if (auto* card = child->GetComponent<DailyMissionCard>()) elemItemList.emplace_back(card);
}

void DailyMissionView::Configure(const engine::Fields& fields) {
    missionList = fields.ComponentRef<engine::ListView>("missionList");
    startMissionPanel = fields.ComponentRef<StartMissionPanel>("startMissionPanel");
    nextButton = fields.ComponentRef<engine::Button>("nextButton");
    prevButton = fields.ComponentRef<engine::Button>("prevButton");
    fields.Read("maxShowLevel", maxShowLevel);
}

void DailyMissionView::Start() {
    // 0.125 is one eighth, matching CARDS_PER_PAGE, and the two must change together. Rounding up
    // gives a partly filled page its own place: 12 levels make 1.5, so 2 pages; 16 make exactly 2;
    // 17 make 3.
    pageCount = static_cast<int>(std::ceil(static_cast<double>(maxShowLevel) * 0.125));
    if (!missionList) return;
    missionList->InitListView(pageCount, [this](engine::ListView& list, int page) { return OnGetItemByIndex(list, page); });
    missionList->onEndDrag = [this](engine::ListView& list, float speed) { OnEndDrag(list, speed); };
    UpdateArrows(0);
}

engine::Object* DailyMissionView::OnGetItemByIndex(engine::ListView& list, int page) {
    if (page < 0 || page >= pageCount) return nullptr;
    engine::Object* item = list.NewListViewItem(ITEM_TEMPLATE);
    if (!item) return nullptr;
    auto* pageItem = item->GetComponent<DailyMissionItem>();
    if (!pageItem) pageItem = item->AddComponent<DailyMissionItem>();
    // The flag lives on the item, so a recycled page keeps its card list and its children are
    // scanned only once.
    if (!pageItem->initialised) pageItem->Init();
    SagaProgress& saga = SagaProgress::GetSagaProgress();
    const std::vector<progress::MissionLevelDataCache>& levels = saga.missions.Levels();
    const int s = static_cast<int>(pageItem->elemItemList.size());
    bool hideRest = false;
    for (int i = 0; i < s; ++i) {
        DailyMissionCard* card = pageItem->elemItemList[static_cast<size_t>(i)].get();
        if (!card) continue;
        // The mission's index across all pages: with eight cards to a page, card 3 of page 1 is 1
        // * 8 + 3 = 11.
        const int k = page * s + i;
        // The index only grows within a page, so after the first card without a mission the rest
        // are hidden too. With maxShowLevel 12 and enough missions, page 1 shows cards 0 to 3
        // (missions 8 to 11) and hides the others.
        hideRest = hideRest || k >= static_cast<int>(levels.size()) || k >= maxShowLevel;
        if (hideRest) {
            card->object().SetActive(false);
            continue;
        }
        const progress::MissionLevelDataCache& mission = levels[static_cast<size_t>(k)];
        // Recorded by the mission's level number, so read by it.
        const progress::SagaLevelStatus status = saga.GetHighestSagaDifficulty(progress::MissionLevelNumber(mission.levelName));
        card->Init(mission, status);
        auto* handler = card->object().GetComponent<DailyMissionCardClickHandler>();
        if (!handler) handler = card->object().AddComponent<DailyMissionCardClickHandler>();
        handler->card = engine::Handle<DailyMissionCard>(card);
        handler->status = status;
        if (auto* button = card->object().GetComponent<engine::Button>()) {
            // A recycled card still has the listener from its last filling; without this, one
            // click would call SelectLevel once for each time the card was filled.
            button->onClick.RemoveAllListeners();
            button->onClick.SetPersistentCalls({});
            // The listener holds a handle and checks it at click time. It reads the mission and
            // status from the card and handler then, so it uses what the last filling left there.
            engine::Handle<DailyMissionCardClickHandler> h(handler);
            button->onClick.AddListener([this, h] {
                if (h && h->card) SelectLevel(h->card->sagaLevelData, h->status);
            });
        }
        // An earlier page may have hidden this card, so showing it has to be explicit.
        card->object().SetActive(true);
    }
    return item;
}

void DailyMissionView::SelectLevel(const progress::MissionLevelDataCache& mission, progress::SagaLevelStatus status) {
    if (startMissionPanel) startMissionPanel->Open(mission, status);
}

int DailyMissionView::CurrentPage() const { return missionList ? missionList->TargetIndex() : 0; }

void DailyMissionView::SwitchPage(const std::string& direction) {
    // The step starts from the list's own target, since currentPage is not updated by drags.
    const int p = CurrentPage();
    currentPage = p;
    if (direction == "next") ++currentPage;
    else if (direction == "prev") --currentPage;
    else return;
    // A step past either end is dropped: "next" on the last page puts currentPage back and moves
    // nothing.
    if (currentPage < 0 || currentPage >= pageCount) currentPage = p;
    else if (currentPage != p && missionList) missionList->SnapTo(currentPage);
}

void DailyMissionView::OnEndDrag(engine::ListView& list, float speed) {
    const int p = list.TargetIndex();
    if (std::fabs(speed) < FLICK_SPEED) {
        list.SnapTo(p);
        return;
    }
    // Page p's distance from the middle: below zero it lies toward the earlier pages.
    const float distance = static_cast<float>(p) * list.Stride() - list.position();
    // With a stride of 100 and a speed of +80, position 130 has page 1 nearest at distance -30, so
    // the list goes on to page 2. At position 170, page 2 is nearest at +30 and is itself the
    // target. The branch below mirrors this for negative speeds.
    if (speed > 0.0f) list.SnapTo(distance <= 0.0f ? p + 1 : p);
    else list.SnapTo(distance >= 0.0f ? p - 1 : p);
}

void DailyMissionView::UpdateArrows(int page) {
    arrowsForPage = page;
    // With two pages, page 0 enables only next and page 1 only prev; a single page disables both.
    if (nextButton) nextButton->SetInteractable(page < pageCount - 1);
    if (prevButton) prevButton->SetInteractable(page > 0);
}

// The arrows follow the page the list snaps to, however it got there (drag, wheel, keys).
void DailyMissionView::LateUpdate() {
    const int p = CurrentPage();
    // Comparing with the page last applied leaves the buttons alone while nothing moves. The
    // initial -1 matches no page, so the arrows are also set when Start returned early for lack of
    // a list.
    if (p != arrowsForPage) UpdateArrows(p);
}

void DailyMissionView::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "SwitchPage") SwitchPage(argument);
}

} // namespace menus
