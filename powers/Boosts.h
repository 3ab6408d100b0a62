#pragma once
// The four boosts. They do nothing themselves beyond their start sound: the boosted code
// (sword and spear attacks, miners, the build queue) asks the side whether the power is live
// and reads its values (on Spell) for as long as the object lives.
#include "powers/Spell.h"
#include "progress/UnitType.h"

namespace powers {

class BrantorRage : public Spell {
public:
    BrantorRage();
    void Start() override;
    // Attacking, with a plain sword unit alive and the foremost unit near its target.
    bool AiShouldCast(const battle::Team& side) const override;
};

class PikovarMadness : public Spell {
public:
    PikovarMadness();
    void Start() override;
    bool AiShouldCast(const battle::Team& side) const override;
};

class MinerGoldRush : public Spell {
public:
    void Start() override;
    // Not garrisoned, with a miner alive.
    bool AiShouldCast(const battle::Team& side) const override;
};

class TrainingHaste : public Spell {
public:
    void Start() override;
};

// The rage and madness test of the computer's side: attacking, at least one living unit of
// the kind, and the foremost unit less than 10 from its AI target in x.
bool ForemostNearTarget(const battle::Team& side, progress::UnitType kind);

} // namespace powers
