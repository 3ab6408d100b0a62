#include "app/GameEvents.h"

#include "bridge/ShopPurchases.h"
#include "control/MapTrail.h"
#include "engine/core/Engine.h"
#include "engine/text/Localization.h"
#include "menus/AchievementScreens.h"
#include "menus/RewardEffects.h"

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

void GameEvents::ShowItemReward(progress::ShopItemType item, float delaySeconds, bool doubleSpeed) {
    menus::ItemRewardEffect::Create(owner, item, delaySeconds, doubleSpeed);
}

void GameEvents::ShowGemReward(int fromGems, int toGems, std::optional<engine::Vec2> origin) {
    menus::GemRewardEffect::Create(owner, fromGems, toGems, origin);
}

void GameEvents::ShowStarAward(int starsBefore, int starsAwarded) { menus::AwardStarsPopup::Init(owner, starsBefore, starsAwarded); }

void GameEvents::AchievementUnlocked(progress::AchievementId id) { menus::AchievementPopup::AddShowAchievement(owner, id); }

} // namespace game
