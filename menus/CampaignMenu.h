#pragma once
// The controller of "CampaignScene": the three save slots and, for a new campaign, the
// difficulty choice. A slot with a record opens the campaign map; an empty one asks for the
// difficulty, and a difficulty starts the campaign's first playable battle at once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/Difficulty.h"

#include <string>

namespace menus {

class CampaignMenu : public engine::Component {
public:
    static CampaignMenu* instance;

    engine::Handle<engine::Object> pickSaveSlotsScreen, startNewGameScreen;

    ~CampaignMenu() override;
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // "BackToMainMenuButton", "StartNewCampaignButton", "BackButton" and
    // "StartNewCampaignWithDifficulty" (argument 0, 1 or 2) from the buttons.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void BackToMainMenuButton();
    void StartNewCampaignButton();
    void BackButton();
    void StartNewCampaignWithDifficulty(int difficulty);
};

} // namespace menus
