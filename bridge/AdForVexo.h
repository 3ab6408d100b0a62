#pragma once
// The publisher's channel (platform_233, platform_oceanengine, XIAO_MI): ads, analytics and
// channel services through com.vexo.VexoHelper. A rewarded video's outcome is read by
// polling the class once per frame. Payment, prices and configuration keep the answers of
// the channel without an SDK.
#include "bridge/BaseAd.h"
#include "bridge/JavaBridge.h"

namespace bridge {

class AdForVexo : public BaseAd {
public:
    static constexpr const char* JAVA_CLASS = "com.vexo.VexoHelper";
    // Answers of "rewardVideoCallBack"; anything else means no result yet.
    static constexpr int VIDEO_WATCHED = 2;
    static constexpr int VIDEO_FAILED = 3;

    using BaseAd::EventReport;
    using BaseAd::showBannerAd;
    using BaseAd::showInterstitialAd;
    using BaseAd::showNativeAd;

    // Binds the Java class and reports OPEN_GAME.
    void Awake() override;
    // Leaves the app on the back, Home or Menu key (Android only).
    void Update() override;

    void hideBannerAd() override;
    std::optional<std::string> getControlParameters(const std::string& key) override;
    void showBannerAd(int a, int b, int c) override;
    void showNativeAd(int a) override;
    void EventReport(AnalyticsEvent event, const std::string& key, const std::string& value) override;
    void showSquareAd() override;
    void showRewardVideoAd(const std::string& placement, BridgeAction succeed, BridgeAction fail) override;
    void showAntiAddictionTips() override;
    void showBannerAd(int a) override;
    void appExit() override;
    void showInterstitialAd(int a) override;
    void showNativeAd(int a, int b, int c) override;
    void hideNativeAd() override;
    bool isRewardVideoAdLoaded() override;
    void showToast(const std::string& text) override;
    void onEventPurchase() override;
    void hideSquareAd() override;
    void showAuthenticationDialog() override;
    void onEventRegister() override;
    void EventReport(AnalyticsEvent event) override;

private:
    // Runs on the manager's object, so that a result stops every poll there at once.
    engine::Routine PollRewardVideoResult();
    void CallJava(const char* method, const JavaArgs& args = {});
};

} // namespace bridge
