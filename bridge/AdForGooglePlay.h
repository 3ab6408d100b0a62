#pragma once
// The Google Play channel: ads, payment, prices, the undelivered-order check, remote
// configuration, analytics and the store-rating prompt through com.tovr.general.ad.AdSDK.
// Outcomes come back as replies to the "AdManager" object. The only channel that applies
// remote configuration.
#include "bridge/BaseAd.h"

namespace bridge {

class AdForGooglePlay : public BaseAd {
public:
    static constexpr const char* JAVA_CLASS = "com.tovr.general.ad.AdSDK";
    static constexpr float CONFIG_FETCH_DELAY = 3.0f;

    using BaseAd::EventReport;
    using BaseAd::showBannerAd;
    using BaseAd::showInterstitialAd;

    // Binds the Java class, reports OPEN_GAME and asks for the configuration 3 s later.
    void Awake() override;

    void showBannerAd(const std::string& position) override;
    void getPayPrice(const std::string& sku, const std::string& productType) override;
    void hideBannerAd() override;
    void checkPayOrder() override;
    std::optional<std::string> getControlParameters(const std::string& key) override;
    // Reads "TimePop_Up", "TimePop_Up_All" and "OpenLevel".
    void GetValue() override;
    void EventReport(AnalyticsEvent event, const std::string& key, const std::string& value) override;
    void showRewardVideoAd(const std::string& placement, BridgeAction succeed, BridgeAction fail) override;
    void showAntiAddictionTips() override;
    void appExit() override;
    void showAssess() override;
    void ShowPay(const std::string& sku, const std::string& orderId) override;
    bool isRewardVideoAdLoaded() override;
    void showToast(const std::string& text) override;
    void onEventPurchase() override;
    void showAuthenticationDialog() override;
    void onEventRegister() override;
    void EventReport(AnalyticsEvent event) override;
    // Nothing at all once the player has bought the removal of ads.
    void showInterstitialAd(const std::string& placement) override;

private:
    engine::Routine FetchConfigAfterDelay();
    // An offer period from the configuration: 0 (no offer) unless it is a finite number
    // above 0.
    float ReadPeriod(const char* key);
};

} // namespace bridge
