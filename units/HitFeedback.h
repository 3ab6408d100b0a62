#pragma once
// The battle's hit feedback: floating numbers from the pooled "HealthTick" and "BlockTick"
// effects, and stone bursts from the shared stone particle system. Installed as the battle
// controller's feedback service.
#include "battle/BattleHooks.h"

namespace units {

class HitFeedback : public battle::FeedbackHooks {
public:
    void HealthTick(int direction, engine::Vec3 position, int amount, int kind, float share,
                    battle::HealthTickTrail* trail) override;
    void BlockTick(engine::Vec3 position, const std::string& text) override;
    void StoneBurst(engine::Vec3 position, int particles) override;
    void GoldIncome(engine::Vec3 position, const std::string& text) override;
};

// The hit-feedback components (ticks, bars, blood, stone, markers) and the timed
// deactivation their templates use.
void RegisterHitFeedbackComponents();

} // namespace units
