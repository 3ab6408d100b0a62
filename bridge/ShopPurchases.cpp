/*
 * Passes calls between the bridge and the shop data: payment answers come in through the sink,
 * while payment requests, events and order checks go out through the manager's channel.
 */
#include "bridge/ShopPurchases.h"

#include "bridge/AdManager.h"
#include "engine/base/Log.h"
#include "progress/ShopData.h"

namespace bridge {

void ShopPurchases::Load() { progress::ShopData::Load(); }

bool ShopPurchases::PurchaseMoney(std::string_view result, std::string_view orderId) {
    return progress::ShopData::PurchaseMoney(result, orderId);
}

bool ShopPurchases::HasDisabledAds() {
    // Loads first, so the flag is not read before the shop data has been asked for.
    progress::ShopData::Load();
    return progress::ShopData::hasDisabledAds;
}

void RequestPayment(engine::Engine& engine, std::string_view sku, std::string_view orderId) {
    AdManager::instance(engine).adManager->ShowPay(std::string(sku), std::string(orderId));
}

void ReportEvent(engine::Engine& engine, std::string_view event, std::string_view key, std::string_view value) {
    const std::optional<AnalyticsEvent> known = AnalyticsEventFromName(event);
    if (!known) {
        engine::LogWarning(LOG_BRIDGE, engine::Cat("unknown analytics event ", event, "; dropped"));
        return;
    }
    AdManager::instance(engine).adManager->EventReport(*known, std::string(key), std::string(value));
}

void CheckWaitingOrders(engine::Engine& engine) {
    // The shop loads before the order check goes out, so that an answer reaching PurchaseMoney
    // comes after the load. Without a sink the check is still sent.
    if (PurchaseSink* shop = BridgeContext::Of(engine).purchases.get()) shop->Load();
    if (BaseAd* channel = AdManager::instance(engine).adManager.get()) channel->checkPayOrder();
}

} // namespace bridge
