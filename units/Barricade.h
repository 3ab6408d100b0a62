#pragma once
// A wall unit between the statues that soaks hits and bursts into stones. It belongs to no
// side's unit list; the battle controller keeps it in its barricade list.
#include "units/Unit.h"

namespace units {

class Barricade : public Unit {
public:
    void Init(battle::Team* side) override;
    void CreateHealthBar() override;
    void Update() override;
    void FixedUpdate() override {}
    void Kill(bool headShot, int direction, bool spearHeadShot) override;
    void Slow() override {}
    void Poison(int damagePerTick) override { (void)damagePerTick; }
    void Freeze() override {}
    void Burn(float strength) override { (void)strength; }
};

} // namespace units
