// The achievements list and the toast queue: every achievement in id order with its check
// mark, one toast at a time for three unscaled seconds, the waiting ones shown as soon as the
// one before is done, and the toast living on across scene changes.
#include "menus/AchievementScreens.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "menus/MenusComponents.h"
#include "progress/Achievements.h"
#include "progress/ProgressServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace menus {
namespace {

namespace fs = std::filesystem;
using progress::AchievementId;
using progress::Achievements;

// Gives each test its own engine on a small content folder in the temporary directory, holding two
// empty scenes and the game's own toast and card prefabs.
class AchievementScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        RegisterComponents();
        // Unlocks and the toast queue are static and outlive an engine, so they are cleared before
        // each test as well as after it.
        Achievements::ResetForTests();
        AchievementPopup::ResetForTests();
        progress::SetPlayerPrefs(&prefs);
        // The process id keeps test processes that run side by side out of each other's folder.
        root = fs::temp_directory_path() / ("achievement-screens-test-" + std::to_string(::getpid()));
        fs::create_directories(root / "Scenes");
        for (const char* scene : {"StartScene", "GameScene"})
            std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"objects": []})";
        fs::create_directories(root / "Prefab");
        for (const char* name : {"Prefab/AchievementPopup", "Prefab/AchievementCard"})
            fs::copy_file(fs::path(GAME_CONTENT_DIR) / (std::string(name) + ".json"), root / (std::string(name) + ".json"));
        e = std::make_unique<engine::Engine>(engine::ContentStore(root));
        engine::CreateUiSystem(*e);
        e->scenes().LoadScene("StartScene");
        e->Frame(0.02f);
    }
    void TearDown() override {
        // The engine goes first, while the preferences and content folder its components may use
        // still exist. The preferences pointer is cleared before the fixture's own object is
        // destroyed.
        e.reset();
        Achievements::ResetForTests();
        AchievementPopup::ResetForTests();
        progress::SetPlayerPrefs(nullptr);
        fs::remove_all(root);
    }
    void Run(float seconds) {
        // Runs whole frames of 0.05 s until the time is reached, so 0.12 s takes three frames and
        // advances 0.15 s.
        for (float t = 0.0f; t < seconds; t += 0.05f) e->Frame(0.05f);
    }
    // The title on show, empty while no toast is up.
    std::string Shown() {
        AchievementPopup* p = AchievementPopup::instance;
        if (!p || !AchievementPopup::IsShowing() || !p->title) return "";
        return p->title->text;
    }

    fs::path root;
    engine::PlayerPrefs prefs;
    std::unique_ptr<engine::Engine> e;
};

TEST_F(AchievementScreensTest, MenuListsEveryAchievementInIdOrderWithItsCheck) {
    Achievements::UnlockAchievement(AchievementId::PHALANX);
    engine::Object* list = e->CreateObject("Content");
    // The prefab sits inside the list it is copied into. It is given no AchievementCard here, so
    // it does not add to the card count, and the menu is expected to switch it off.
    engine::Object* prefab = e->CreateObject("CardPrefab", list);
    auto* menu = e->CreateObject("Menu")->AddComponent<AchievementsMenu>();
    menu->achievementPrefab = prefab;
    e->Frame(0.02f);
    std::vector<AchievementCard*> cards;
    for (engine::Object* child : list->children())
        if (auto* card = child->GetComponent<AchievementCard>()) cards.push_back(card);
    // An ASSERT because the loop below indexes by id and would read past the end if cards were
    // missing.
    ASSERT_EQ(cards.size(), static_cast<size_t>(progress::ACHIEVEMENT_COUNT));
    EXPECT_FALSE(prefab->activeSelf());
    for (int i = 0; i < progress::ACHIEVEMENT_COUNT; ++i) {
        auto id = static_cast<AchievementId>(i);
        EXPECT_EQ(cards[static_cast<size_t>(i)]->title->text, progress::AchievementTitleTerm(id)) << i;
        EXPECT_EQ(cards[static_cast<size_t>(i)]->check->object().activeSelf(), id == AchievementId::PHALANX) << i;
    }
}

// The checks fall about 2.85, 3.15, 5.95, 6.25 and 9.35 s after the first toast, on either side of
// the changes due near 3, 6 and 9 s.
TEST_F(AchievementScreensTest, ToastsQueueOneAtATimeEachForThreeUnscaledSeconds) {
    // With scaled time standing still, a toast that counted scaled seconds would never end and the
    // later checks would fail.
    e->time().timeScale = 0.0f; // the pause menu or a result screen is up
    AchievementPopup::AddShowAchievement(*e, AchievementId::PHALANX);
    e->Frame(0.05f);
    ASSERT_NE(AchievementPopup::instance, nullptr) << "the first unlock makes the toast";
    EXPECT_EQ(Shown(), "PHALANX_TITLE");

    AchievementPopup::AddShowAchievement(*e, AchievementId::ARCHER_CLAN);
    AchievementPopup::AddShowAchievement(*e, AchievementId::ARCHER_CLAN);
    AchievementPopup::AddShowAchievement(*e, AchievementId::EIGHT_MINERS);
    // Three requests leave two entries: the repeated id is dropped, and the toast on show no
    // longer counts as waiting.
    EXPECT_EQ(AchievementPopup::achievementsToShow.size(), 2u) << "waiting, each id once";
    EXPECT_EQ(Shown(), "PHALANX_TITLE");

    Run(2.8f);
    EXPECT_EQ(Shown(), "PHALANX_TITLE");
    Run(0.3f);
    // The one after follows at once, and gets its own three seconds.
    EXPECT_EQ(Shown(), "ARCHER_CLAN_TITLE");
    Run(2.8f);
    EXPECT_EQ(Shown(), "ARCHER_CLAN_TITLE");
    Run(0.3f);
    EXPECT_EQ(Shown(), "EIGHT_MINERS_TITLE");
    Run(3.1f);
    EXPECT_EQ(Shown(), "");
    EXPECT_NE(AchievementPopup::instance, nullptr) << "the toast stays for the run, hidden";

    AchievementPopup::AddShowAchievement(*e, AchievementId::FULL_GIANT);
    // Checked without running a frame, so a hidden toast has to take a new title within the call
    // itself.
    EXPECT_EQ(Shown(), "FULL_GIANT_TITLE");
}

TEST_F(AchievementScreensTest, ToastSurvivesASceneChangeWhileShowing) {
    AchievementPopup::AddShowAchievement(*e, AchievementId::THROW_SPEAR);
    e->Frame(0.05f);
    AchievementPopup* toast = AchievementPopup::instance;
    ASSERT_NE(toast, nullptr);
    e->scenes().LoadScene("GameScene");
    Run(1.0f);
    // The same pointer as before shows that the toast was kept through the load, not made again.
    EXPECT_EQ(AchievementPopup::instance, toast);
    EXPECT_EQ(Shown(), progress::AchievementTitleTerm(AchievementId::THROW_SPEAR)) << "the title term, untranslated here";
    // Together with the frames before, 3.25 s have passed since the toast appeared, just beyond
    // its three seconds.
    Run(2.2f);
    EXPECT_EQ(Shown(), "");
}

} // namespace
} // namespace menus
