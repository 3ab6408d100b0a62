/*
 * Switches between the save-slot screen and the difficulty screen, and turns a chosen difficulty
 * into a saved campaign and a scene load. Button presses arrive as method names in ReceiveMessage,
 * while empty slots call in through the listeners added in Start. The slot itself is static state
 * in CampaignData, so it has to be chosen before StartNewCampaignWithDifficulty runs, which looks
 * up that slot's record.
 */
#include "menus/CampaignMenu.h"

#include "battle/CampaignLevels.h"
#include "battle/GameController.h"
#include "bridge/AdManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "menus/MenuCommon.h"
#include "menus/SaveSlot.h"
#include "progress/CampaignData.h"

#include <charconv>

namespace menus {

using progress::CampaignData;

CampaignMenu* CampaignMenu::instance = nullptr;

CampaignMenu::~CampaignMenu() {
    // Clears the pointer only if it is still this menu's, so the late destruction of an old menu
    // leaves a newer one registered.
    if (instance == this) instance = nullptr;
}

void CampaignMenu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CampaignMenu::Configure(const engine::Fields& fields) {
    pickSaveSlotsScreen = fields.ObjectRef("pickSaveSlotsScreen");
    startNewGameScreen = fields.ObjectRef("startNewGameScreen");
}

void CampaignMenu::Start() {
    instance = this;
    // An empty slot asks this menu for the difficulty screen.
    if (pickSaveSlotsScreen)
        for (SaveSlot* slot : pickSaveSlotsScreen->GetComponentsInChildren<SaveSlot>(true))
            slot->onNewCampaign.AddListener([this] { StartNewCampaignButton(); });
    SetShown(startNewGameScreen, false);
    SetShown(pickSaveSlotsScreen, true);
    // With no save at all there is nothing to pick: the screens set just above are swapped for the
    // difficulty choice, and slot 0 becomes the one the new campaign uses.
    if (!CampaignData::DoesACampaignSaveExist()) {
        StartNewCampaignButton();
        CampaignData::SetSaveSlot(0);
    }
}

void CampaignMenu::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    if (input && input->GetKeyDown(engine::Key::ESCAPE)) BackToMainMenuButton();
}

void CampaignMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "BackToMainMenuButton") BackToMainMenuButton();
    else if (method == "StartNewCampaignButton") StartNewCampaignButton();
    else if (method == "BackButton") BackButton();
    else if (method == "StartNewCampaignWithDifficulty") {
        int difficulty = -1;
        auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), difficulty);
        // The end check rejects trailing text: "1x" parses as 1 but stops before the x. An empty
        // argument fails with an error code. "-1" passes here and is turned away by the range
        // check in StartNewCampaignWithDifficulty.
        if (error != std::errc() || end != argument.data() + argument.size()) {
            engine::LogWarning("menus", "StartNewCampaignWithDifficulty: '" + argument + "' is not a difficulty");
            return;
        }
        StartNewCampaignWithDifficulty(difficulty);
    }
}

void CampaignMenu::BackToMainMenuButton() {
    LoadScene(engine(), "StartScene", false);
    ShowMenuInterstitial(engine());
}

void CampaignMenu::StartNewCampaignButton() {
    SetShown(startNewGameScreen, true);
    SetShown(pickSaveSlotsScreen, false);
}

void CampaignMenu::BackButton() {
    SetShown(startNewGameScreen, false);
    SetShown(pickSaveSlotsScreen, true);
}

void CampaignMenu::StartNewCampaignWithDifficulty(int difficulty) {
    // Only the three difficulties start a campaign; anything else would be stored as is.
    if (difficulty < 0 || difficulty > 2) {
        engine::LogWarning("menus", "no difficulty " + std::to_string(difficulty));
        return;
    }
    CampaignData::SetDifficulty(static_cast<progress::Difficulty>(difficulty));
    // A new record starts its own play clock: the total kept in memory is another slot's.
    if (CampaignData::GetSaveSlotProgress(CampaignData::saveSlotIndex) < 0) CampaignData::totalTime = 0.0f;
    CampaignData::Load();
    CampaignData::isTrackingTotalPlayTime = true;
    CampaignData::Save();

    // The first level this build holds at or after the campaign's level; without one the
    // campaign still begins, on its map.
    const int level = battle::PlayableCampaignLevel(engine());
    if (level > 0) {
        // The level name and the map selection are static, so they are set before the load for the
        // next scene to find.
        battle::GameController::GameLevel = battle::CampaignLevelName(level);
        CampaignData::campaignMapLevelSelected = level;
        LoadScene(engine(), "GameScene", true);
    } else {
        LoadScene(engine(), "CampaignLevelScene", true);
    }

    bridge::AdManager& ads = bridge::AdManager::instance(engine());
    // Returning here skips only the click report; the scene load has already been requested above.
    if (!ads.adManager) return;
    static constexpr bridge::AnalyticsEvent CLICKS[] = {bridge::AnalyticsEvent::CLICK_CLASSIC_NORMAL,
                                                        bridge::AnalyticsEvent::CLICK_CLASSIC_HARD,
                                                        bridge::AnalyticsEvent::CLICK_CLASSIC_INSANE};
    // The table is in difficulty order, so 1 reports CLICK_CLASSIC_HARD. The range check at the
    // top keeps the index within its three entries.
    ads.adManager->EventReport(CLICKS[difficulty]);
}

} // namespace menus
