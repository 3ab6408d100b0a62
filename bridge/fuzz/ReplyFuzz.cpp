// Feeds arbitrary reply texts to the bridge manager: the first byte picks the reply, the rest
// is its text. A rewarded video and a pending order wait, so every reply path has state to
// act on. Nothing may crash or hang.
#include "bridge/AdManager.h"
#include "bridge/BridgeSetup.h"
#include "bridge/ReplyText.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class QuietSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view, std::string_view) override {}
};

class PendingShop final : public bridge::PurchaseSink {
public:
    void Load() override {}
    bool PurchaseMoney(std::string_view result, std::string_view orderId) override {
        return result == "success" && orderId == "gems_small_1";
    }
    bool HasDisabledAds() override { return false; }
};

constexpr const char* REPLIES[] = {"AfterPay",         "AfterCheckPayOrder", "AftergetPayPrice",
                                   "AfterFetchConfig", "AfterPlayVideo",     "AfterPlayInterstitial"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietSink sink;
    engine::SetLogSink(&sink);
    if (size == 0) return 0;
    const char* method = REPLIES[data[0] % std::size(REPLIES)];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    engine::Engine engine;
    bridge::BridgeSettings settings;
    settings.android = true;
    bridge::InstallDesktopBridge(engine, settings, std::make_shared<PendingShop>());
    bridge::AdManager& manager = bridge::AdManager::instance(engine);
    manager.adManager->showRewardVideoAd("GetGem", [] {}, [] {});
    engine.messages().Send("AdManager", method, text);
    engine.Frame(0.1f);
    (void)bridge::ParseDecimal(text);
    (void)manager.adManager->dialogPopTime;
    return 0;
}
