#include "app/GameEvents.h"

#include "bridge/ShopPurchases.h"

namespace game {

void GameEvents::RequestPayment(std::string_view sku, std::string_view orderId) {
    bridge::RequestPayment(owner, sku, orderId);
}

void GameEvents::ReportEvent(std::string_view event, std::string_view key, std::string_view value) {
    bridge::ReportEvent(owner, event, key, value);
}

} // namespace game
