/*
 * Creates the engine's single bridge manager with the channel component that fits the platform,
 * then links the two directions of traffic. Game code calls the channel through adManager; Java
 * replies enter at ReceiveMessage, are checked by the matching After method and go on to the shop
 * or the channel. Update independently times the gem offer, using the period held by the channel.
 * Both the manager and the shop are found through the engine's BridgeContext.
 */
#include "bridge/AdManager.h"

#include "bridge/AdForGooglePlay.h"
#include "bridge/AdForVexo.h"
#include "bridge/ReplyText.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <cmath>

namespace bridge {

using engine::Cat;
using engine::LogInfo;
using engine::LogWarning;

AdManager& AdManager::instance(engine::Engine& engine) {
    BridgeContext& context = BridgeContext::Of(engine);
    if (!context.manager) Init(engine, context.channel);
    return *context.manager;
}

void AdManager::Init(engine::Engine& engine) { Init(engine, BridgeContext::Of(engine).channel); }

void AdManager::Init(engine::Engine& engine, DistributionChannel channel) {
    BridgeContext& context = BridgeContext::Of(engine);
    if (context.manager) return;

    engine::Object* root = engine.CreateObject("AdManager");
    root->DontDestroyOnLoad();
    AdManager* manager = root->AddComponent<AdManager>();
    manager->platform = channel;
    // Registered before the channel is added, so code that asks for the manager while the channel
    // is being set up finds this one instead of creating a second.
    context.manager = manager;

    engine::Object* holder = engine.CreateObject("", root);
    BaseAd* channelComponent = nullptr;
    switch (channel) {
    case DistributionChannel::platform_233:
    case DistributionChannel::platform_oceanengine:
    case DistributionChannel::XIAO_MI:
        channelComponent = holder->AddComponent<AdForVexo>();
        break;
    case DistributionChannel::Google_Play:
        channelComponent = holder->AddComponent<AdForGooglePlay>();
        break;
    default:
        // Other channels get the plain base component, so adManager is set whatever the platform.
        channelComponent = holder->AddComponent<BaseAd>();
        break;
    }
    manager->adManager = channelComponent;
}

void AdManager::Update() {
    BridgeContext& context = BridgeContext::Of(engine());
    if (context.battleRunning && context.battleRunning()) return;
    BaseAd* channel = adManager.get();
    if (!channel || showGetMoreGem) return;
    const float period = channel->dialogPopTimeNotInGame;
    // A period of 0, below 0 or not a number switches the offer off; never divide by it.
    if (!IsOfferPeriod(period)) return;
    // Whole seconds keep the match below true for a full second, not one exact instant. With a
    // period of 60 and the counter at 1, a time of 60.4 becomes 60, and 60 / 60 equals 1, so the
    // offer opens; the counter then asks for 120. Starting the counter at 1 prevents an offer at
    // second 0.
    const float seconds = std::floor(engine().time().timeSinceLevelLoad);
    if (seconds / period != static_cast<float>(showGetMoreGemTimes)) return;

    // Set before the callback runs, so the callback sees the offer as open. While it stays true,
    // Update opens no other offer; nothing in this class resets it.
    showGetMoreGem = true;
    ++showGetMoreGemTimes;
    if (context.openGemOffer) context.openGemOffer(*this, GEM_OFFER_AMOUNT);
    channel->EventReport(AnalyticsEvent::TIME_POP_OPEN_GEM);
}

// Names must match exactly, including the lower-case "g" in "AftergetPayPrice"; an unknown name is
// ignored.
void AdManager::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "AfterPay") AfterPay(argument);
    else if (method == "AfterCheckPayOrder") AfterCheckPayOrder(argument);
    else if (method == "AftergetPayPrice") AftergetPayPrice(argument);
    else if (method == "AfterFetchConfig") AfterFetchConfig(argument);
    else if (method == "AfterPlayVideo") AfterPlayVideo(argument);
    else if (method == "AfterPlayInterstitial") AfterPlayInterstitial(argument);
}

void AdManager::AfterPay(const std::string& text) {
    LogInfo(LOG_BRIDGE, Cat("pay result ===> ", text));
    if (text.empty()) return;
    const auto fields = SplitReply(text);
    // Exactly a result and an order id: an "&" inside the id would make it none of ours.
    if (fields.size() != 2 || fields[1].empty()) {
        LogWarning(LOG_BRIDGE, "pay reply is not result&order id; ignored");
        return;
    }
    PurchaseSink* shop = BridgeContext::Of(engine()).purchases.get();
    if (!shop) {
        LogWarning(LOG_BRIDGE, "no shop to take a pay reply; ignored");
        return;
    }
    // The result text is passed on as received, so a failed payment also reaches the shop, which
    // has to tell it from a success.
    shop->PurchaseMoney(fields[0], fields[1]);
}

void AdManager::AfterCheckPayOrder(const std::string& text) {
    LogInfo(LOG_BRIDGE, Cat("After Check PayOrder result ===> ", text));
    if (text.empty()) return;
    PurchaseSink* shop = BridgeContext::Of(engine()).purchases.get();
    if (!shop) {
        LogWarning(LOG_BRIDGE, "no shop to take undelivered orders; ignored");
        return;
    }
    shop->Load();
    // Each id listed is delivered as a successful purchase. Empty pieces are skipped, so "A1&&A2"
    // delivers A1 and A2.
    for (std::string_view orderId : SplitReply(text))
        if (!orderId.empty()) shop->PurchaseMoney("success", orderId);
}

void AdManager::AftergetPayPrice(const std::string& text) {
    LogInfo(LOG_BRIDGE, Cat("return price ===> ", text));
    if (text.empty()) return;
    const auto fields = SplitReply(text);
    BaseAd* channel = adManager.get();
    if (fields.size() != 2 || fields[0].empty() || !channel) return;
    // "gem_pack&4.99" stores "4.99" under "gem_pack", and a later reply for the same product
    // replaces it. An empty price is stored too; only an empty product name is refused.
    channel->PurchasePrice[std::string(fields[0])] = std::string(fields[1]);
}

void AdManager::AfterFetchConfig(const std::string& text) {
    LogInfo(LOG_BRIDGE, Cat("AfterFetchConfig ", text));
    // Any other reply leaves the channel's current settings untouched.
    if (text != "success") return;
    if (BaseAd* channel = adManager.get()) channel->GetValue();
}

void AdManager::AfterPlayVideo(const std::string& text) {
    LogInfo(LOG_BRIDGE, Cat("VideoComplete ====>", text));
    BaseAd* channel = adManager.get();
    if (!channel) return;
    // Runs the handlers stored by the channel's showRewardVideoAd. Text other than these two words
    // runs neither.
    if (text == "success") channel->RunRewardSuccess();
    else if (text == "fail") channel->RunRewardFail();
}

void AdManager::AfterPlayInterstitial(const std::string& text) { (void)text; }

} // namespace bridge
