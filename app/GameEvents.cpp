/*
 * Carries out what the progress stores ask for by handing each request to the bridge, battle,
 * menus or engine. It keeps no state but the engine reference, so the effects live in those
 * modules. Names arriving as views are copied into strings where the receiver takes one.
 */
#include "app/GameEvents.h"

#include "battle/GameController.h"
#include "battle/SoundManager.h"
#include "bridge/AdManager.h"
#include "bridge/ShopPurchases.h"
#include "control/MapTrail.h"
#include "engine/core/Engine.h"
#include "engine/text/Localization.h"
#include "menus/AchievementScreens.h"
#include "menus/LoadingScreen.h"
#include "menus/LootBoxMenu.h"
#include "menus/RewardEffects.h"
#include "menus/ShopMenu.h"

namespace game {

void GameEvents::PlayUiSound(std::string_view name) {
    battle::SoundManager::PlayRandomSound(owner, std::string(name), battle::SoundManager::MainCameraPosition(owner), 1.0f, false,
                                          1, battle::MixerChannel::UI);
}

void GameEvents::RequestPayment(std::string_view sku, std::string_view orderId) {
    bridge::RequestPayment(owner, sku, orderId);
}

void GameEvents::ReportEvent(std::string_view event, std::string_view key, std::string_view value) {
    bridge::ReportEvent(owner, event, key, value);
}

// Sets a static that is not tied to a running battle, so the level can be named before its scene
// is loaded.
void GameEvents::SetBattleLevel(std::string_view levelName) { battle::GameController::GameLevel = std::string(levelName); }

bool GameEvents::SceneExists(std::string_view scene) { return owner.scenes().Exists(std::string(scene)); }

void GameEvents::LoadSceneAsync(std::string_view scene) {
    menus::LoadingScreen::LoadLevelAsync(owner, std::string(scene), true);
}

void GameEvents::ResetCampaignMapSelection() { control::MapTrail::Reset(); }

// A missing localization service and a missing term both leave the text empty, and the key is
// returned instead. A term whose text is really empty therefore shows its key too.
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

// Shown only while the store menu exists; otherwise the request passes without a message.
void GameEvents::ShowNotEnoughGems() {
    if (menus::ShopMenu::instance) menus::ShopMenu::instance->ShowNotEnoughGems();
}

void GameEvents::ShowLootBoxOpened(const progress::LootBoxRoll& roll) { menus::OpenLootBoxScreen::OpenLootBox(owner, roll); }

// With no ad component the callback is dropped without being called, so a caller must not depend
// on it to continue. Otherwise it is moved on to the component, and the last argument is left
// empty.
void GameEvents::RequestRewardedVideo(std::string_view placement, std::function<void()> onCompleted) {
    bridge::AdManager& ads = bridge::AdManager::instance(owner);
    if (ads.adManager) ads.adManager->showRewardVideoAd(std::string(placement), std::move(onCompleted), {});
}

} // namespace game
