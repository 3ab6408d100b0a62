#pragma once
// An engine with the bridge on the desktop stand-in, a shop that keeps a list of pending
// orders, and frames of 0.1 s.
#include "bridge/AdManager.h"
#include "bridge/BridgeSetup.h"
#include "bridge/DesktopJava.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace bridge::testing {

// Honours an answer only for an order it waits for, like the real shop.
class ListShop final : public PurchaseSink {
public:
    std::vector<std::string> pending;
    std::vector<std::string> delivered;
    bool adsOff = false;
    int loads = 0;

    void Load() override { ++loads; }
    bool PurchaseMoney(std::string_view result, std::string_view orderId) override {
        auto it = std::find(pending.begin(), pending.end(), orderId);
        if (it == pending.end()) return false;
        pending.erase(it);
        if (result != "success") return false;
        delivered.emplace_back(orderId);
        return true;
    }
    bool HasDisabledAds() override { return adsOff; }
};

class BridgeFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.1f;

    void SetUp() override {
        dataDir = std::filesystem::path(::testing::TempDir()) /
                  engine::Cat("bridge-", ::getpid(), "-", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }

    // A fresh process: a new engine on the same data folder and the same shop.
    void Start(DistributionChannel channel, bool android = true) {
        side.reset();
        engine.reset();
        engine = std::make_unique<engine::Engine>(engine::ContentStore(GAME_CONTENT_DIR));
        BridgeSettings settings;
        settings.channel = channel;
        settings.android = android;
        settings.dataFolder = dataDir;
        side = InstallDesktopBridge(*engine, settings, shop);
        AdManager::Init(*engine);
    }
    AdManager& manager() { return AdManager::instance(*engine); }
    BaseAd& ad() { return *manager().adManager; }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += FRAME) engine->Frame(FRAME);
    }
    // A reply as the Java side would send it.
    void Reply(const std::string& method, const std::string& text) {
        engine->messages().Send("AdManager", method, text);
        Run(FRAME);
    }

    std::filesystem::path dataDir;
    std::shared_ptr<ListShop> shop = std::make_shared<ListShop>();
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<DesktopJava> side;
};

} // namespace bridge::testing
