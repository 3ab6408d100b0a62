#pragma once
// The bridge manager: one per engine, on a root object named "AdManager" that survives
// scene changes. It owns the channel component (on a child object) that game code calls,
// receives the Java side's replies as engine messages, and opens the out-of-battle gem
// offer on its period.
//
//   bridge::AdManager::instance(engine).adManager->showInterstitialAd("time");
//   if (bridge::AdManager::instance(engine).platform == bridge::DistributionChannel::Google_Play) ...
#include "bridge/BaseAd.h"
#include "bridge/BridgeContext.h"
#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace bridge {

class AdManager : public engine::Component {
public:
    // The engine's manager; created with the context's channel when there is none yet.
    static AdManager& instance(engine::Engine& engine);
    // Creates the manager with that channel unless one exists (then the channel is ignored).
    static void Init(engine::Engine& engine, DistributionChannel channel);
    // Init with the context's channel (the one the command line chose).
    static void Init(engine::Engine& engine);

    DistributionChannel platform = DistributionChannel::None;
    engine::Handle<BaseAd> adManager;
    bool GameScoreState = false;
    bool showGetMoreGem = false;
    int showGetMoreGemTimes = 1;

    // The out-of-battle gem offer.
    void Update() override;
    // Replies from the Java side, by method name.
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void AfterPay(const std::string& text);
    void AfterCheckPayOrder(const std::string& text);
    void AftergetPayPrice(const std::string& text);
    void AfterFetchConfig(const std::string& text);
    void AfterPlayVideo(const std::string& text);
    void AfterPlayInterstitial(const std::string& text);

    static constexpr int GEM_OFFER_AMOUNT = 300;
};

} // namespace bridge
