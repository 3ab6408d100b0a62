#pragma once
// The miners' AI: choose a mine with gold and room, reserve a spot, walk there and mine
// until the bag is full, then run home to unload. Without mining work (no mine, or the
// GARRISON stance) a miner fights like a weak soldier and walks once to its post.
#include "ai/UnitAI.h"
#include "engine/core/Handle.h"

namespace units {
class Mine;
class Miner;
} // namespace units

namespace ai {

class MinerAI : public UnitAI {
public:
    explicit MinerAI(units::Miner* miner);

    void Think() override;
    void MoveTo(units::Unit* unit, engine::Vec2 point, bool freeDepth) override;
    void ChooseMine();

    // The mine this miner holds a spot at (direct control mines it too).
    engine::Handle<units::Mine> mine;
    bool autoMine = true;

private:
    units::Miner* miner;
};

} // namespace ai
