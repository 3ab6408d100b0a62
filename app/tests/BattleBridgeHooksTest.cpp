// The battle's ads and analytics reach the bridge's channel component.
#include "app/BattleBridgeHooks.h"

#include "bridge/AdManager.h"
#include "bridge/BaseAd.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Stands in for a channel's ad component: each override appends one line of text, so a test can
// compare the order and the arguments of several calls in one go.
struct RecordingAd : bridge::BaseAd {
    using bridge::BaseAd::showBannerAd;
    using bridge::BaseAd::showInterstitialAd;
    using bridge::BaseAd::EventReport;
    std::vector<std::string> calls;
    void showBannerAd(const std::string& position) override { calls.push_back("banner " + position); }
    // The three numbers are joined without a separator: (3, 0, 2) is recorded as "banner 302".
    void showBannerAd(int a, int b, int c) override {
        calls.push_back("banner " + std::to_string(a) + std::to_string(b) + std::to_string(c));
    }
    void hideBannerAd() override { calls.emplace_back("hide"); }
    void showInterstitialAd(const std::string& placement) override { calls.push_back("interstitial " + placement); }
    void EventReport(bridge::AnalyticsEvent event, const std::string& key, const std::string& value) override {
        calls.push_back(std::string(bridge::AnalyticsEventName(event)) + " " + key + " " + value);
    }
    void EventReport(bridge::AnalyticsEvent event) override { calls.emplace_back(bridge::AnalyticsEventName(event)); }
};

struct Rig {
    // Declared first because the hooks are built from it, and so destroyed last.
    engine::Engine engine;
    RecordingAd* ad = nullptr;
    // Built before the constructor body sets the channel and the recorder, so the tests pass only
    // if the hooks read both from the manager at call time.
    BattleBridgeHooks hooks{engine};
    explicit Rig(bridge::DistributionChannel channel) {
        bridge::AdManager& manager = bridge::AdManager::instance(engine);
        manager.platform = channel;
        ad = engine.CreateObject("RecordingAd")->AddComponent<RecordingAd>();
        manager.adManager = ad;
    }
};

TEST(BattleBridgeHooks, EventsGoByNameWithOrWithoutAKeyAndUnknownNamesAreDropped) {
    Rig rig(bridge::DistributionChannel::Google_Play);
    engine::testing::LogCapture log;
    rig.hooks.LogEvent("PLAY_TOURNAMENT", "Round", "HARD_3");
    // An empty key and value must lead to the overload that takes the event alone, which records
    // the bare name.
    rig.hooks.LogEvent("TIME_POP_OPEN", "", "");
    rig.hooks.LogEvent("PLAY_SOMETHING_ELSE", "Level", "1");
    EXPECT_EQ(rig.ad->calls, (std::vector<std::string>{"PLAY_TOURNAMENT Round HARD_3", "TIME_POP_OPEN"}));
    // Exactly one logged problem: the unknown name is reported, and the two known ones log
    // nothing.
    EXPECT_EQ(log.CountProblems(), 1u);
}

TEST(BattleBridgeHooks, AdsAndSwitchesReachTheChannelComponent) {
    Rig rig(bridge::DistributionChannel::XIAO_MI);
    rig.ad->gameOpenAd = true;
    rig.ad->dialogPopTime = 90.0f;
    rig.hooks.ShowBannerAd("up");
    rig.hooks.ShowBannerAd(3, 0, 2);
    rig.hooks.ShowInterstitialAd("normal");
    rig.hooks.HideBannerAd();
    EXPECT_EQ(rig.ad->calls, (std::vector<std::string>{"banner up", "banner 302", "interstitial normal", "hide"}));
    EXPECT_TRUE(rig.hooks.GameOpenAd());
    EXPECT_FLOAT_EQ(rig.hooks.DialogPopTime(), 90.0f);
    // Headless: the offer would stop the clock with no one to close it.
    EXPECT_FLOAT_EQ(BattleBridgeHooks(rig.engine, false).DialogPopTime(), 0.0f);
}

TEST(BattleBridgeHooks, ChannelsTheBattleTellsApart) {
    const struct {
        bridge::DistributionChannel channel;
        battle::AdChannel expected;
    } cases[] = {
        {bridge::DistributionChannel::Google_Play, battle::AdChannel::GOOGLE_PLAY},
        {bridge::DistributionChannel::XIAO_MI, battle::AdChannel::XIAO_MI},
        {bridge::DistributionChannel::platform_233, battle::AdChannel::OTHER},
        {bridge::DistributionChannel::None, battle::AdChannel::OTHER},
    };
    for (const auto& c : cases) {
        // Adds the channel's number to a failure message, as the cases share one EXPECT line.
        SCOPED_TRACE(static_cast<int>(c.channel));
        // A new engine and manager setup for each case, so no channel carries over to the next.
        Rig rig(c.channel);
        EXPECT_EQ(rig.hooks.Channel(), c.expected);
    }
}

} // namespace
} // namespace game
