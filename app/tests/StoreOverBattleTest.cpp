// The store opened from a running battle, in the game's own start-up: the battle stands
// still under it while the store itself keeps moving, and Back puts the player back into
// the same battle at the same moment.
#include "app/GameSetup.h"
#include "battle/GameController.h"
#include "engine/core/Engine.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scenes.h"
#include "menus/ShopMenu.h"
#include "progress/ShopData.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(StoreOverABattle, BackResumesTheBattleWhereItStood) {
    const fs::path data = fs::temp_directory_path() / ("store-over-battle-" + std::to_string(::getpid()));
    fs::remove_all(data);
    progress::ShopData::ResetForTests();
    engine::RuntimeOptions o;
    o.headless = true;
    o.level = "Skirmish1";
    o.dataDir = data.string();
    {
        engine::Runtime runtime(o);
        AddGameHooks(runtime);
        std::string error;
        ASSERT_TRUE(runtime.Init(FirstScene(o), error)) << error;
        engine::Engine& e = runtime.engine();
        for (int i = 0; i < 120; ++i) runtime.Frame();
        battle::GameController* gc = battle::GameController::instance;
        ASSERT_NE(gc, nullptr);

        gc->OpenShop(); // the HUD's store button
        const float stoodAt = e.time().time;
        for (int i = 0; i < 10 && !menus::ShopMenu::instance; ++i) runtime.Frame();
        menus::ShopMenu* shop = menus::ShopMenu::instance;
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(e.time().timeScale, 0.0f);

        // The battle stands; the store's gem counter still climbs.
        progress::ShopData::Load();
        progress::ShopData::gems += 300;
        progress::ShopData::gemsToDisplay += 300.0f;
        for (int i = 0; i < 60; ++i) runtime.Frame();
        EXPECT_EQ(e.time().time, stoodAt);
        EXPECT_GT(shop->gems, 10.0f) << "the counter froze with the battle";

        shop->BackButton();
        runtime.Frame();
        EXPECT_EQ(menus::ShopMenu::instance, nullptr);
        EXPECT_EQ(e.scenes().activeSceneName(), "GameScene");
        EXPECT_EQ(battle::GameController::instance, gc) << "the same battle, not a new one";
        EXPECT_EQ(e.time().timeScale, 1.0f);
        EXPECT_LE(e.time().time - stoodAt, 1.5f / 60.0f) << "resumes at the moment it was left";
        runtime.Frame();
        EXPECT_GT(e.time().time, stoodAt) << "and runs on";
    }
    progress::ShopData::ResetForTests();
    fs::remove_all(data);
}

} // namespace
} // namespace game
