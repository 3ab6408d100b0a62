// Reward flights and the star popup: shower sizes, counters that end at the balance and never
// pass it, stalls that move nothing, and the popup running while the game clock is stopped.
#include "menus/RewardEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "menus/MenusComponents.h"
#include "progress/LootBoxData.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace menus {
namespace {

namespace fs = std::filesystem;
using progress::ShopData;

class RewardEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        RegisterComponents();
        ShopData::ResetForTests();
        progress::LootBoxData::ResetForTests();
        progress::SetPlayerPrefs(&prefs);
        // The game's own flight and popup templates, in a folder of two empty scenes.
        root = fs::temp_directory_path() / ("reward-effects-test-" + std::to_string(::getpid()));
        fs::create_directories(root / "Scenes");
        for (const char* scene : {"GameScene", "StartScene"})
            std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"objects": []})";
        for (const char* name : {"Rewards/GemRewardEffect", "Rewards/RewardGem", "Prefab/AwardStars", "Prefab/AwardStar"}) {
            fs::create_directories((root / name).parent_path());
            fs::copy_file(fs::path(GAME_CONTENT_DIR) / (std::string(name) + ".json"), root / (std::string(name) + ".json"));
        }
        e = std::make_unique<engine::Engine>(engine::ContentStore(root));
        engine::CreateUiSystem(*e);
        progress::SetContentStore(&e->content());
        e->scenes().LoadScene("GameScene");
        e->Frame(0.02f);
    }
    void TearDown() override {
        if (AwardStarsPopup::instance) AwardStarsPopup::Remove();
        e.reset();
        AwardStarsPopup::awardedChest = nullptr;
        ShopData::ResetForTests();
        progress::LootBoxData::ResetForTests();
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
        fs::remove_all(root);
    }
    // The win screen's counter and the pad the gems fall into.
    engine::Text* WinCounter() {
        engine::Object* o = e->CreateObject("Counter");
        o->SetTag("gemsText");
        auto* text = o->AddComponent<engine::Text>();
        text->SetText("0");
        engine::Object* pad = e->CreateObject("Pad");
        pad->SetTag("gemsLandingPad");
        pad->transform().SetPosition(engine::Vec3{300.0f, 200.0f, 0.0f});
        return text;
    }
    void Run(float seconds, float step = 1.0f / 60.0f) {
        for (float t = 0.0f; t < seconds; t += step) e->Frame(step);
    }

    fs::path root;
    engine::PlayerPrefs prefs;
    std::unique_ptr<engine::Engine> e;
};

TEST(GemShowerSize, SmallGrantsOneGemEachLargeOnesThinned) {
    struct Case {
        int gems;
        int shower;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{50, 50}, Case{99, 99}, Case{100, 32}, Case{300, 36}, Case{1000, 48},
                   Case{10000, 205}})
        EXPECT_EQ(GemRewardEffect::ShowerSize(c.gems), c.shower) << c.gems << " gems";
}

TEST(RewardFlightPath, BurstsOutThenFallsOntoTheTarget) {
    RewardFlight f;
    f.Begin({0, 0, 0}, {1, 0}, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(f.burstEnd.x, 35.0f); // (0.5 x 100 + 20) / 2
    f.elapsed = RewardFlight::BURST_SECONDS;
    EXPECT_NEAR(f.PositionAt({500, 0, 0}).x, 35.0f, 1e-3f);
    f.elapsed = RewardFlight::BURST_SECONDS + 1.5f; // the longest fall
    EXPECT_NEAR(f.PositionAt({500, 0, 0}).x, 500.0f, 1e-3f);
}

// A grant the balance already holds (the win's gems): the shower counts the win screen's text
// up to the grant, and the other counters never read more than the balance.
TEST_F(RewardEffectsTest, WinShowerCountsTheScreenButNeverPassesTheBalance) {
    engine::Text* counter = WinCounter();
    ShopData::gems = 120;
    ShopData::gemsToDisplay = 120.0f;
    GemRewardEffect* shower = GemRewardEffect::Create(*e, 0, 50, std::nullopt);
    ASSERT_NE(shower, nullptr);
    EXPECT_EQ(shower->gemsAvatarsToCollect, 50);
    EXPECT_FLOAT_EQ(shower->gemsPerAvatar, 1.0f);
    int lastShown = 0;
    for (int frame = 0; frame < 60 * 8 && e->FindObjectOfType<GemRewardEffect>(true); ++frame) {
        e->Frame(1.0f / 60.0f);
        EXPECT_LE(ShopData::gemsToDisplay, 120.0f);
        int shown = std::stoi(counter->text);
        EXPECT_GE(shown, lastShown) << "the counter only counts up";
        lastShown = shown;
    }
    EXPECT_EQ(e->FindObjectOfType<GemRewardEffect>(true), nullptr) << "the shower ends once every gem landed";
    EXPECT_EQ(counter->text, "50");
    EXPECT_FLOAT_EQ(ShopData::gemsToDisplay, 120.0f);
}

// A survived night's screen swaps the usual gem row for its own right after the grant: the
// shower counted the hidden row and the shown one stayed at 0.
TEST_F(RewardEffectsTest, TheShowerCountsTheRowOnScreenWhenTheScreenSwapsRowsAfterTheGrant) {
    engine::Text* usual = WinCounter();
    engine::Text* night = WinCounter();
    night->object().SetActive(false);
    ShopData::gems = 5;
    ShopData::gemsToDisplay = 5.0f;
    ASSERT_NE(GemRewardEffect::Create(*e, 0, 5, std::nullopt), nullptr);
    usual->object().SetActive(false);
    night->object().SetActive(true);
    for (int frame = 0; frame < 60 * 8 && e->FindObjectOfType<GemRewardEffect>(true); ++frame) e->Frame(1.0f / 60.0f);
    EXPECT_EQ(e->FindObjectOfType<GemRewardEffect>(true), nullptr);
    EXPECT_EQ(night->text, "5");
    EXPECT_EQ(usual->text, "0");
}

// A grant shown from the old balance (a purchase): the counters climb to the new one exactly.
TEST_F(RewardEffectsTest, PurchaseShowerEndsExactlyAtTheNewBalance) {
    engine::Text* counter = WinCounter();
    ShopData::gems = 10000 + 40;
    ShopData::gemsToDisplay = 40.0f;
    GemRewardEffect* shower = GemRewardEffect::Create(*e, 40, 10040, std::nullopt);
    ASSERT_NE(shower, nullptr);
    EXPECT_EQ(shower->gemsAvatarsToCollect, 205);
    EXPECT_NEAR(shower->gemsPerAvatar, 48.78f, 0.01f);
    Run(15.0f);
    EXPECT_EQ(e->FindObjectOfType<GemRewardEffect>(true), nullptr);
    EXPECT_EQ(counter->text, "10040");
    EXPECT_FLOAT_EQ(ShopData::gemsToDisplay, 10040.0f);
}

TEST_F(RewardEffectsTest, AFrameOverASecondMovesNoGem) {
    WinCounter();
    ShopData::gems = 5;
    GemRewardEffect::Create(*e, 0, 5, std::nullopt);
    Run(0.7f); // a few gems out, past their delay
    auto* gem = e->FindObjectOfType<GemRewardEffectGem>();
    ASSERT_NE(gem, nullptr);
    const engine::Vec3 before = gem->transform().position();
    const float elapsed = gem->flight.elapsed;
    // The engine cuts its own frames short; a stall as the flight sees it, called directly.
    e->time().unscaledDeltaTime = 1.5f;
    gem->Update();
    EXPECT_EQ(gem->transform().position(), before);
    EXPECT_FLOAT_EQ(gem->flight.elapsed, elapsed);
}

// 18 stars held and 3 won, with the battle's clock stopped under the win screen: 19/20, then
// the bar wraps to empty with the chest announced at 0/20, then 1/20.
TEST_F(RewardEffectsTest, StarPopupRunsAtTimeScaleZeroAndWrapsAtTheChest) {
    e->time().timeScale = 0.0f;
    int chests = 0;
    AwardStarsPopup::awardedChest = [&chests](bool forced) {
        EXPECT_FALSE(forced);
        ++chests;
    };
    AwardStarsPopup::Init(*e, 18, 3);
    AwardStarsPopup* popup = AwardStarsPopup::instance;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ProgressLabel(), "18/20");
    std::vector<std::string> labels{popup->ProgressLabel()};
    for (int frame = 0; frame < 60 * 5; ++frame) {
        e->Frame(1.0f / 60.0f);
        if (popup->ProgressLabel() != labels.back()) labels.push_back(popup->ProgressLabel());
        if (popup->starsShown == 20) {
            // The bar fills up to the chest and wraps to empty as it gets there.
            EXPECT_NEAR(popup->BarFill(popup->barAnimationStart + popup->barAnimationDuration * 0.5f), 0.975f, 1e-3f);
            EXPECT_FLOAT_EQ(popup->BarFill(popup->barAnimationStart + popup->barAnimationDuration), 0.0f);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"18/20", "19/20", "0/20", "1/20"}));
    EXPECT_EQ(chests, 1);
    EXPECT_FLOAT_EQ(e->time().time, 0.02f) << "the game clock never ran";
}

TEST_F(RewardEffectsTest, ASecondAwardWhileShowingClosesThePopupAndShowsNothing) {
    AwardStarsPopup::Init(*e, 2, 3);
    ASSERT_NE(AwardStarsPopup::instance, nullptr);
    AwardStarsPopup::Init(*e, 5, 3);
    EXPECT_EQ(AwardStarsPopup::instance, nullptr);
    Run(0.1f);
    EXPECT_EQ(e->FindObjectOfType<AwardStarsPopup>(true), nullptr);
    AwardStarsPopup::Init(*e, 5, 1);
    EXPECT_NE(AwardStarsPopup::instance, nullptr) << "the award after that shows again";
}

TEST_F(RewardEffectsTest, StarPopupEndsInTheNextScene) {
    AwardStarsPopup::Init(*e, 0, 3);
    ASSERT_NE(AwardStarsPopup::instance, nullptr);
    e->scenes().LoadScene("StartScene");
    Run(0.2f);
    EXPECT_EQ(AwardStarsPopup::instance, nullptr);
}

} // namespace
} // namespace menus
