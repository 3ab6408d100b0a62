#include "app/GameEvents.h"

#include "bridge/ShopPurchases.h"
#include "control/MapTrail.h"
#include "engine/core/Engine.h"
#include "engine/text/Localization.h"

namespace game {

void GameEvents::RequestPayment(std::string_view sku, std::string_view orderId) {
    bridge::RequestPayment(owner, sku, orderId);
}

void GameEvents::ReportEvent(std::string_view event, std::string_view key, std::string_view value) {
    bridge::ReportEvent(owner, event, key, value);
}

void GameEvents::ResetCampaignMapSelection() { control::MapTrail::Reset(); }

std::string GameEvents::Localize(std::string_view term) {
    auto* localization = owner.Get<engine::Localization>();
    std::string text = localization ? localization->GetTerm(term) : std::string();
    return text.empty() ? std::string(term) : text;
}

} // namespace game
