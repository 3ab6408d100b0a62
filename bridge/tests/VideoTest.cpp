/*
 * Checks that a rewarded-video request ends in at most one run of one of its two handlers, both on
 * channels that send an answer and on channels that are polled for one. Requests go out through
 * ad(), while side plays the far end with a configurable outcome and a log of the calls it
 * received. Tests start a channel first, then adjust side's settings, send the request and run
 * frames so that the answer can arrive.
 */
#include "bridge/AdForVexo.h"
#include "BridgeTestSupport.h"
#include "engine/testing/LogCapture.h"

namespace bridge {
namespace {

using testing::BridgeFixture;

struct Counts {
    int success = 0;
    int fail = 0;
};

// Does nothing itself; it gives handlers an owner whose object can be destroyed while an answer is
// pending.
class Screen final : public engine::Component {};

class RewardedVideo : public BridgeFixture {
protected:
    // The handlers hold a reference to counts, so it must outlive any answer that can still
    // arrive.
    void Request(Counts& counts, std::string placement = "GetGem") {
        ad().showRewardVideoAd(placement, [&counts] { ++counts.success; }, [&counts] { ++counts.fail; });
    }
};

struct VideoCase {
    DistributionChannel channel;
    VideoOutcome outcome;
    int success;
    int fail;
};

TEST_F(RewardedVideo, EachOutcomeRunsAtMostOneHandlerOnce) {
    const VideoCase cases[] = {
        {DistributionChannel::Google_Play, VideoOutcome::SUCCESS, 1, 0},
        {DistributionChannel::Google_Play, VideoOutcome::FAILURE, 0, 1},
        {DistributionChannel::Google_Play, VideoOutcome::GARBAGE, 0, 0},
        {DistributionChannel::Google_Play, VideoOutcome::NO_ANSWER, 0, 0},
        {DistributionChannel::platform_233, VideoOutcome::SUCCESS, 1, 0},
        {DistributionChannel::platform_233, VideoOutcome::FAILURE, 0, 1},
        {DistributionChannel::platform_233, VideoOutcome::GARBAGE, 0, 0},
        {DistributionChannel::platform_233, VideoOutcome::NO_ANSWER, 0, 0},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(engine::Cat(DistributionChannelName(c.channel), " outcome ", static_cast<int>(c.outcome)));
        Start(c.channel);
        side->config().videoOutcome = c.outcome;
        Counts counts;
        Request(counts);
        // Even a failure must wait for a later frame when a video was shown.
        EXPECT_EQ(counts.success + counts.fail, 0) << "answered inside the call";
        Run(5.0f);
        EXPECT_EQ(counts.success, c.success);
        EXPECT_EQ(counts.fail, c.fail);
        const bool answered = c.success + c.fail > 0;
        // Garbage and silence leave the handlers in place, which is what lets the late answers
        // below still be taken.
        EXPECT_EQ(ad().HasRewardHandlers(), !answered);
        // Later answers: a request still waiting takes the first one; none runs twice.
        Reply("AfterPlayVideo", "success");
        Reply("AfterPlayVideo", "success");
        Reply("AfterPlayVideo", "fail");
        // For GARBAGE this is 0 + 1: the first late success is used and the second finds no
        // handler. For SUCCESS it is 1 + 0, since the handlers were gone before the late answers
        // came.
        EXPECT_EQ(counts.success, c.success + (answered ? 0 : 1));
        EXPECT_EQ(counts.fail, c.fail);
        EXPECT_FALSE(ad().HasRewardHandlers());
    }
}

TEST_F(RewardedVideo, FailureShowsTheToastOnThePublisherChannel) {
    Start(DistributionChannel::XIAO_MI);
    side->config().videoOutcome = VideoOutcome::FAILURE;
    Counts counts;
    Request(counts);
    Run(5.0f);
    EXPECT_EQ(counts.fail, 1);
    EXPECT_EQ(side->CountCalls("showToast"), 1u);
}

// No frame runs here, so the handlers must have run inside the request itself: fail when no video
// is loaded on Android, success when not on Android.
TEST_F(RewardedVideo, NotReadyFailsAtOnceAndOffAndroidSucceedsAtOnceWithoutVideoCall) {
    for (DistributionChannel channel : {DistributionChannel::Google_Play, DistributionChannel::platform_233}) {
        SCOPED_TRACE(DistributionChannelName(channel));
        Start(channel, /*android=*/true);
        side->config().videoLoaded = false;
        Counts notReady;
        Request(notReady);
        EXPECT_EQ(notReady.fail, 1);
        // Channels differ in the name of the call that shows a video; the sum covers both names
        // without a case per channel.
        EXPECT_EQ(side->CountCalls("ShowVideo") + side->CountCalls("showRewardVideoAd"), 0u);

        Start(channel, /*android=*/false);
        // Drops whatever starting the channel logged, so that an empty log speaks for the request
        // alone.
        side->ClearCalls();
        Counts desktop;
        Request(desktop);
        EXPECT_EQ(desktop.success, 1);
        EXPECT_TRUE(side->calls().empty());
    }
}

TEST_F(RewardedVideo, LateAnswerAfterItsScreenIsGoneDoesNothing) {
    for (DistributionChannel channel : {DistributionChannel::Google_Play, DistributionChannel::platform_233}) {
        SCOPED_TRACE(DistributionChannelName(channel));
        Start(channel);
        engine::Object* screen = engine->CreateObject("GemOffer");
        Screen* owner = screen->AddComponent<Screen>();
        int ran = 0;
        // Both handlers are tied to owner. Once its object is destroyed neither may run, yet the
        // answer must still use up the request, or stale handlers would wait for the next answer.
        ad().showRewardVideoAd("GetGem", BridgeAction(*owner, [&ran] { ++ran; }), BridgeAction(*owner, [&ran] { ++ran; }));
        engine->Destroy(screen);
        Run(5.0f);
        EXPECT_EQ(ran, 0);
        EXPECT_FALSE(ad().HasRewardHandlers());
    }
}

// Both requests are open before any frame runs. The later one replaces the handlers of the
// earlier, whose success handler therefore never runs.
TEST_F(RewardedVideo, LatestRequestOwnsTheAnswer) {
    Start(DistributionChannel::Google_Play);
    Counts first;
    Counts second;
    Request(first);
    Request(second);
    Run(5.0f);
    EXPECT_EQ(first.success, 0);
    EXPECT_EQ(second.success, 1);
}

TEST_F(RewardedVideo, PublisherPollsOncePerFrameUntilTheResult) {
    for (DistributionChannel channel : {DistributionChannel::platform_233, DistributionChannel::platform_oceanengine}) {
        SCOPED_TRACE(DistributionChannelName(channel));
        Start(channel);
        side->config().videoSeconds = 0.45f;
        // The whole log is compared below, so calls made while starting must go first.
        side->ClearCalls();
        Counts counts;
        Request(counts);
        std::vector<std::string> expected = {"isRewardVideoAdLoaded()", "showRewardVideoAd(1)"};
        if (channel == DistributionChannel::platform_oceanengine) expected.push_back("onEventPurchase()");
        EXPECT_EQ(side->CallTexts(), expected);
        // The video ends after 0.45 s: polls in the frames at 0.1 .. 0.4 see nothing, 0.5 sees 2.
        Run(1.0f);
        // Run(1.0f) covers ten frames of 0.1 s, but the fifth poll sees the result and ends the
        // polling, so five more calls are expected and not ten.
        for (int i = 0; i < 5; ++i) expected.push_back("rewardVideoCallBack()");
        EXPECT_EQ(side->CallTexts(), expected);
        EXPECT_EQ(counts.success, 1);
        EXPECT_EQ(counts.fail, 0);
    }
}

TEST_F(RewardedVideo, UnansweredPublisherPollsDoNotPileUp) {
    Start(DistributionChannel::platform_233);
    side->config().videoOutcome = VideoOutcome::NO_ANSWER;
    Counts counts;
    for (int i = 0; i < 3; ++i) Request(counts);
    side->ClearCalls();
    Run(1.0f);
    // One poll in each of ten frames. If every request kept a poll of its own, three requests
    // would give 30.
    EXPECT_EQ(side->CountCalls("rewardVideoCallBack"), 10u);
}

} // namespace
} // namespace bridge
