/*
 * Turns the game's ad, payment and analytics requests into static calls on one Java class; each
 * call is skipped while no class is bound. Configuration values are read back directly, but
 * payments, prices and video outcomes arrive later as replies to AdManager. Configuration runs
 * from Awake through a delayed FetchConfig to AdManager's AfterFetchConfig, which calls GetValue
 * here to fill the offer period that AdManager's Update reads.
 */
#include "bridge/AdForGooglePlay.h"

#include "bridge/JavaBridge.h"
#include "bridge/ReplyText.h"
#include "engine/base/Log.h"

namespace bridge {

using engine::Cat;
using engine::LogInfo;

void AdForGooglePlay::Awake() {
    // A failed bind ends the start-up here: no event is reported and no configuration is
    // requested.
    if (!BindJavaClass(JAVA_CLASS)) return;
    EventReport(AnalyticsEvent::OPEN_GAME);
    StartRoutine(FetchConfigAfterDelay());
}

engine::Routine AdForGooglePlay::FetchConfigAfterDelay() {
    co_await engine::WaitSeconds{CONFIG_FETCH_DELAY};
    if (vexoHelper) vexoHelper->CallStatic("FetchConfig");
}

void AdForGooglePlay::showBannerAd(const std::string& position) {
    if (vexoHelper) vexoHelper->CallStatic("ShowBanner", {position});
}

void AdForGooglePlay::getPayPrice(const std::string& sku, const std::string& productType) {
    LogInfo(LOG_BRIDGE, Cat("getPayPrice ======> ", sku));
    if (vexoHelper) vexoHelper->CallStatic("getPayPrice", {sku, productType});
}

void AdForGooglePlay::hideBannerAd() {
    if (vexoHelper) vexoHelper->CallStatic("CloseBanner");
}

void AdForGooglePlay::checkPayOrder() {
    if (vexoHelper) vexoHelper->CallStatic("checkPayOrder");
}

std::optional<std::string> AdForGooglePlay::getControlParameters(const std::string& key) {
    // An empty optional means there was no class to ask; the empty text below stands in for a
    // missing value in the log alone, and the caller still receives the optional itself.
    if (!vexoHelper) return std::nullopt;
    std::optional<std::string> value = vexoHelper->CallStaticString("GetOnlineValue", {key});
    LogInfo(LOG_BRIDGE, Cat("GetOnlineValue ", key, " ", value.value_or("")));
    return value;
}

// A missing value, text that does not parse and a number refused by IsOfferPeriod all end as 0:
// "90" gives 90, "-5" gives 0.
float AdForGooglePlay::ReadPeriod(const char* key) {
    const std::optional<std::string> text = getControlParameters(key);
    const std::optional<float> value = text ? ParseDecimal(*text) : std::nullopt;
    return value && IsOfferPeriod(*value) ? *value : 0.0f;
}

void AdForGooglePlay::GetValue() {
    // A delayed fetch still waiting on this component is dropped, since its answer is already
    // here.
    StopAllRoutines();
    dialogPopTime = ReadPeriod("TimePop_Up");
    dialogPopTimeNotInGame = ReadPeriod("TimePop_Up_All");
    // An empty optional never equals one holding "1", so a missing value gives false, as does any
    // text other than exactly "1".
    gameOpenAd = getControlParameters("OpenLevel") == std::optional<std::string>("1");
}

void AdForGooglePlay::EventReport(AnalyticsEvent event, const std::string& key, const std::string& value) {
    const std::string name(AnalyticsEventName(event));
    LogInfo(LOG_BRIDGE, Cat("EVENT REPORT ======>", name));
    if (vexoHelper) vexoHelper->CallStatic("LogEvent", {name, key, value, 3});
}

void AdForGooglePlay::EventReport(AnalyticsEvent event) {
    const std::string name(AnalyticsEventName(event));
    LogInfo(LOG_BRIDGE, Cat("EVENT REPORT ======>", name));
    if (vexoHelper) vexoHelper->CallStatic("LogEvent", {name});
}

void AdForGooglePlay::showRewardVideoAd(const std::string& placement, BridgeAction succeed, BridgeAction fail) {
    (void)placement;
    // Stored before the checks below, because both the failure and the success branch run whatever
    // handlers are stored.
    StoreRewardHandlers(std::move(succeed), std::move(fail), true);
    if (!isRewardVideoAdLoaded()) {
        LogInfo(LOG_BRIDGE, "Video Load Fail");
        RunRewardFail();
    } else if (!RunningOnAndroid()) {
        // Away from Android there is no video to play, so the reward is granted at once.
        RunRewardSuccess();
    } else {
        // Neither handler runs here; the Java side's "AfterPlayVideo" reply picks one through
        // AdManager.
        LogInfo(LOG_BRIDGE, "Play Video");
        if (vexoHelper) vexoHelper->CallStatic("ShowVideo");
    }
}

void AdForGooglePlay::showAntiAddictionTips() {}
void AdForGooglePlay::appExit() {}

void AdForGooglePlay::showAssess() {
    if (vexoHelper) vexoHelper->CallStatic("showGooglePlayAssess");
}

void AdForGooglePlay::ShowPay(const std::string& sku, const std::string& orderId) {
    LogInfo(LOG_BRIDGE, Cat("OrderId ==>", orderId, " goodsId ==> ", sku));
    if (vexoHelper) vexoHelper->CallStatic("ShowPay", {sku, orderId});
}

bool AdForGooglePlay::isRewardVideoAdLoaded() {
    if (!RunningOnAndroid()) return true;
    return vexoHelper && vexoHelper->CallStaticBool("isVideoLoaded");
}

void AdForGooglePlay::showToast(const std::string& text) { (void)text; }
void AdForGooglePlay::onEventPurchase() {}
void AdForGooglePlay::showAuthenticationDialog() {}
void AdForGooglePlay::onEventRegister() {}

void AdForGooglePlay::showInterstitialAd(const std::string& placement) {
    PurchaseSink* shop = context().purchases.get();
    // Without a shop the purchase cannot be checked, and the ad is still requested.
    if (shop && shop->HasDisabledAds()) return;
    LogInfo(LOG_BRIDGE, Cat("ShowInterstitial ", placement));
    if (vexoHelper) vexoHelper->CallStatic("ShowInterstitial", {placement});
}

} // namespace bridge
