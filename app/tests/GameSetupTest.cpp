#include "app/GameSetup.h"

#include "engine/audio/AudioSystem.h"
#include "progress/AudioSettings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace game {
namespace {

namespace fs = std::filesystem;

// Boots the game's start-up with stored switches and reads the mixer after the first frame.
float MusicVolumeAfterStart(const char* storedPrefs) {
    fs::path data = fs::temp_directory_path() / ("setup-test-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    if (storedPrefs) std::ofstream(data / "prefs.json") << storedPrefs;
    engine::RuntimeOptions o;
    o.headless = true;
    o.dataDir = data.string();
    float volume = -1.0f;
    progress::AudioSettings::ResetForTests(); // each run of the game is a fresh process
    {
        engine::Runtime runtime(o);
        AddGameHooks(runtime);
        std::string error;
        EXPECT_TRUE(runtime.Init(FirstScene(o), error)) << error;
        runtime.Frame();
        volume = runtime.engine().Get<engine::AudioSystem>()->mixer().GroupVolume("MUSIC");
    }
    fs::remove_all(data);
    return volume;
}

TEST(GameSetup, StoredSoundSwitchesHoldFromTheFirstFrame) {
    EXPECT_GT(MusicVolumeAfterStart(nullptr), 0.0f) << "a fresh install has music";
    EXPECT_FLOAT_EQ(MusicVolumeAfterStart(R"({"isMusicEnabled": {"t": "i", "v": 0}})"), 0.0f)
        << "music switched off in an earlier run stays off at start";
}

} // namespace
} // namespace game

#include "battle/GameController.h"
#include "bridge/BridgeContext.h"

namespace game {
namespace {

TEST(GameSetup, TheBridgeKnowsWhenABattleRuns) {
    engine::RuntimeOptions o;
    o.headless = true;
    o.level = "Skirmish1";
    o.dataDir = (std::filesystem::temp_directory_path() / ("setup-battle-" + std::to_string(::getpid()))).string();
    engine::Runtime runtime(o);
    AddGameHooks(runtime);
    std::string error;
    ASSERT_TRUE(runtime.Init(FirstScene(o), error)) << error;
    auto& context = bridge::BridgeContext::Of(runtime.engine());
    ASSERT_TRUE(context.battleRunning);
    for (int i = 0; i < 5; ++i) runtime.Frame();
    EXPECT_TRUE(context.battleRunning()) << "the gem offer must not open over a battle";
}

} // namespace
} // namespace game

#include "bridge/DesktopJava.h"
#include "progress/ShopData.h"

namespace game {
namespace {

// Boots the game's start-up on a data folder, as a fresh process would.
class GameProcess {
public:
    explicit GameProcess(const fs::path& data) {
        progress::ShopData::ResetForTests();
        options.headless = true;
        options.dataDir = data.string();
        runtime = std::make_unique<engine::Runtime>(options);
        AddGameHooks(*runtime);
        std::string error;
        EXPECT_TRUE(runtime->Init(FirstScene(options), error)) << error;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime->Frame();
    }
    bridge::DesktopJava& java() { return *runtime->engine().Get<bridge::DesktopJava>(); }
    int Gems() {
        progress::ShopData::Load();
        return progress::ShopData::gems;
    }

    engine::RuntimeOptions options;
    std::unique_ptr<engine::Runtime> runtime;
};

// A confirmed order whose answer never reached the shop (the process was killed in between)
// used to stay undelivered for ever: nothing asked the bridge for waiting orders.
TEST(GameSetup, OrderPaidBeforeAKillIsDeliveredOnceAtTheNextStart) {
    const fs::path data = fs::temp_directory_path() / ("setup-orders-" + std::to_string(::getpid()));
    fs::remove_all(data);
    int offer = 0;
    int before = 0;
    {
        GameProcess first(data);
        first.Run(2);
        before = first.Gems();
        const std::string id = progress::ShopData::SetPurchaseID("gems_small");
        ASSERT_FALSE(id.empty());
        ASSERT_TRUE(first.java().payments().Confirm(id));
        offer = progress::ShopData::GetPurchaseData("gems_small")->gems;
        EXPECT_EQ(first.Gems(), before) << "not yet delivered";
        // Killed here: no frame runs, so the answer never reaches the shop.
    }
    int afterRestart = 0;
    {
        GameProcess second(data);
        second.Run(60);
        afterRestart = second.Gems();
        EXPECT_TRUE(progress::ShopData::purchaseIdList.empty());
        EXPECT_TRUE(second.java().UndeliveredOrders().empty());
    }
    {
        GameProcess third(data);
        third.Run(60);
        EXPECT_EQ(third.Gems(), afterRestart) << "granted exactly once";
    }
    EXPECT_EQ(afterRestart, before + offer);
    progress::ShopData::ResetForTests();
    fs::remove_all(data);
}

} // namespace
} // namespace game
