#include "BridgeTestSupport.h"
#include "engine/testing/LogCapture.h"

#include <fstream>
#include <functional>

#include <sys/stat.h>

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
        EXPECT_EQ(side->payments().Pending()[0].price, "$0.99");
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

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The files beside the orders file that hold a damaged copy.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(std::string(DesktopJava::ORDERS_FILE) + ".corrupt-"))
            found.push_back(entry.path());
    return found;
}

// A damaged orders file is never overwritten: it is kept aside whole, and the orders of this
// run are stored in a fresh file (they used to live in memory only, lost with a crash).
TEST_F(Payment, DamagedOrdersFileIsKeptAsideAndNewOrdersAreStillStored) {
    std::filesystem::create_directories(dataDir);
    const auto file = dataDir / DesktopJava::ORDERS_FILE;
    std::ofstream(file) << "{\"orders\": [";
    engine::testing::LogCapture log;
    Start(DistributionChannel::Google_Play);
    EXPECT_EQ(log.CountProblems(), 1u);
    Buy("gems_small", ORDER);
    side->payments().Confirm(ORDER);
    const std::vector<std::filesystem::path> aside = KeptAside(dataDir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), "{\"orders\": [");
    EXPECT_NE(ReadText(file).find(ORDER), std::string::npos);
}

// A FIFO hung the start in open() for ever, a link to /dev/zero read until memory ran out.
TEST_F(Payment, OrdersFileThatIsNoRegularFileIsKeptAsideAndTheGameStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"fifo", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); }},
        {"oversized", [](const std::filesystem::path& f) { std::ofstream(f) << std::string(5u << 20, ' '); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        const auto file = dataDir / DesktopJava::ORDERS_FILE;
        c.make(file);
        engine::testing::LogCapture log;
        Start(DistributionChannel::Google_Play);
        EXPECT_EQ(log.CountProblems(), 1u);
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_EQ(KeptAside(dataDir).size(), 1u);
        EXPECT_TRUE(side->UndeliveredOrders().empty());
    }
}

// Entries of the wrong types were dropped without a word.
TEST_F(Payment, WrongTypedOrderEntriesAreLoggedAndTheRestKept) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / DesktopJava::ORDERS_FILE)
        << R"({"orders": [{"sku": "gems_small", "orderId": "a_1"}, {"sku": 5, "orderId": "b_2"}, {"orderId": 7}, "c_3", {"orderId": "d_4"}]})";
    engine::testing::LogCapture log;
    Start(DistributionChannel::Google_Play);
    EXPECT_EQ(side->UndeliveredOrders(), (std::vector<std::string>{"a_1", "b_2", "d_4"}));
    EXPECT_EQ(log.CountProblems(), 1u);
    EXPECT_TRUE(log.Contains("3 entries of the wrong type"));
}

TEST_F(Payment, PricesComeBackPerSku) {
    Start(DistributionChannel::Google_Play);
    for (const char* sku : {"gems_small", "pay_to_ads", "not_for_sale"}) ad().getPayPrice(sku, "inapp");
    EXPECT_TRUE(ad().PurchasePrice.empty());
    Run(1.0f);
    // Written as a desktop store writes a price, the currency sign first.
    EXPECT_EQ(ad().PurchasePrice, (std::map<std::string, std::string>{{"gems_small", "$0.99"}, {"pay_to_ads", "$2.99"}}));
}

} // namespace
} // namespace bridge
