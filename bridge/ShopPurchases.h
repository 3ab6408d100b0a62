#pragma once
// The bridge and the shop data, joined: the shop takes the payment answers, and the shop's
// payment requests and analytics events go out through the manager's channel.
#include "bridge/BridgeContext.h"

#include <string_view>

namespace engine {
class Engine;
}

namespace bridge {

// progress::ShopData as the bridge's purchase sink.
class ShopPurchases final : public PurchaseSink {
public:
    void Load() override;
    bool PurchaseMoney(std::string_view result, std::string_view orderId) override;
    bool HasDisabledAds() override;
};

// For the game's progress notifications: a payment the shop asks for, and an event the
// stores report by its name (an unknown name is logged and dropped).
void RequestPayment(engine::Engine& engine, std::string_view sku, std::string_view orderId);
void ReportEvent(engine::Engine& engine, std::string_view event, std::string_view key, std::string_view value);

// Loads the shop data and asks the bridge for orders paid for but not yet delivered (a crash
// or a kill between the payment and its answer); each is granted once as the payment path
// does. Called at start-up once the stores are set up, and whenever the store screen opens.
void CheckWaitingOrders(engine::Engine& engine);

} // namespace bridge
