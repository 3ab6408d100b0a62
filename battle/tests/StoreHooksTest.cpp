// The start event's values read from the stored progress: enum value names, never the
// translated difficulty texts, and the tournament and survival records as they are kept.
#include "battle/StoreHooks.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class StoreHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        progress::CampaignData::ResetForTests();
        progress::SetPlayerPrefs(&prefs);
    }
    void TearDown() override {
        progress::SetPlayerPrefs(nullptr);
        progress::CampaignData::ResetForTests();
    }
    engine::PlayerPrefs prefs;
};

TEST_F(StoreHooksTest, DifficultyNumbersGiveTheirValueNames) {
    const struct {
        int stored;
        const char* name;
    } cases[] = {{0, "NORMAL"}, {1, "HARD"}, {2, "INSANE"}, {7, "NORMAL"}, {-1, "NORMAL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(DifficultyValueName(c.stored), c.name);
    }
}

TEST_F(StoreHooksTest, CampaignDifficultyIsTheValueNameNotItsTranslation) {
    progress::CampaignData::SetDifficulty(progress::Difficulty::HARD);
    CampaignProgressHooks hooks;
    EXPECT_EQ(hooks.DifficultyName(), "HARD");
}

// The survival run's values are read through its store's hooks (levels/).
TEST_F(StoreHooksTest, TournamentValuesComeFromTheirRecord) {
    CampaignProgressHooks hooks;
    EXPECT_EQ(hooks.TournamentDifficultyName(), "NORMAL") << "no record yet: a fresh bracket";
    EXPECT_EQ(hooks.TournamentTier(), 4);

    prefs.SetString("tournament", R"({"tier": 2, "crownsNormal": 1, "difficulty": 2})");
    EXPECT_EQ(hooks.TournamentDifficultyName(), "INSANE");
    EXPECT_EQ(hooks.TournamentTier(), 2);

    prefs.SetString("tournament", "{not json");
    EXPECT_EQ(hooks.TournamentTier(), 4) << "a damaged record reads as a fresh bracket";
}

} // namespace
} // namespace battle
