#include "BridgeTestSupport.h"
#include "engine/testing/LogCapture.h"

#include <fstream>

namespace bridge {
namespace {

using testing::BridgeFixture;

constexpr const char* ORDER = "gems_small_202601011200001234567890123456789";

class Payment : public BridgeFixture {
protected:
    void Buy(const std::string& sku, const std::string& orderId) {
        shop->pending.push_back(orderId);
        ad().ShowPay(sku, orderId);
    }
};

enum class Answer { CONFIRM, DECLINE, NOBODY };

TEST_F(Payment, OrderIsGrantedOnlyWhenSomeoneConfirmsIt) {
    const struct {
        const char* name;
        Answer answer;
        float wait;
        bool delivered;
    } cases[] = {
        {"confirmed", Answer::CONFIRM, 1.0f, true},
        {"declined", Answer::DECLINE, 1.0f, false},
        {"nobody answers within the timeout", Answer::NOBODY, 61.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shop = std::make_shared<testing::ListShop>();
        Start(DistributionChannel::Google_Play);
        Buy("gems_small", ORDER);
        Run(1.0f);
        ASSERT_EQ(side->payments().Pending().size(), 1u);
        EXPECT_EQ(side->payments().Pending()[0].price, "0.99$");
        if (c.answer == Answer::CONFIRM) {
            EXPECT_TRUE(side->payments().Confirm(ORDER));
        } else if (c.answer == Answer::DECLINE) {
            EXPECT_TRUE(side->payments().Decline(ORDER));
        }
        EXPECT_TRUE(shop->delivered.empty()) << "answered inside the call";
        Run(c.wait);
        EXPECT_TRUE(side->payments().Pending().empty());
        EXPECT_EQ(shop->delivered.size(), c.delivered ? 1u : 0u);
        EXPECT_TRUE(shop->pending.empty()) << "any answer settles the order";
        EXPECT_TRUE(side->UndeliveredOrders().empty());
    }
}

TEST_F(Payment, ForeignOrMalformedAnswersDeliverNothing) {
    Start(DistributionChannel::Google_Play);
    shop->pending.push_back(ORDER);
    const std::string replies[] = {
        "success&gems_small_999",                // not an order we wait for
        "success",                               // no order id
        "success&",                              // empty order id
        engine::Cat("success&", ORDER, "&more"), // more fields than a result and an id
        "",
    };
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        Reply("AfterPay", reply);
    }
    EXPECT_TRUE(shop->delivered.empty());
    EXPECT_EQ(shop->pending.size(), 1u);
}

TEST_F(Payment, UnknownSkuIsRefusedAndLogged) {
    Start(DistributionChannel::Google_Play);
    engine::testing::LogCapture log;
    Buy("gems_huge", "gems_huge_1");
    Run(1.0f);
    EXPECT_TRUE(side->payments().Pending().empty());
    EXPECT_TRUE(shop->delivered.empty());
    EXPECT_TRUE(shop->pending.empty());
    EXPECT_TRUE(log.Contains("unknown sku"));
}

TEST_F(Payment, ConfirmedOrderSurvivesARestartAndIsDeliveredOnceByTheOrderCheck) {
    Start(DistributionChannel::Google_Play);
    Buy("gems_large", ORDER);
    ASSERT_TRUE(side->payments().Confirm(ORDER));
    // The process ends before the answer reaches the game.
    Start(DistributionChannel::Google_Play);
    EXPECT_EQ(side->UndeliveredOrders(), std::vector<std::string>{ORDER});
    ad().checkPayOrder();
    Run(1.0f);
    EXPECT_EQ(shop->delivered, std::vector<std::string>{ORDER});
    EXPECT_EQ(shop->loads, 1);
    EXPECT_TRUE(side->UndeliveredOrders().empty());

    Start(DistributionChannel::Google_Play);
    EXPECT_TRUE(side->UndeliveredOrders().empty());
    ad().checkPayOrder();
    Run(1.0f);
    EXPECT_EQ(shop->delivered.size(), 1u);
}

TEST_F(Payment, OrderCheckDeliversEveryOrderInTheGivenOrder) {
    Start(DistributionChannel::Google_Play);
    shop->pending = {"c_1", "a_2", "b_3"};
    Reply("AfterCheckPayOrder", "b_3&&a_2&c_1&unknown_4");
    EXPECT_EQ(shop->delivered, (std::vector<std::string>{"b_3", "a_2", "c_1"}));
}

TEST_F(Payment, DamagedOrdersFileIsLeftAsItWas) {
    std::filesystem::create_directories(dataDir);
    const auto file = dataDir / DesktopJava::ORDERS_FILE;
    std::ofstream(file) << "{\"orders\": [";
    Start(DistributionChannel::Google_Play);
    Buy("gems_small", ORDER);
    side->payments().Confirm(ORDER);
    Run(1.0f);
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\"orders\": [");
}

TEST_F(Payment, PricesComeBackPerSku) {
    Start(DistributionChannel::Google_Play);
    for (const char* sku : {"gems_small", "pay_to_ads", "not_for_sale"}) ad().getPayPrice(sku, "inapp");
    EXPECT_TRUE(ad().PurchasePrice.empty());
    Run(1.0f);
    EXPECT_EQ(ad().PurchasePrice, (std::map<std::string, std::string>{{"gems_small", "0.99$"}, {"pay_to_ads", "2.99$"}}));
}

} // namespace
} // namespace bridge
