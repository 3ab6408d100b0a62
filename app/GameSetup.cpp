#include "app/GameSetup.h"

#include "app/GameEvents.h"
#include "bridge/AdManager.h"
#include "bridge/BridgeSetup.h"
#include "bridge/ShopPurchases.h"
#include "menus/MenusComponents.h"
#include "progress/ProgressServices.h"

#include <memory>

namespace game {

namespace {

// The stores are static; they reach the running engine's preferences and content through
// these, set once per run and taken back when the runtime ends.
struct StoreWiring {
    std::unique_ptr<GameEvents> events;
    ~StoreWiring() {
        progress::SetProgressEvents(nullptr);
        progress::SetPlayerPrefs(nullptr);
        progress::SetContentStore(nullptr);
    }
};

bool Start(engine::Engine& engine, const engine::RuntimeOptions& options, std::string& error) {
    menus::RegisterComponents();

    static StoreWiring wiring;
    progress::SetPlayerPrefs(engine.Get<engine::PlayerPrefs>());
    progress::SetContentStore(&engine.content());
    wiring.events = std::make_unique<GameEvents>(engine);
    progress::SetProgressEvents(wiring.events.get());

    auto channel = bridge::ParseDistributionChannel(options.channel);
    if (!channel) {
        error = "unknown distribution channel '" + options.channel + "'";
        return false;
    }
    bridge::BridgeSettings settings;
    settings.channel = *channel;
    settings.android = options.android;
    if (auto* prefs = engine.Get<engine::PlayerPrefs>()) settings.dataFolder = prefs->file().parent_path();
    bridge::InstallDesktopBridge(engine, settings, std::make_shared<bridge::ShopPurchases>());
    return true;
}

} // namespace

void AddGameHooks(engine::Runtime& runtime) { runtime.AddStartupHook(Start); }

std::string FirstScene(const engine::RuntimeOptions& options) {
    (void)options;
    return "StartScene";
}

} // namespace game
