#pragma once
// A survival night on the real HUD: the run store on in-memory preferences, the survival
// hooks wired into the battle as the game wires them, a night loaded with its start scroll
// closed.
#include "battle/GameController.h"
#include "control/Overlays.h"
#include "levels/EndlessVorls.h"
#include "levels/EndlessVorlsData.h"
#include "levels/EndlessVorlsHooks.h"
#include "levels/tests/LevelHarness.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace levels::testing {

class EndlessVorlsTest : public ::testing::Test {
protected:
    EndlessVorlsTest() {
        progress::CampaignData::ResetForTests();
        progress::Achievements::ResetForTests();
        progress::SetPlayerPrefs(&storePrefs);
        progress::SetContentStore(&h.engine->content());
        EndlessVorlsData::SwitchToEndlessVorlsMode();
        h.engine->scenes().AddSceneLoadedListener([this](const std::string&) {
            if (auto* gc = h.engine->FindObjectOfType<battle::GameController>(true)) {
                gc->services.progress = std::make_shared<EndlessVorlsProgressHooks>();
                gc->services.modes = std::make_shared<EndlessVorlsModeHooks>();
            }
        });
    }
    ~EndlessVorlsTest() override {
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
        progress::CampaignData::ResetForTests();
        progress::Achievements::ResetForTests();
    }
    // Loads a night and closes its start scroll.
    EndlessVorls& Night() {
        EXPECT_TRUE(h.StartLevel("EndlessVorls"));
        // As the player does: the scroll holds the battle still while it is up.
        if (auto* scroll = h.engine->FindObjectOfType<control::StartOfGameScroll>()) scroll->Close();
        else h.controller()->DelayedStartGame();
        h.Frames(3);
        return h.level<EndlessVorls>();
    }
    LevelHarness h;
    engine::PlayerPrefs storePrefs;
};

} // namespace levels::testing
