#pragma once
// A gold mine on the battlefield: a stock of gold, at most two mining spots (one on the side
// facing the miner's base, one on the far side), and a gold pile that shrinks as the mine
// empties. An exhausted mine deactivates its object and stays in the battle's mine list.
// MineRiseAnimation grows a mine raised during a battle out of the ground.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace units {

class Miner;

class Mine : public engine::Component {
public:
    static constexpr int MAX_MINERS_PER_MINE = 2;
    static constexpr float MINING_OFFSET = 1.0f;

    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

    // Takes min(amount, gold) (nothing for a negative amount) and shrinks the pile; the
    // object is deactivated when the gold runs out. Returns what was taken.
    int ExtractGold(int amount);
    bool HasGold() const { return gold > 0; }
    // gold / initialGold; 0 when that is not a finite number (a mine that started empty).
    float GoalScale() const;
    bool HasSpaceForMiner(Miner* miner);
    bool ReserveSpotForMiner(Miner* miner);
    void RelinquishSpotForMiner(Miner* miner);
    bool MinerAlreadyHasSpot(const Miner* miner) const;
    engine::Vec3 GetMiningSpotForMiner(const Miner* miner) const;
    void PruneMinerSpots();
    engine::Vec3 Position() const;

    // The battle's mines (the controller's list), live or exhausted, in creation order.
    static std::vector<Mine*> BattleMines();

    int gold = 2500;
    int initialGold = 0;
    float pileScale = 1.0f;
    engine::Object* rocksSprite = nullptr;
    engine::Object* goldSprite = nullptr;
    engine::Object* goldToScale = nullptr;
    // Null until the mine starts: a mine that has not started gives no spots. In
    // reservation order; pooled miners may be gone, so they are held by handle.
    std::unique_ptr<std::vector<engine::Handle<Miner>>> miners;
};

// Added to a freshly raised mine: the rocks pop up in 0.1 s and the pile grows over
// animationLength to the mine's GoalScale, then the component removes itself.
class MineRiseAnimation : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    Mine* mine = nullptr;
    float animationLength = 2.0f;
    float elapsed = 0.0f;
    float rocksScale = 1.0f;
    // Read from templates; they have no effect.
    float shakeFrequency = 40.0f;
    float shakeAmplitude = 0.08f;
};

} // namespace units
