// The game booted headless on each scene from a fresh store (and the armory and the tournament
// in each stored state), and every button shown there pressed once, each from a fresh load:
// nothing may log a warning or an error.
#include "app/GameSetup.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "menus/AchievementScreens.h"
#include "menus/LoadingScreen.h"
#include "menus/MainMenu.h"
#include "menus/ShopMenu.h"
#include "progress/Achievements.h"
#include "progress/AudioSettings.h"
#include "progress/CampaignData.h"
#include "progress/LootBoxData.h"
#include "progress/ShopData.h"
#include "progress/SkinData.h"
#include "progress/TournamentData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <mutex>
#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;

class ProblemSink : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view category, std::string_view message) override {
        if (level < engine::LogLevel::WARNING) return;
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(std::string(category) + ": " + std::string(message));
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

// Each run of the game is a fresh process with a fresh store.
void FreshProcess(const fs::path& data) {
    progress::CampaignData::ResetForTests();
    progress::ShopData::ResetForTests();
    progress::SkinData::ResetForTests();
    progress::LootBoxData::ResetForTests();
    progress::Achievements::ResetForTests();
    progress::AudioSettings::ResetForTests();
    progress::TournamentData::ResetForTests();
    menus::LoadingScreen::ResetForTests();
    menus::MainMenu::ResetForTests();
    menus::ShopMenu::ResetForTests();
    menus::AchievementPopup::ResetForTests();
    fs::remove_all(data);
    fs::create_directories(data);
}

std::string PathOf(const engine::Object& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name();
}

// The buttons a player could press now, in a stable order.
std::vector<engine::Button*> PressableButtons(engine::Engine& e) {
    std::vector<engine::Button*> out;
    for (engine::Button* b : e.FindObjectsOfType<engine::Button>())
        if (b->object().activeInHierarchy() && b->interactable) out.push_back(b);
    std::sort(out.begin(), out.end(), [](engine::Button* a, engine::Button* b) { return PathOf(a->object()) < PathOf(b->object()); });
    return out;
}

// Boots on the scene, lets it settle, presses the index-th button (none for -1), runs on.
// Returns the button's path and the number of buttons there were.
// A stored state set up after the start-up wired the stores and before the scene starts.
using StoredState = std::function<void()>;

std::pair<std::string, size_t> Walk(const std::string& scene, int index, const fs::path& data, const StoredState& setup = {}) {
    FreshProcess(data);
    engine::RuntimeOptions o;
    o.headless = true;
    o.dataDir = data.string();
    engine::Runtime runtime(o);
    AddGameHooks(runtime);
    std::string error;
    EXPECT_TRUE(runtime.Init(scene, error)) << scene << ": " << error;
    if (setup) setup();
    for (int i = 0; i < 90; ++i) runtime.Frame();
    std::vector<engine::Button*> buttons = PressableButtons(runtime.engine());
    std::string pressed;
    if (index >= 0 && static_cast<size_t>(index) < buttons.size()) {
        pressed = PathOf(buttons[static_cast<size_t>(index)]->object());
        buttons[static_cast<size_t>(index)]->Press();
        for (int i = 0; i < 120; ++i) runtime.Frame();
    }
    return {pressed, buttons.size()};
}

// The scene once as it opens and once per button, each from a fresh load in the stored state.
void WalkEveryButton(const std::string& scene, const std::string& label, const StoredState& setup, ProblemSink& sink, size_t& scenes,
                     size_t& pressed) {
    const fs::path data = fs::temp_directory_path() / ("smoke-walk-" + std::to_string(::getpid()));
    sink.lines.clear();
    const size_t count = Walk(scene, -1, data, setup).second;
    ++scenes;
    for (const std::string& line : sink.lines) ADD_FAILURE() << label << ": " << line;
    for (size_t i = 0; i < count; ++i) {
        sink.lines.clear();
        const std::string button = Walk(scene, static_cast<int>(i), data, setup).first;
        ++pressed;
        for (const std::string& line : sink.lines) ADD_FAILURE() << label << ", button " << button << ": " << line;
    }
    fs::remove_all(data);
}

// A fixed clock, so the wait between tournaments reads the same on every walk.
constexpr std::int64_t WALK_NOW = 1'800'000'000;

void StartTournamentFromStore() {
    progress::TournamentData::SetClock([] { return WALK_NOW; });
    progress::TournamentData::Load();
    progress::TournamentData::StartTournament(progress::Difficulty::NORMAL);
}

TEST(SmokeWalk, EverySceneAndEveryButtonOnItLogsNothingAmiss) {
    ProblemSink sink;
    engine::SetLogSink(&sink);
    size_t scenes = 0, pressed = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(GAME_CONTENT_DIR) / "Scenes")) {
        const std::string scene = entry.path().stem().string();
        WalkEveryButton(scene, scene + " (fresh)", {}, sink, scenes, pressed);
    }
    // The armory of each mode, with points to spend.
    struct Mode {
        const char* name;
        int slot;
    } modes[] = {{"survival", progress::CampaignData::ENDLESS_VORLS_SAVE_SLOT},
                 {"tournament", progress::CampaignData::TOURNAMENT_SAVE_SLOT},
                 {"saga", progress::CampaignData::SAGA_SAVE_SLOT}};
    for (const Mode& m : modes) {
        const StoredState setup = [slot = m.slot] {
            progress::CampaignData::SetSaveSlot(slot);
            progress::CampaignData::Load();
            progress::CampaignData::level = 5;
            progress::CampaignData::upgradePoints = 3;
            progress::CampaignData::Save();
        };
        WalkEveryButton("ArmoryScene", std::string("the ") + m.name + " armory", setup, sink, scenes, pressed);
    }
    // The tournament menu in each state the store can hold.
    using progress::TournamentData;
    struct Tournament {
        const char* name;
        StoredState setup;
    } tournaments[] = {
        {"waiting",
         [] {
             TournamentData::SetClock([] { return WALK_NOW; });
             TournamentData::Load();
             TournamentData::lastTournamentFinishTime = WALK_NOW - 600;
             TournamentData::Save();
         }},
        {"ready to start",
         [] {
             TournamentData::SetClock([] { return WALK_NOW; });
             TournamentData::Load();
             TournamentData::lastTournamentFinishTime = WALK_NOW - TournamentData::SECONDS_TO_WAIT;
             TournamentData::Save();
         }},
        {"in progress, from the menu",
         [] {
             StartTournamentFromStore();
             menus::LoadingScreen::previousLevel = "StartScene";
         }},
        {"in progress, back from a battle",
         [] {
             StartTournamentFromStore();
             menus::LoadingScreen::previousLevel = "GameScene";
         }},
        {"won",
         [] {
             StartTournamentFromStore();
             while (!TournamentData::HasWonTournament()) TournamentData::ProgressToNextRound();
             TournamentData::FinishTournament();
         }},
        {"lost in the quarter finals",
         [] {
             StartTournamentFromStore();
             TournamentData::ProgressToNextRound();
             TournamentData::FinishTournament();
         }},
    };
    for (const Tournament& t : tournaments)
        WalkEveryButton("TournamentScene", std::string("the tournament ") + t.name, t.setup, sink, scenes, pressed);
    engine::SetLogSink(nullptr);
    std::printf("walked scenes=%zu buttons=%zu\n", scenes, pressed);
    EXPECT_GT(pressed, 50u);
}

} // namespace
} // namespace game
