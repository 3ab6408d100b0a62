#pragma once
// The real shop data behind the bridge: stores, preferences and the desktop stand-in on one
// data folder, restartable like a process.
#include "BridgeTestSupport.h"
#include "bridge/ShopPurchases.h"
#include "engine/data/ContentStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/PrefsCipher.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"

namespace bridge::testing {

// The game's notifications as far as payments and events go: straight to the bridge.
class ToBridge final : public progress::ProgressEvents {
public:
    explicit ToBridge(std::unique_ptr<engine::Engine>& engine) : target(engine) {}
    void RequestPayment(std::string_view sku, std::string_view orderId) override {
        bridge::RequestPayment(*target, sku, orderId);
    }
    void ReportEvent(std::string_view event, std::string_view key, std::string_view value) override {
        bridge::ReportEvent(*target, event, key, value);
    }

private:
    std::unique_ptr<engine::Engine>& target;
};

class ShopFixture : public BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        std::filesystem::create_directories(dataDir);
        progress::SetProtectedPrefsSettings(std::nullopt);
        progress::SetContentStore(&content);
        progress::SetProgressEvents(&events);
        Restart();
    }
    void TearDown() override {
        progress::ShopData::ResetForTests();
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
        progress::SetProgressEvents(nullptr);
        BridgeFixture::TearDown();
    }
    // Facilities that must come before the bridge in the engine's system order.
    virtual void AddFacilities() {}
    // Whatever is built on top of the bridge.
    virtual void AfterBridge() {}
    // A new process: stores, preferences and the bridge all start again from storage.
    void Restart() {
        progress::ShopData::ResetForTests();
        prefs = std::make_unique<engine::PlayerPrefs>(dataDir / "prefs.json");
        prefs->Load();
        progress::SetPlayerPrefs(prefs.get());
        realShop = std::make_shared<ShopPurchases>();
        engine.reset();
        engine = std::make_unique<engine::Engine>(engine::ContentStore(GAME_CONTENT_DIR));
        AddFacilities();
        BridgeSettings settings;
        settings.dataFolder = dataDir;
        side = InstallDesktopBridge(*engine, settings, realShop);
        AdManager::Init(*engine);
        AfterBridge();
    }
    int Gems() {
        progress::ShopData::Load();
        return progress::ShopData::gems;
    }
    int OfferGems(const char* sku) { return progress::ShopData::GetPurchaseData(sku)->gems; }

    engine::ContentStore content{GAME_CONTENT_DIR};
    ToBridge events{engine};
    std::unique_ptr<engine::PlayerPrefs> prefs;
    std::shared_ptr<ShopPurchases> realShop;
};

} // namespace bridge::testing
