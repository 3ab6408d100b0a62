/*
 * Supplies the default answers of a channel: price, order, payment and video requests are answered
 * through the engine's AdManager before the call returns, and the rest do nothing. It also holds
 * the machinery for rewarded videos, where StoreRewardHandlers keeps one request's outcomes as a
 * pair of handlers and RunReward takes the pair out and runs one. The manager and Java side are
 * looked up through BridgeContext at each use; without a manager the answer is dropped.
 */
#include "bridge/BaseAd.h"

#include "bridge/AdManager.h"
#include "bridge/JavaBridge.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace bridge {

BridgeAction::BridgeAction(engine::Component& guard, std::function<void()> action)
    : run(std::move(action)), guarded(true), owner(&guard) {}

void BridgeAction::operator()() const {
    if (!run) return;
    if (guarded) {
        // A component can still be reachable while its object already reports itself destroyed, so
        // both are checked.
        engine::Component* alive = owner.get();
        if (!alive || alive->object().IsDestroyed()) return;
    }
    run();
}

// ---- the channel without an SDK ----------------------------------------------------------

void BaseAd::showBannerAd(const std::string& position) { (void)position; }

void BaseAd::getPayPrice(const std::string& sku, const std::string& productType) {
    (void)productType;
    // The answer joins sku and price with an ampersand: sku "gems" gives "gems&1.99$".
    if (AdManager* m = manager()) m->AftergetPayPrice(sku + "&1.99$");
}

void BaseAd::hideBannerAd() {}

void BaseAd::checkPayOrder() {
    if (AdManager* m = manager()) m->AfterCheckPayOrder("");
}

std::optional<std::string> BaseAd::getControlParameters(const std::string& key) {
    (void)key;
    return std::string();
}

void BaseAd::showBannerAd(int a, int b, int c) { (void)a, (void)b, (void)c; }
void BaseAd::GetValue() {}
void BaseAd::showNativeAd(int a) { (void)a; }

void BaseAd::EventReport(AnalyticsEvent event, const std::string& key, const std::string& value) {
    (void)event, (void)key, (void)value;
}

void BaseAd::showSquareAd() {}

void BaseAd::showRewardVideoAd(const std::string& placement, BridgeAction succeed, BridgeAction fail) {
    (void)placement, (void)fail;
    const AdManager* m = manager();
    // Succeeds at once only on channel None; on another channel neither handler runs.
    if (succeed && m && m->platform == DistributionChannel::None) succeed();
}

void BaseAd::showAntiAddictionTips() {}
void BaseAd::showBannerAd(int a) { (void)a; }
void BaseAd::appExit() {}
void BaseAd::showInterstitialAd(int a) { (void)a; }
void BaseAd::showNativeAd(int a, int b, int c) { (void)a, (void)b, (void)c; }
void BaseAd::showAssess() {}
void BaseAd::hideNativeAd() {}

void BaseAd::ShowPay(const std::string& sku, const std::string& orderId) {
    engine::LogInfo(LOG_BRIDGE, engine::Cat("OrderId ==>", orderId, " goodsId ==> ", sku));
    if (AdManager* m = manager()) m->AfterPay("success&" + orderId);
}

bool BaseAd::isRewardVideoAdLoaded() { return false; }
void BaseAd::showToast(const std::string& text) { (void)text; }
void BaseAd::onEventPurchase() {}
void BaseAd::hideSquareAd() {}
void BaseAd::showAuthenticationDialog() {}
void BaseAd::onEventRegister() {}
void BaseAd::EventReport(AnalyticsEvent event) { (void)event; }
void BaseAd::showInterstitialAd(const std::string& placement) { (void)placement; }

// ---- shared by the channels --------------------------------------------------------------

bool BaseAd::RunRewardSuccess() { return RunReward(true); }
bool BaseAd::RunRewardFail() { return RunReward(false); }

// Moves the chosen handler into a local and clears both members before running it. The handler may
// start the next video and store a new pair, which clearing afterwards would wipe.
bool BaseAd::RunReward(bool success) {
    std::function<void()> handler = std::move(success ? RewardSuccessCallback : RewardFailCallback);
    RewardSuccessCallback = nullptr;
    RewardFailCallback = nullptr;
    if (!handler) return false;
    handler();
    return true;
}

void BaseAd::RewardVideoCallbacks::Success() const {
    if (logOutcome) engine::LogInfo(LOG_BRIDGE, "Video Success");
    if (succeed) succeed();
}

void BaseAd::RewardVideoCallbacks::Fail() const {
    if (logOutcome) engine::LogInfo(LOG_BRIDGE, "Video Fail");
    if (fail) fail();
    // The caller's fail action has just run and may have destroyed this channel, hence the lookup
    // through the handle.
    if (BaseAd* channel = owner.get()) channel->showToast("视频播放失败");
}

// Both handlers share one callbacks object, which lives as long as either of them. A new request
// replaces an unanswered pair, whose actions then never run.
void BaseAd::StoreRewardHandlers(BridgeAction succeed, BridgeAction fail, bool logOutcome) {
    auto callbacks = std::make_shared<RewardVideoCallbacks>();
    callbacks->succeed = std::move(succeed);
    callbacks->fail = std::move(fail);
    callbacks->owner = this;
    callbacks->logOutcome = logOutcome;
    RewardSuccessCallback = [callbacks] { callbacks->Success(); };
    RewardFailCallback = [callbacks] { callbacks->Fail(); };
}

BridgeContext& BaseAd::context() const { return BridgeContext::Of(engine()); }

bool BaseAd::RunningOnAndroid() const { return context().android; }

AdManager* BaseAd::manager() const { return context().manager.get(); }

bool BaseAd::BindJavaClass(const char* className) {
    BridgeContext& ctx = context();
    // Remains the logged reason when the context has no Java side; otherwise BindClass gets the
    // string to fill in.
    std::string error = "there is no Java side";
    std::shared_ptr<JavaClass> bound = ctx.java ? ctx.java->BindClass(className, error) : nullptr;
    if (!bound) {
        engine::LogWarning(LOG_BRIDGE, engine::Cat("Can't find sdk: ", error));
        return false;
    }
    vexoHelper = std::move(bound);
    return true;
}

} // namespace bridge
