#pragma once
// A side's statue and the main statue variant: a unit that neither moves nor fights, grows
// with the statue-health upgrade, pays its side a passive income and on death only leaves
// the side (the battle controller plays the fall).
#include "units/Unit.h"

#include <string>
#include <vector>

namespace units {

class Statue : public Unit {
public:
    void Configure(const engine::Fields& fields) override;
    void Init(battle::Team* side) override;
    void CreateHealthBar() override;
    void Update() override;
    // Lowers the health bar below the HUD's top band when the HUD has said where that ends.
    void KeepHealthBarUnderHud();
    void Damage(float amount, float direction, Unit* attacker, bool headShot, bool directHit, DamageKind kind) override;
    void Kill(bool headShot, int direction, bool spearHeadShot) override;
    void FixedUpdate() override;
    void Slow() override {}
    void Poison(int damagePerTick) override { (void)damagePerTick; }
    void Freeze() override {}
    void Burn(float strength) override { (void)strength; }
    void SetHealth(int value);

    float passiveIncomePerSecond = 1.0f;
    float passiveIncomeUpgradePerLevel = 1.0f;
    int passiveIncomeAwardPeriod = 5;
    float lastIncomeTime = 0.0f;
    float statueHealthUpgradePercentagePerLevel = 1.0f;
    bool isPassiveIncomeEnabled = true;
    engine::Object* hurtEffect = nullptr;
    // The turret on top, hidden until the statue-turret power shows it (its animator fires).
    engine::Object* towerPowerAnimator = nullptr;

protected:
    void PassiveIncomeStep();
};

class MainStatue : public Statue {
public:
    void Configure(const engine::Fields& fields) override;
    void Init(battle::Team* side) override;
    void FixedUpdate() override;
    void SetUpgrades(bool setDepth);
    void SetScaleForUpgradeMenu();
    void SetupSkinSash();

    // A skin theme's sash: the attachment of the statue's "sash" slot shown for that theme.
    struct SashSkin {
        std::string name;   // the theme word ("fur")
        std::string sprite; // the attachment
    };
    inline static const std::string SASH_SLOT = "sash";

    std::vector<engine::Object*> crowns;
    std::vector<SashSkin> sashSkins;
    float scalePerHealthLevel = 0.05f;
    bool hasFullSash = false;
    float lastSashIncomeTime = 2.0f;
    int passiveSashIncomeAwardPeriod = 10;
    float lastSashHealTime = 1.0f;
    int sashHealPeriod = 5;
};

// The holder of the statue-fall effect: the fallen statue is put under statueParent.
class StatueDeath : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    engine::Object* statueParent = nullptr;
};

} // namespace units
