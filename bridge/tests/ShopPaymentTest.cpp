// Money purchases from the shop data through the bridge to the payment sandbox and back.
#include "ShopTestSupport.h"

namespace bridge {
namespace {

using progress::ShopData;

class ShopPayment : public testing::ShopFixture {};

TEST_F(ShopPayment, ConfirmedPurchaseGrantsTheOfferOnceAndDeclinedGrantsNothing) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "declined");
        // Read anew in each round, because gems granted in the confirmed round are still there in
        // the declined one.
        const int before = Gems();
        const std::string id = ShopData::SetPurchaseID("gems_medium");
        ASSERT_FALSE(id.empty());
        // ASSERT, because the next line indexes the first pending payment.
        ASSERT_EQ(side->payments().Pending().size(), 1u);
        EXPECT_EQ(side->payments().Pending()[0].orderId, id);
        if (confirm) side->payments().Confirm(id);
        else side->payments().Decline(id);
        Run(1.0f);
        EXPECT_EQ(Gems(), before + (confirm ? OfferGems("gems_medium") : 0));
        EXPECT_TRUE(ShopData::purchaseIdList.empty());
        // The same answer again, as a confused Java side might send it.
        Reply("AfterPay", (confirm ? "success&" : "fail&") + id);
        // A success that follows a decline must grant nothing either: the first answer has already
        // taken the id off the pending list.
        Reply("AfterPay", "success&" + id);
        EXPECT_EQ(Gems(), before + (confirm ? OfferGems("gems_medium") : 0));
    }
}

// An answer counts only if its order id equals a pending one exactly; a longer, shortened or
// merely well-formed id must change neither the balance nor the list.
TEST_F(ShopPayment, ForeignOrderIdsAreNotHonoured) {
    const std::string id = ShopData::SetPurchaseID("gems_large");
    const std::string replies[] = {
        "success&gems_large_000000000000000000000000001", // right shape, not pending
        "success&" + id + "0",                            // pending id with a digit more
        "success&gems_large",
        "success&" + id.substr(0, id.size() - 1),
    };
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        Reply("AfterPay", reply);
        EXPECT_EQ(Gems(), 0);
    }
    // The refused answers must leave the real order pending, so that its own answer can still be
    // honoured.
    EXPECT_EQ(ShopData::purchaseIdList, std::vector<std::string>{id});
}

TEST_F(ShopPayment, OrderPaidBeforeACrashIsDeliveredOnceAfterTheRestart) {
    const std::string id = ShopData::SetPurchaseID("gems_small");
    // No frame runs between this confirmation and the restart, so both the payment and the pending
    // order have to come back from the data folder.
    ASSERT_TRUE(side->payments().Confirm(id));
    // The process dies before the answer reaches the shop.
    Restart();
    // The restart has reset the shop data in memory, so the list must be loaded from storage
    // before it is compared.
    ShopData::Load();
    EXPECT_EQ(ShopData::purchaseIdList, std::vector<std::string>{id});
    ad().checkPayOrder();
    Run(1.0f);
    EXPECT_EQ(Gems(), OfferGems("gems_small"));
    EXPECT_TRUE(ShopData::purchaseIdList.empty());

    Restart();
    EXPECT_EQ(Gems(), OfferGems("gems_small"));
    // The order was settled before this second restart. Asking again must find nothing to grant,
    // so the balance stays at one offer instead of two.
    ad().checkPayOrder();
    Run(1.0f);
    EXPECT_EQ(Gems(), OfferGems("gems_small"));
}

TEST_F(ShopPayment, BuyingTheRemovalOfAdsStopsInterstitials) {
    ad().showInterstitialAd("time");
    EXPECT_EQ(side->CountCalls("ShowInterstitial"), 1u);
    side->payments().Confirm(ShopData::SetPurchaseID("pay_to_ads"));
    Run(1.0f);
    ASSERT_TRUE(ShopData::hasDisabledAds);
    ad().showInterstitialAd("time");
    // The count is cumulative: still 1 means that the second request never got as far as the call.
    EXPECT_EQ(side->CountCalls("ShowInterstitial"), 1u);
    EXPECT_EQ(side->CountCalls("LogEvent"), 2u) << "OPEN_GAME and the PURCHASE event";
}

} // namespace
} // namespace bridge
