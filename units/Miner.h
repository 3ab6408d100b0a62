#pragma once
// The miner: walks to a gold mine, swings its pickaxe (each "Mine" event of the swing is a
// strike that fills the bag), and hands the bag to its side when it comes within 1 of its
// side's wall. Where it goes is the miner AI's choice; this class does the mining.
#include "engine/core/Handle.h"
#include "units/Unit.h"

#include <string>
#include <vector>

namespace units {

class Mine;

class Miner : public Unit {
public:
    void Configure(const engine::Fields& fields) override;
    void Init(battle::Team* side) override;
    void SetSlotsFromCampaignData(AnimationTracks& skeleton) override;
    void FixedUpdate() override;
    bool CanRun() override;
    void Kill(bool headShot, int direction, bool spearHeadShot) override;
    void SetSlotsForSkinSelect(InterfaceSkeleton& skeleton, const Skin& chosenSkin, int level) override;
    void UpdateDrag() override;
    void OnMineEvent() override;

    // A multiplier of 0 leaves its value alone.
    void SetMiningOverrides(float bagSizeMultiplier, float miningRateMultiplier);
    bool IsMining();
    bool CanMine(const Mine* mine) const;
    bool IsBagFull() const;
    // The bag's room: bagSize, grown while the side's gold rush runs.
    int BagCapacity() const;
    // Starts or keeps up one swing at the mine; one call per AI step at the mining spot.
    void MineGold(Mine* mine);
    void DropOffGold();
    // The speed of the next swing: miningRate with the gold rush and direct control.
    float MiningSpeed() const;

    engine::Handle<Mine> targetMine;
    int amountMinedPerHit = 25;
    int bagSize = 100;
    int goldInBag = 0;
    float userControlledMiningMultiplier = 1.5f;
    float minerBagUpgradePercentagePerLevel = 0.3f;
    float minerMiningRateUpgradePercentagePerLevel = 0.3f;
    engine::Object* hustleParticleEffect = nullptr;
    float miningRate = 1.0f;
    AnimationList mineAnimations;
    int baseBagSize = 100;
    float baseMiningRate = 1.0f;
    engine::Object* goldCollectedBar = nullptr;
    engine::Object* goldBar = nullptr;

private:
    engine::Vec3 BodyPosition() const;
};

} // namespace units
