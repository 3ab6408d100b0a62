/*
 * Hands the missions out to the cards of the list and steers between three views: list, board and
 * start panel. Start pairs cards with missions and wires their buttons, so that a click and the
 * Enter key both end in SelectLevel, which opens the panel. Update passes the keys to the
 * frontmost view, and ReceiveMessage offers the same switches by name. The cards vector and the
 * focused index are what the keyboard steps through, and they depend on Start having filled them.
 */
#include "menus/SagaMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "menus/DailyMissionView.h"
#include "menus/MenuCommon.h"
#include "menus/MissionCard.h"
#include "menus/StartMissionPanel.h"

namespace menus {

using progress::SagaProgress;

void SagaMenu::Configure(const engine::Fields& fields) {
    missionList = fields.ObjectRef("missionList");
    autoScrollToMissionButton = fields.ObjectRef("autoScrollToMissionButton");
    autoScrollToMissionButtonUp = fields.ObjectRef("autoScrollToMissionButtonUp");
    startMissionPanel = fields.ComponentRef<StartMissionPanel>("startMissionPanel");
    listScroll = fields.ComponentRef<engine::ScrollRect>("listScroll");
    listView = fields.ObjectRef("listView");
    board = fields.ObjectRef("board");
    listTab = fields.ObjectRef("listTab");
    boardTab = fields.ObjectRef("boardTab");
}

void SagaMenu::Start() {
    if (startMissionPanel) startMissionPanel->object().SetActive(false);
    // The panel and the board are closed before the list is checked, so the menu opens in the same
    // state even when it has no list.
    ShowBoard(false);
    cards.clear();
    if (!missionList) return;
    SagaProgress& saga = SagaProgress::GetSagaProgress();
    const std::vector<progress::MissionLevelDataCache>& levels = saga.missions.Levels();
    size_t i = 0;
    // Inactive cards are passed over and use up no mission. The remaining ones get the missions in
    // the order the search returns them.
    for (MissionCard* card : missionList->GetComponentsInChildren<MissionCard>(false)) {
        // A card past the last mission has nothing to show.
        if (i >= levels.size()) {
            card->object().SetActive(false);
            continue;
        }
        const progress::MissionLevelDataCache& mission = levels[i++];
        const progress::SagaLevelStatus status = saga.GetHighestSagaDifficulty(progress::MissionLevelNumber(mission.levelName));
        card->Init(mission, status);
        auto* handler = card->object().GetComponent<MissionCardClickHandler>();
        if (!handler) handler = card->object().AddComponent<MissionCardClickHandler>();
        handler->card = engine::Handle<MissionCard>(card);
        handler->status = status;
        cards.emplace_back(card);
        if (auto* button = card->object().GetComponent<engine::Button>()) {
            // Both kinds of existing calls are dropped, so one press leads to just one
            // SelectLevel.
            button->onClick.RemoveAllListeners();
            button->onClick.SetPersistentCalls({});
            engine::Handle<MissionCardClickHandler> h(handler);
            // The listener holds a handle and checks it and its card on each press. The mission is
            // read from the card at that moment, not stored in the listener.
            button->onClick.AddListener([this, h] {
                if (h && h->card) SelectLevel(h->card->sagaLevelData, h->status, h->card.get());
            });
        }
    }
}

void SagaMenu::SelectLevel(const progress::MissionLevelDataCache& mission, progress::SagaLevelStatus status, MissionCard* card) {
    (void)card;
    if (startMissionPanel) startMissionPanel->Open(mission, status);
}

void SagaMenu::BackButton() {
    LoadScene(engine(), "StartScene", false);
    ShowMenuInterstitial(engine());
}

// A menu without a board counts as showing the list, so Update goes on to the list's keys.
bool SagaMenu::IsBoardShown() const { return board && board->activeSelf(); }

void SagaMenu::ShowBoard(bool shown) {
    SetShown(board, shown);
    SetShown(listView, !shown);
    // The tab of the view on screen is the one that cannot be pressed.
    for (auto [tab, on] : {std::pair{&listTab, shown}, std::pair{&boardTab, !shown}})
        if (*tab)
            if (auto* s = (*tab)->GetComponent<engine::Selectable>()) s->SetInteractable(on);
}

void SagaMenu::Focus(int index) {
    if (cards.empty()) return;
    // Stepping past either end stays on the end card: with 7 cards, index 7 becomes 6.
    index = std::clamp(index, 0, static_cast<int>(cards.size()) - 1);
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] && static_cast<int>(i) != index) SetShown(cards[i]->currentDaySelected, false);
    if (cards[static_cast<size_t>(index)]) cards[static_cast<size_t>(index)]->ShowFutureWeekPanel();
    // The scroll position below runs from 0 to 1, so card 3 of 7 cards, counted from 0, gives 3 /
    // 6 = 0.5. A single card is left out, as it would divide by zero.
    focused = index;
    // The chosen card comes into view.
    if (listScroll && cards.size() > 1)
        listScroll->SetHorizontalNormalizedPosition(static_cast<float>(index) / static_cast<float>(cards.size() - 1));
}

void SagaMenu::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    const bool escape = input->GetKeyDown(engine::Key::ESCAPE) && !EscapeTaken(engine());
    // The key is claimed before any view acts on it, so that others who ask EscapeTaken can leave
    // this press alone.
    if (escape) TakeEscape(engine());
    // The order panel, board, list decides who gets the keys, and each branch returns. With the
    // panel open over the board, one Escape closes the panel and the next one the board.
    if (startMissionPanel && startMissionPanel->IsOpen()) {
        if (escape) startMissionPanel->CloseView();
        else if (input->GetKeyDown(engine::Key::DIGIT_1)) startMissionPanel->StartNormal();
        else if (input->GetKeyDown(engine::Key::DIGIT_2)) startMissionPanel->StartHard();
        else if (input->GetKeyDown(engine::Key::DIGIT_3)) startMissionPanel->StartInsane();
        return;
    }
    if (IsBoardShown()) {
        DailyMissionView* view = board->GetComponentInChildren<DailyMissionView>(true);
        if (escape || input->GetKeyDown(engine::Key::TAB)) ShowBoard(false);
        else if (view && input->GetKeyDown(engine::Key::RIGHT_ARROW)) view->SwitchPage("next");
        else if (view && input->GetKeyDown(engine::Key::LEFT_ARROW)) view->SwitchPage("prev");
        return;
    }
    if (escape) {
        BackButton();
        return;
    }
    if (input->GetKeyDown(engine::Key::TAB)) {
        ShowBoard(true);
        return;
    }
    const bool next = input->GetKeyDown(engine::Key::RIGHT_ARROW) || input->GetKeyDown(engine::Key::DOWN_ARROW);
    const bool prev = input->GetKeyDown(engine::Key::LEFT_ARROW) || input->GetKeyDown(engine::Key::UP_ARROW);
    // With nothing chosen yet, the first arrow picks card 0 in either direction. After that it
    // moves by one, for example from 2 to 3 or to 1.
    if (next || prev) Focus(focused < 0 ? 0 : focused + (next ? 1 : -1));
    else if (input->GetKeyDown(engine::Key::ENTER) && focused >= 0 && static_cast<size_t>(focused) < cards.size()) {
        // Pressing the button takes the same path as a mouse click.
        if (auto* button = cards[static_cast<size_t>(focused)]->object().GetComponent<engine::Button>()) button->Press();
    }
}

// Other names are ignored without a message.
void SagaMenu::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "BackButton") BackButton();
    else if (method == "ShowBoard") ShowBoard(true);
    else if (method == "ShowList") ShowBoard(false);
}

} // namespace menus
