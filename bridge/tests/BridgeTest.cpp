#include "BridgeTestSupport.h"
#include "engine/testing/LogCapture.h"

#include <cmath>
#include <fstream>
#include <limits>

namespace bridge {
namespace {

using testing::BridgeFixture;

class Bridge : public BridgeFixture {};

TEST_F(Bridge, FirstAccessCreatesTheConfiguredChannelAndLaterInitChangesNothing) {
    engine = std::make_unique<engine::Engine>();
    AdManager& first = AdManager::instance(*engine);
    EXPECT_EQ(first.platform, DistributionChannel::Google_Play);
    AdManager::Init(*engine, DistributionChannel::XIAO_MI);
    EXPECT_EQ(&AdManager::instance(*engine), &first);
    EXPECT_EQ(first.platform, DistributionChannel::Google_Play);
    EXPECT_TRUE(first.object().persistent());
    EXPECT_EQ(engine->Find("AdManager"), &first.object());
}

TEST_F(Bridge, ChannelWithoutSdkAnswersAtOnce) {
    Start(DistributionChannel::None);
    int watched = 0;
    ad().showRewardVideoAd("GetGold", [&watched] { ++watched; }, {});
    EXPECT_EQ(watched, 1);
    shop->pending.push_back("gems_small_1");
    ad().ShowPay("gems_small", "gems_small_1");
    EXPECT_EQ(shop->delivered, std::vector<std::string>{"gems_small_1"});
    ad().getPayPrice("gems_large", "inapp");
    EXPECT_EQ(ad().PurchasePrice["gems_large"], "1.99$");
    EXPECT_TRUE(side->calls().empty());
}

TEST_F(Bridge, ChannelTableMapsEveryValueToItsComponent) {
    const struct {
        DistributionChannel channel;
        const char* javaClass; // nullptr: no SDK
    } cases[] = {
        {DistributionChannel::None, nullptr},
        {DistributionChannel::platform_233, DesktopJava::VEXO_HELPER},
        {DistributionChannel::platform_oceanengine, DesktopJava::VEXO_HELPER},
        {DistributionChannel::Google_Play, DesktopJava::AD_SDK},
        {DistributionChannel::XIAO_MI, DesktopJava::VEXO_HELPER},
        {static_cast<DistributionChannel>(9), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        Start(c.channel);
        if (!c.javaClass) {
            EXPECT_TRUE(side->calls().empty());
            continue;
        }
        ASSERT_EQ(side->calls().size(), 1u);
        EXPECT_EQ(side->calls()[0].className, c.javaClass);
        EXPECT_EQ(JavaCallText(side->calls()[0].method, side->calls()[0].args),
                  c.javaClass == DesktopJava::AD_SDK ? "LogEvent(OPEN_GAME)" : "onEventCustom(OPEN_GAME)");
    }
}

TEST_F(Bridge, ChannelNamesFromTheCommandLine) {
    EXPECT_EQ(ParseDistributionChannel("Google_Play"), DistributionChannel::Google_Play);
    EXPECT_EQ(ParseDistributionChannel("2"), DistributionChannel::platform_oceanengine);
    EXPECT_EQ(ParseDistributionChannel("google_play"), std::nullopt);
    EXPECT_EQ(ParseDistributionChannel("7"), std::nullopt);
    EXPECT_EQ(ParseDistributionChannel(""), std::nullopt);
}

TEST_F(Bridge, MissingJavaClassLeavesTheChannelSilent) {
    engine = std::make_unique<engine::Engine>();
    BridgeContext::Of(*engine).android = true;
    engine::testing::LogCapture log;
    AdManager::Init(*engine, DistributionChannel::Google_Play);
    EXPECT_TRUE(log.Contains("Can't find sdk: "));
    int failed = 0;
    ad().showRewardVideoAd("GetGem", {}, [&failed] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ad().getControlParameters("OpenLevel"), std::nullopt);
    Run(5.0f);
    EXPECT_EQ(ad().dialogPopTime, 120.0f);
}

TEST_F(Bridge, GarbledRepliesNeverCrashOrChangeState) {
    Start(DistributionChannel::Google_Play);
    int ran = 0;
    ad().showRewardVideoAd("GetGem", [&ran] { ++ran; }, [&ran] { ++ran; });
    const std::pair<const char*, std::string> replies[] = {
        {"AfterPay", "&"},           {"AfterPay", "&&&&"},     {"AfterPay", std::string(5000, '&')},
        {"AftergetPayPrice", "&9$"}, {"AftergetPayPrice", "x"}, {"AftergetPayPrice", "a&b&c"},
        {"AfterCheckPayOrder", "&"}, {"AfterFetchConfig", "SUCCESS"}, {"AfterPlayVideo", "success "},
        {"AfterPlayVideo", ""},      {"AfterPlayVideo", "succ&ess"}, {"AfterPlayInterstitial", std::string("\0\x01", 2)},
        {"NoSuchReply", "success"},
    };
    for (const auto& [method, text] : replies) engine->messages().Send("AdManager", method, text);
    Run(0.2f);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(ad().HasRewardHandlers());
    EXPECT_TRUE(ad().PurchasePrice.empty());
    EXPECT_TRUE(shop->delivered.empty());
    EXPECT_EQ(ad().dialogPopTime, 120.0f);
}

// ---- remote configuration ------------------------------------------------------------------

TEST_F(Bridge, ConfigurationIsFetchedAfterThreeSecondsAndReadPerKey) {
    const struct {
        std::optional<std::string> popUp, popUpAll, openLevel;
        float inGame, notInGame;
        bool openAd;
    } cases[] = {
        {"90", "45.5", "1", 90.0f, 45.5f, true},
        {" 30 ", "1e2", "1", 30.0f, 100.0f, true},
        {"", "abc", "01", 0.0f, 0.0f, false},
        {"-5", "inf", " 1", 0.0f, 0.0f, false},
        {"12,5", "NaN", "1 ", 0.0f, 0.0f, false},
        {std::nullopt, std::nullopt, std::nullopt, 0.0f, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::Cat(c.popUp.value_or("(none)"), " / ", c.popUpAll.value_or("(none)"), " / ",
                                 c.openLevel.value_or("(none)")));
        Start(DistributionChannel::Google_Play);
        auto& remote = side->config().remoteConfig;
        remote.clear();
        if (c.popUp) remote["TimePop_Up"] = *c.popUp;
        if (c.popUpAll) remote["TimePop_Up_All"] = *c.popUpAll;
        if (c.openLevel) remote["OpenLevel"] = *c.openLevel;

        Run(2.9f);
        EXPECT_EQ(side->CountCalls("FetchConfig"), 0u);
        EXPECT_EQ(ad().dialogPopTime, 120.0f);
        Run(0.2f);
        EXPECT_EQ(side->CountCalls("FetchConfig"), 1u);
        Run(1.0f);
        EXPECT_EQ(ad().dialogPopTime, c.inGame);
        EXPECT_EQ(ad().dialogPopTimeNotInGame, c.notInGame);
        EXPECT_EQ(ad().gameOpenAd, c.openAd);
    }
}

TEST_F(Bridge, EverySuccessfulFetchReadsAllKeysAgain) {
    Start(DistributionChannel::Google_Play);
    Run(5.0f);
    EXPECT_EQ(ad().dialogPopTime, 120.0f);
    side->config().remoteConfig = {{"TimePop_Up", "60"}, {"TimePop_Up_All", "30"}, {"OpenLevel", "1"}};
    Reply("AfterFetchConfig", "failed");
    EXPECT_EQ(ad().dialogPopTime, 120.0f);
    Reply("AfterFetchConfig", "success");
    EXPECT_EQ(ad().dialogPopTime, 60.0f);
    EXPECT_EQ(ad().dialogPopTimeNotInGame, 30.0f);
    EXPECT_TRUE(ad().gameOpenAd);
}

TEST_F(Bridge, EarlyConfigurationReplyCancelsThePendingFetch) {
    Start(DistributionChannel::Google_Play);
    Reply("AfterFetchConfig", "success");
    Run(5.0f);
    EXPECT_EQ(side->CountCalls("FetchConfig"), 0u);
}

// ---- interstitials, banners, events ------------------------------------------------------

TEST_F(Bridge, InterstitialsStopOnceAdsAreBoughtOff) {
    Start(DistributionChannel::Google_Play);
    engine::SetLogLevel(engine::LogLevel::INFO); // "logs nothing" covers the info line too
    for (bool adsOff : {false, true}) {
        SCOPED_TRACE(adsOff ? "ads bought off" : "ads on");
        shop->adsOff = adsOff;
        side->ClearCalls();
        engine::testing::LogCapture log;
        ad().showInterstitialAd("time");
        Run(1.0f);
        EXPECT_EQ(side->CallTexts(), adsOff ? std::vector<std::string>{} : std::vector<std::string>{"ShowInterstitial(time)"});
        EXPECT_EQ(log.Contains("ShowInterstitial"), !adsOff);
        EXPECT_EQ(side->interstitialsShown(), 1);
    }
    engine::SetLogLevel(engine::LogLevel::WARNING);
}

TEST_F(Bridge, PublisherInterstitialOnlyWhenLoaded) {
    Start(DistributionChannel::XIAO_MI);
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded);
        side->config().interstitialLoaded = loaded;
        side->ClearCalls();
        ad().showInterstitialAd(2);
        EXPECT_EQ(side->CountCalls("showInterstitialAd"), loaded ? 1u : 0u);
    }
}

TEST_F(Bridge, CallsPassTheirArgumentsAsTheJavaSideExpects) {
    Start(DistributionChannel::XIAO_MI);
    side->ClearCalls();
    ad().showNativeAd(2, 0, 2);
    ad().showBannerAd(3, 0, 2);
    ad().EventReport(AnalyticsEvent::PLAY_CLASSIC, "Level", "NORMAL_3");
    EXPECT_EQ(side->CallTexts(), (std::vector<std::string>{"showNativeAd(2)", "showBannerAd(3,0,2)",
                                                           "onEventCustom(PLAY_CLASSIC,Level,NORMAL_3)"}));
    EXPECT_TRUE(side->bannerVisible());

    Start(DistributionChannel::Google_Play);
    side->ClearCalls();
    ad().showBannerAd("up");
    EXPECT_TRUE(side->bannerVisible());
    ad().hideBannerAd();
    EXPECT_FALSE(side->bannerVisible());
    ad().EventReport(AnalyticsEvent::CHEST_RECEIVED, "Amount", "2");
    ad().showAssess();
    EXPECT_EQ(side->CallTexts(), (std::vector<std::string>{"ShowBanner(up)", "CloseBanner()",
                                                           "LogEvent(CHEST_RECEIVED,Amount,2,3)", "showGooglePlayAssess()"}));
}

TEST_F(Bridge, AnalyticsEventsAreAppendedAsJsonLines) {
    Start(DistributionChannel::Google_Play);
    ad().EventReport(AnalyticsEvent::PLAY_CLASSIC, "Level", "HARD_7");
    Start(DistributionChannel::Google_Play);
    std::ifstream in(dataDir / DesktopJava::ANALYTICS_FILE);
    std::vector<engine::Json> lines;
    for (std::string line; std::getline(in, line);) {
        engine::Json parsed;
        ASSERT_TRUE(engine::TryParseJson(line, parsed)) << line;
        lines.push_back(parsed);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "OPEN_GAME");
    EXPECT_EQ(lines[1]["event"], "PLAY_CLASSIC");
    EXPECT_EQ(lines[1]["key"], "Level");
    EXPECT_EQ(lines[1]["value"], "HARD_7");
    EXPECT_EQ(lines[2]["event"], "OPEN_GAME");
}

TEST_F(Bridge, BackKeyLeavesTheAppOnAndroidOnly) {
    for (bool android : {false, true}) {
        SCOPED_TRACE(android);
        Start(DistributionChannel::platform_233, android);
        BridgeContext::Of(*engine).exitKeyDown = [] { return true; };
        Run(0.1f);
        EXPECT_EQ(engine->QuitRequested(), android);
    }
}

// ---- the out-of-battle gem offer ---------------------------------------------------------

class GemOffer : public BridgeFixture {
protected:
    void StartWithPeriod(float period) {
        Start(DistributionChannel::Google_Play, /*android=*/false);
        side->config().configFetchResult.clear(); // keep the period set here
        ad().dialogPopTimeNotInGame = period;
        BridgeContext::Of(*engine).openGemOffer = [this](AdManager&, int gems) { offers.push_back(gems); };
    }
    std::vector<int> offers;
};

TEST_F(GemOffer, OpensAfterEachMultipleOfThePeriodInOneScene) {
    StartWithPeriod(120.0f);
    Run(119.5f);
    EXPECT_TRUE(offers.empty());
    Run(2.0f);
    EXPECT_EQ(offers, std::vector<int>{300});
    EXPECT_EQ(side->CountCalls("LogEvent"), 2u) << "OPEN_GAME, TIME_POP_OPEN_GEM";
    manager().showGetMoreGem = false; // the offer closes
    Run(117.0f);
    EXPECT_EQ(offers.size(), 1u);
    Run(2.0f);
    EXPECT_EQ(offers.size(), 2u);
    EXPECT_EQ(manager().showGetMoreGemTimes, 3);
}

TEST_F(GemOffer, WaitsWhileABattleRuns) {
    StartWithPeriod(10.0f);
    BridgeContext::Of(*engine).battleRunning = [] { return true; };
    Run(30.0f);
    EXPECT_TRUE(offers.empty());
}

TEST_F(GemOffer, PeriodThatIsNotPositiveAndFiniteMeansNoOffer) {
    for (float period : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        SCOPED_TRACE(period);
        offers.clear();
        StartWithPeriod(period);
        Run(30.0f);
        EXPECT_TRUE(offers.empty());
        EXPECT_EQ(manager().showGetMoreGemTimes, 1);
    }
}

// Settings of the wrong type were dropped without a word.
TEST(BridgeSettings, WrongTypedFieldsKeepTheirDefaultsWithOneLine) {
    engine::Json settings;
    ASSERT_TRUE(engine::TryParseJson(
        R"({"replySeconds": "soon", "banner": {"loaded": 1}, "interstitial": false, "prices": {"gems_small": [1]},
            "rewardedVideo": {"seconds": 3}, "paymentTimeoutSeconds": 30})",
        settings));
    engine::testing::LogCapture log;
    const DesktopJavaConfig config = DesktopJavaConfig::FromJson(settings);
    const DesktopJavaConfig defaults;
    EXPECT_EQ(config.replySeconds, defaults.replySeconds);
    EXPECT_EQ(config.bannerLoaded, defaults.bannerLoaded);
    EXPECT_EQ(config.videoSeconds, 3.0f);
    EXPECT_EQ(config.paymentTimeoutSeconds, 30.0f);
    EXPECT_TRUE(config.prices.empty());
    ASSERT_EQ(log.CountProblems(), 1u);
    for (const char* field : {"replySeconds", "banner.loaded", "interstitial", "prices.gems_small"})
        EXPECT_TRUE(log.Contains(field)) << field;
}

} // namespace
} // namespace bridge
