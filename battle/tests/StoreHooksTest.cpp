// The start event's values read from the stored progress: enum value names, never the
// translated difficulty texts, and the tournament and survival records as they are kept.
#include "battle/StoreHooks.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/CampaignData.h"
#include "engine/data/ContentStore.h"
#include "progress/ProgressServices.h"
#include "progress/TournamentData.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

// The progress stores are static and reach preferences and content through global pointers, so
// each test resets the stores and points them at its own members.
class StoreHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        progress::CampaignData::ResetForTests();
        progress::TournamentData::ResetForTests();
        progress::SetPlayerPrefs(&prefs);
        progress::SetContentStore(&content);
    }
    void TearDown() override {
        // The pointers are cleared before the fixture's members die, so nothing global refers to
        // them afterwards.
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
        progress::CampaignData::ResetForTests();
        progress::TournamentData::ResetForTests();
    }
    engine::PlayerPrefs prefs;
    engine::ContentStore content{GAME_CONTENT_DIR};
};

// Numbers outside the known range, above or below, read as NORMAL.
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

    // A bracket starts at tier 4 and each round won lowers it by one, so two rounds store tier 2.
    progress::TournamentData::StartTournament(progress::Difficulty::INSANE);
    progress::TournamentData::ProgressToNextRound();
    progress::TournamentData::ProgressToNextRound();
    // The static now says 4 and the record 2, so a hook that read the static would give the wrong
    // tier below.
    progress::TournamentData::tier = 4; // only the stored record counts
    EXPECT_EQ(hooks.TournamentDifficultyName(), "INSANE");
    EXPECT_EQ(hooks.TournamentTier(), 2);

    // Overwrites the record with text that does not parse; the hook must fall back to tier 4
    // instead of failing.
    prefs.SetString("tournament", "{not json");
    EXPECT_EQ(hooks.TournamentTier(), 4) << "a damaged record reads as a fresh bracket";
}

// Both conditions are needed: the second row has only the slot right, the third only the avatar.
TEST_F(StoreHooksTest, TheGiantDiscountNeedsATournamentBattleAndTheGiantAvatar) {
    progress::TournamentData::Load();
    const struct {
        int slot;
        const char* avatar;
        bool discount;
    } cases[] = {{progress::CampaignData::TOURNAMENT_SAVE_SLOT, "Giant", true},
                 {progress::CampaignData::TOURNAMENT_SAVE_SLOT, "Miner", false},
                 {0, "Giant", false}};
    // Each row sets both statics anew, so no row depends on the one before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.avatar);
        progress::CampaignData::SetSaveSlot(c.slot);
        progress::TournamentData::avatar = c.avatar;
        EXPECT_EQ(CampaignProgressHooks().HasGiantAvatarDiscount(), c.discount);
    }
}

} // namespace
} // namespace battle
