// The campaign map's trail: dot spacing, the first visit after a win, selection and Play with
// the levels this build does not hold yet.
#include "control/MapTrail.h"
#include "control/tests/ControlHarness.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/LogCapture.h"
#include "progress/CampaignData.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"

#include <gtest/gtest.h>

namespace control::testing {
namespace {

using progress::CampaignData;

// The dot count is the length divided by the spacing, rounded, and each dot sits in the middle of
// an equal share. A length of 1.0 at spacing 0.4 gives 2.5, so 2 dots at 0.25 and 0.75; 1.2 gives
// 3 dots at 0.2, 0.6 and 1.0. A length of 0.19 gives 0.475 and no dot, 0.21 gives 0.525 and one
// dot.
TEST(MapTrailDots, SpacingRoundsHalvesToEvenAndSkipsPointsTooClose) {
    struct Case {
        const char* name;
        engine::Vec2 to;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {"1.0 apart: 2.5 rounds to 2", {1.0f, 0.0f}, {0.25f, 0.75f}},
        {"1.2 apart: three", {1.2f, 0.0f}, {0.2f, 0.6f, 1.0f}},
        {"closer than half the spacing", {0.19f, 0.0f}, {}},
        {"coincident", {0.0f, 0.0f}, {}},
        {"just over half the spacing: one in the middle", {0.21f, 0.0f}, {0.105f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dots = MapTrail::DotPositions({0.0f, 0.0f}, c.to, 0.4f);
        ASSERT_EQ(dots.size(), c.xs.size());
        for (size_t i = 0; i < dots.size(); ++i) EXPECT_NEAR(dots[i].x, c.xs[i], 1e-4f);
    }
    EXPECT_TRUE(MapTrail::DotPositions({0, 0}, {1, 0}, 0.0f).empty()) << "no spacing, no division by zero";
}

// The game's map scene over an in-memory campaign record.
class MapTrailTest : public ::testing::Test {
protected:
    // Campaign, shop and map keep static state that outlives a test, so it is reset before the
    // stores are pointed at this fixture's own preferences and content. No battle is started; the
    // tests load the map scene themselves.
    void SetUp() override {
        CampaignData::ResetForTests();
        progress::ShopData::ResetForTests();
        progress::SetPlayerPrefs(&prefs);
        progress::SetContentStore(&h.engine->content());
        MapTrail::Reset();
    }
    // Runs while the members still exist, so the services let go of the preferences and the
    // content store before those are destroyed.
    void TearDown() override {
        CampaignData::ResetForTests();
        progress::ShopData::ResetForTests();
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
        MapTrail::Reset();
        UserInterface::developerShortcuts = false;
    }
    // The order matters: the record is stored, then loaded into the campaign data, and only then
    // does the scene open and read it.
    void Open(const std::string& record) {
        prefs.SetString("campaign0", record);
        CampaignData::Load();
        ASSERT_TRUE(h.engine->scenes().LoadScene("CampaignLevelScene"));
        h.Frames(2);
        ASSERT_NE(MapTrail::instance, nullptr);
    }
    MapTrail& map() { return *MapTrail::instance; }
    int Shown(size_t segment) {
        int n = 0;
        // An empty handle counts as not shown but still counts in Size, so a missing dot makes the
        // two numbers differ.
        for (auto& dot : map().trail[segment]) n += dot && dot->activeSelf() ? 1 : 0;
        return n;
    }
    int Size(size_t segment) { return static_cast<int>(map().trail[segment].size()); }
    bool FlagShown() { return map().playButton && map().playButton->activeSelf(); }

    engine::PlayerPrefs prefs;
    ControlHarness h;
};

TEST_F(MapTrailTest, FirstVisitAfterWinningLevelThreeDrawsTheNewSegmentDotByDot) {
    // Segments count from 0 and 2 is the last one already drawn. With level 4 reached, segments 0
    // to 2 stand at once and segment 3 is the new one.
    MapTrail::levelDisplayedTo = 2;
    Open(R"({"level": 4})");
    EXPECT_EQ(map().mapLevel, 4);
    for (size_t s = 0; s < 3; ++s) EXPECT_EQ(Shown(s), Size(s)) << "segment " << s << " at once";
    // With fewer than two dots the loop below would not run and no growth would be seen.
    ASSERT_GE(Size(3), 2);
    EXPECT_EQ(Shown(3), 1);
    EXPECT_FALSE(FlagShown());
    // One more dot each `rate` seconds, then one more step before the flag arrives.
    const int frames = static_cast<int>(map().rate / FRAME_SECONDS) + 2;
    // The wait is the step time in whole frames plus two, enough for one step but not for two, so
    // each pass must add exactly one dot. A segment of four dots takes three passes.
    for (int dot = 2; dot <= Size(3); ++dot) {
        h.Frames(frames);
        EXPECT_EQ(Shown(3), dot);
    }
    EXPECT_FALSE(FlagShown());
    h.Frames(frames);
    EXPECT_TRUE(FlagShown());
    // The finished segment is remembered, which is why a later visit with the same record draws
    // nothing anew.
    EXPECT_EQ(MapTrail::levelDisplayedTo, 3);
    EXPECT_EQ(CampaignData::campaignMapLevelSelected, 4);
}

TEST_F(MapTrailTest, ADrawnTrailShowsCompleteOnTheNextVisit) {
    // The same record as in the test above, but with segment 3 already drawn, so no dot has to be
    // waited for.
    MapTrail::levelDisplayedTo = 3;
    Open(R"({"level": 4})");
    for (size_t s = 0; s < 4; ++s) EXPECT_EQ(Shown(s), Size(s));
    h.Frames(2);
    EXPECT_TRUE(FlagShown());
}

// Levels beyond the one reached cannot be chosen; an unauthored level (there is none before
// the giant's) would be stepped over.
TEST_F(MapTrailTest, OnlyReachedAuthoredLevelsCanBeSelectedAndPlayed) {
    MapTrail::levelDisplayedTo = 5;
    Open(R"({"level": 5})");
    EXPECT_EQ(map().mapLevel, 5);
    EXPECT_EQ(CampaignData::campaignMapLevelSelected, 5);
    struct Case {
        int tapped;
        int selected;
    };
    // One running sequence, where a refused tap keeps the last choice: 9 leaves 5 selected, and
    // after 4 is chosen both 0 and 6 leave it at 4.
    for (const Case& c : {Case{9, 5}, Case{5, 5}, Case{2, 2}, Case{4, 4}, Case{0, 4}, Case{6, 4}, Case{4, 4}}) {
        SCOPED_TRACE(c.tapped);
        map().SelectLevel(c.tapped);
        EXPECT_EQ(CampaignData::campaignMapLevelSelected, c.selected);
    }
    // A marker that no level bears, so the check can tell a level that was set from one left
    // alone.
    battle::GameController::GameLevel = "before";
    map().PlayButton();
    EXPECT_EQ(battle::GameController::GameLevel, "Level4");
    // A selection of nothing (a record read before the list chose) never plays "Level0".
    battle::GameController::GameLevel = "before";
    CampaignData::campaignMapLevelSelected = 0;
    map().PlayButton();
    EXPECT_EQ(battle::GameController::GameLevel, "before");
}

// The store reports such a record as damaged; the map still opens on a point it has.
TEST_F(MapTrailTest, AStoredLevelOutsideTheMapIsClamped) {
    for (const char* record : {R"({"level": 40})", R"({"level": -3})"}) {
        SCOPED_TRACE(record);
        engine::testing::LogCapture quiet;
        // Both records run on the same fixture, so the campaign in memory and the stored keys are
        // wiped before the second one.
        CampaignData::ResetForTests();
        prefs.DeleteAll();
        Open(record);
        EXPECT_GE(map().mapLevel, 1);
        EXPECT_LE(map().mapLevel, 12);
        // Opening is not the whole risk: the trail goes on stepping from the clamped level, so it
        // is given time to do so.
        h.Frames(30);
    }
}

TEST_F(MapTrailTest, CampaignRewritingKeysAnswerOnlyInDeveloperRuns) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "--dev" : "player");
        UserInterface::developerShortcuts = dev;
        // Writes the record again on each pass, so the second starts from 6 points whatever the
        // first one did.
        Open(R"({"level": 4, "upgradePoints": 6})");
        h.script->KeyDown(engine::Key::R, h.Frame() + 1);
        h.script->KeyUp(engine::Key::R, h.Frame() + 2);
        h.Frames(3);
        // Reads the points back from the store, so the check covers what the key press saved and
        // not just the values in memory.
        CampaignData::Load();
        EXPECT_EQ(CampaignData::upgradePoints, dev ? 0 : 6);
    }
}

} // namespace
} // namespace control::testing
