#pragma once
// What the stores ask of the rest of the game: sounds, reward flights, the not-enough-gems
// screen, achievement toasts, texts, payments and analytics. The stores only ever talk to
// this interface, so they run headless; the default answers do nothing (texts come back as
// their term keys). The game installs its own with SetProgressEvents.
#include "engine/base/Vec.h"
#include "progress/AchievementId.h"
#include "progress/ShopItemType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace progress {

struct LootBoxRoll;

class ProgressEvents {
public:
    virtual ~ProgressEvents() = default;

    // A user-interface sound ("Error", "ArmoryUpgrade", "ArmoryUpgradeMax") at the camera.
    virtual void PlayUiSound(std::string_view name) { (void)name; }
    // The campaign map forgets the level it had selected (the save slot changed).
    virtual void ResetCampaignMapSelection() {}
    // The text of a localisation term in the player's language.
    virtual std::string Localize(std::string_view term) { return std::string(term); }

    // One item flying into the inventory after delaySeconds; doubleSpeed for a purchase.
    virtual void ShowItemReward(ShopItemType item, float delaySeconds, bool doubleSpeed) {
        (void)item, (void)delaySeconds, (void)doubleSpeed;
    }
    // The gem counter counting from one balance to another; the gems fly from origin (a
    // screen position) when given.
    virtual void ShowGemReward(int fromGems, int toGems, std::optional<engine::Vec2> origin) {
        (void)fromGems, (void)toGems, (void)origin;
    }
    // The star popup: stars fly one by one into the bar toward the next chest.
    virtual void ShowStarAward(int starsBefore, int starsAwarded) { (void)starsBefore, (void)starsAwarded; }
    // The store's gems-not-enough screen.
    virtual void ShowNotEnoughGems() {}
    // An opened chest, for the open-chest screen. Every reward is already given and saved
    // when this comes: the screen only shows them (an owned skin as its gems).
    virtual void ShowLootBoxOpened(const LootBoxRoll& roll) { (void)roll; }
    // Asks for a rewarded video under a placement ("sku_chests"); onCompleted runs once if
    // the player watched it to the end. Without a video service nothing happens.
    virtual void RequestRewardedVideo(std::string_view placement, std::function<void()> onCompleted) {
        (void)placement, (void)onCompleted;
    }
    // Queues the toast of a newly unlocked achievement.
    virtual void AchievementUnlocked(AchievementId id) { (void)id; }

    // Asks the payment service to charge for sku under orderId; the answer comes back later
    // through ShopData::PurchaseMoney.
    virtual void RequestPayment(std::string_view sku, std::string_view orderId) { (void)sku, (void)orderId; }
    // The level the next battle scene plays ("Missions/3"), for a mode that starts its own
    // battles.
    virtual void SetBattleLevel(std::string_view levelName) { (void)levelName; }
    // Whether this build holds the scene ("ArmoryScene"); without the menus nothing is there.
    virtual bool SceneExists(std::string_view scene) { (void)scene; return false; }
    // Loads a scene through the menus' scene loader, overlay shown, with the game's minimum time.
    virtual void LoadSceneAsync(std::string_view scene) { (void)scene; }

    // An analytics event by its name ("GET_GEMS") with one named parameter.
    virtual void ReportEvent(std::string_view event, std::string_view key, std::string_view value) {
        (void)event, (void)key, (void)value;
    }
};

} // namespace progress
