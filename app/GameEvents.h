#pragma once
// The game's answers to what the stores ask of it: payments and analytics go to the
// platform bridge; sounds and texts to the engine's facilities.
#include "progress/ProgressEvents.h"

namespace engine {
class Engine;
}

namespace game {

class GameEvents final : public progress::ProgressEvents {
public:
    explicit GameEvents(engine::Engine& engine) : owner(engine) {}

    // Through the sound manager at the camera, on the interface's channel.
    void PlayUiSound(std::string_view name) override;
    void RequestPayment(std::string_view sku, std::string_view orderId) override;
    void ReportEvent(std::string_view event, std::string_view key, std::string_view value) override;
    // A save slot was chosen: the map draws its whole trail again.
    void ResetCampaignMapSelection() override;
    // A mode's own battle start: the level, the scenes this build holds and the scene loader.
    void SetBattleLevel(std::string_view levelName) override;
    bool SceneExists(std::string_view scene) override;
    void LoadSceneAsync(std::string_view scene) override;
    // The term's text in the player's language; the key itself when it has none.
    std::string Localize(std::string_view term) override;
    // The reward flights and the star popup of the menus.
    void ShowItemReward(progress::ShopItemType item, float delaySeconds, bool doubleSpeed) override;
    void ShowGemReward(int fromGems, int toGems, std::optional<engine::Vec2> origin) override;
    void ShowStarAward(int starsBefore, int starsAwarded) override;
    // The toast of a new unlock, over whatever scene is up.
    void AchievementUnlocked(progress::AchievementId id) override;
    // The store's screens: too few gems, and an opened chest.
    void ShowNotEnoughGems() override;
    void ShowLootBoxOpened(const progress::LootBoxRoll& roll) override;
    void RequestRewardedVideo(std::string_view placement, std::function<void()> onCompleted) override;

private:
    engine::Engine& owner;
};

} // namespace game
