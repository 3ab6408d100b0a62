/*
 * Passes ad, analytics and channel requests to a static Java helper, mostly through CallJava,
 * which drops them when no class is bound. Rewarded videos take a longer path: the handlers are
 * stored, the video is requested, and a routine started on the manager asks Java for the outcome
 * frame by frame until it can run one of them. Update separately watches for the exit key.
 */
#include "bridge/AdForVexo.h"

#include "bridge/AdManager.h"
#include "bridge/JavaBridge.h"
#include "engine/base/Log.h"

namespace bridge {

using engine::LogInfo;

void AdForVexo::Awake() {
    // Without the class the channel stays, doing nothing.
    if (BindJavaClass(JAVA_CLASS)) EventReport(AnalyticsEvent::OPEN_GAME);
}

void AdForVexo::Update() {
    const BridgeContext& ctx = context();
    // The order matters: exitKeyDown is an optional callback, so it is tested for being set before
    // it is called.
    if (!ctx.android || !ctx.exitKeyDown || !ctx.exitKeyDown()) return;
    LogInfo(LOG_BRIDGE, "Exit App");
    appExit();
}

// Holds the null check for calls that return nothing; methods needing an answer test vexoHelper
// themselves, as they must choose a value for the unbound case.
void AdForVexo::CallJava(const char* method, const JavaArgs& args) {
    if (vexoHelper) vexoHelper->CallStatic(method, args);
}

void AdForVexo::hideBannerAd() { CallJava("hideBannerAd"); }

std::optional<std::string> AdForVexo::getControlParameters(const std::string& key) {
    if (!vexoHelper) return std::nullopt;
    return vexoHelper->CallStaticString("getControlParameters", {key});
}

void AdForVexo::showBannerAd(int a, int b, int c) { CallJava("showBannerAd", {a, b, c}); }
void AdForVexo::showNativeAd(int a) { CallJava("showNativeAd", {a}); }

void AdForVexo::EventReport(AnalyticsEvent event, const std::string& key, const std::string& value) {
    CallJava("onEventCustom", {std::string(AnalyticsEventName(event)), key, value});
}

void AdForVexo::showSquareAd() { CallJava("showSquareAd"); }

void AdForVexo::showRewardVideoAd(const std::string& placement, BridgeAction succeed, BridgeAction fail) {
    (void)placement;
    // The handlers must be in place first, since the two early exits below run them immediately.
    StoreRewardHandlers(std::move(succeed), std::move(fail), false);
    if (!isRewardVideoAdLoaded()) {
        LogInfo(LOG_BRIDGE, "Video Load Fail");
        RunRewardFail();
        return;
    }
    // Off Android isRewardVideoAdLoaded answers true, so control reaches this point and the reward
    // is given without a video.
    if (!RunningOnAndroid()) {
        RunRewardSuccess();
        return;
    }
    LogInfo(LOG_BRIDGE, "Play Video");
    CallJava("showRewardVideoAd", {1});
    if (AdManager* m = manager()) {
        // One poll per request: the polls of earlier requests that never got an answer stop
        // here instead of piling up a Java call per frame each.
        m->StopAllRoutines();
        m->StartRoutine(PollRewardVideoResult());
        if (m->platform == DistributionChannel::platform_oceanengine) onEventPurchase();
    }
}

// Waits a frame before each question, so the first one comes the frame after the request. An
// unbound class reads as 0, which is neither outcome, and the loop goes on. It has no time limit:
// without an answer it ends only when the manager's routines are stopped, as the next video
// request does.
engine::Routine AdForVexo::PollRewardVideoResult() {
    while (true) {
        co_await engine::NextFrame{};
        const int result = vexoHelper ? vexoHelper->CallStaticInt("rewardVideoCallBack") : 0;
        if (result == VIDEO_WATCHED || result == VIDEO_FAILED) {
            if (result == VIDEO_WATCHED) RunRewardSuccess();
            else RunRewardFail();
            if (AdManager* m = manager()) m->StopAllRoutines();
            co_return;
        }
    }
}

void AdForVexo::showAntiAddictionTips() { CallJava("showAntiAddictionTips"); }
void AdForVexo::showBannerAd(int a) { CallJava("showBannerAd", {a}); }
void AdForVexo::appExit() { CallJava("appExit"); }

void AdForVexo::showInterstitialAd(int a) {
    // A request made before an ad has loaded is dropped, not queued.
    if (vexoHelper && vexoHelper->CallStaticBool("isInterstitialAdLoaded")) CallJava("showInterstitialAd", {a});
}

// Only the first argument reaches Java, so this makes the same call as the one-argument overload.
void AdForVexo::showNativeAd(int a, int b, int c) {
    (void)b, (void)c;
    CallJava("showNativeAd", {a});
}

void AdForVexo::hideNativeAd() { CallJava("hideNativeAd"); }

bool AdForVexo::isRewardVideoAdLoaded() {
    if (!RunningOnAndroid()) return true;
    return vexoHelper && vexoHelper->CallStaticBool("isRewardVideoAdLoaded");
}

void AdForVexo::showToast(const std::string& text) { CallJava("showToast", {text}); }
void AdForVexo::onEventPurchase() { CallJava("onEventPurchase"); }
void AdForVexo::hideSquareAd() { CallJava("hideSquareAd"); }
void AdForVexo::showAuthenticationDialog() { CallJava("showAuthenticationDialog"); }
void AdForVexo::onEventRegister() { CallJava("onEventRegister"); }

void AdForVexo::EventReport(AnalyticsEvent event) {
    CallJava("onEventCustom", {std::string(AnalyticsEventName(event))});
}

} // namespace bridge
