#pragma once
// The powers that act over the battlefield for their whole duration, for the side that cast
// them and against its opponent: a rain of arrows, a lightning storm striking the enemy's
// units one by one, pulses of healing on the own army, and a turret on the own statue that
// sweeps a laser over the nearest enemy. Their running work (routines, steps) stops with the
// power object when its time is up.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "powers/Spell.h"

#include <vector>

namespace engine {
class AudioSource;
class LineRenderer;
class ParticleSystem;
} // namespace engine

namespace units {
class Arrow;
class Unit;
} // namespace units

namespace powers {

// Whether u still counts: a living member of a side (not a corpse, not given back to the pool).
bool IsLivingMember(const units::Unit* u);

class ArrowRain : public Spell {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;
    // Attacking and its army within 30 of this side's statue.
    bool AiShouldCast(const battle::Team& side) const override;
    // One arrow from the sky somewhere over the battlefield; null when the pool has none.
    units::Arrow* SpawnRainArrow();

    float arrowSpawnChancePerFixedUpdate = 0.1f;
    float arrowEffectChance = 0.33f;
    float damage = 10.0f;
    int arrowsShot = 0;
    // The last arrow made (tests read what it carries).
    units::Arrow* lastArrow = nullptr;
};

class LightningStorm : public Spell {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;

    engine::Routine StrikeAllEnemiesRoutine();
    engine::Routine StrikeUnitRoutine(units::Unit* u, float delay);
    void ShowLightningStrike(units::Unit* u);
    // Down to half its maximum health plus what the burn will take, then burning.
    void ApplyLightningDamage(units::Unit* u);

    float percentHealthToReduceToOnStrike = 0.5f;
    float burnDamagePerSecond = 2.0f;
    float strikeInterval = 0.0f;
    int strikes = 0;
    // The unit the coming (or last) bolt is for.
    engine::Handle<units::Unit> striking;
};

class HealSpell : public Spell {
public:
    void Start() override;

    engine::Routine HealUnitRoutine(units::Unit* u, float delay);
    engine::Routine HealPulseRoutine(units::Unit* u, int amount);

    int healAmount = 100; // per pulse
    int pulses = 3;
    int unitsHealed = 0;  // hurt units found at the start
};

class TurretPower : public Spell {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Attacking and its army within 10 of this side's statue.
    bool AiShouldCast(const battle::Team& side) const override;

    float turretAttackSpeed = 2.0f; // seconds between shots
    float turretAttackDamage = 100.0f;
    float attackRange = 8.0f;
    float healthIncrease = 1000.0f;
    float lastShotTime = 0.0f;
    int shots = 0;
    class LazerBeam* lastBeam = nullptr;

private:
    engine::Object* Turret() const;
};

// The turret's shot: two beams from the turret to a point sweeping across the target, which
// takes damage in ticks for twice the beam's drawn life. Pooled ("Effects/LazerBeam").
class LazerBeam : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void Init(units::Unit* target, float damagePerSecond, battle::Team* side);

    float lazerLifeTime = 1.5f;
    float damageFrequency = 0.1f;
    float lastDamageTime = 0.0f;
    units::Unit* target = nullptr;
    float damagePerSecond = 0.0f;
    engine::Vec3 lazerOrigin, lazerOrigin2, lazerEndpointA, lazerEndpointB;
    engine::LineRenderer* lazerRenderer = nullptr;
    engine::LineRenderer* lazerRenderer2 = nullptr;
    engine::LineRenderer* lazerCore = nullptr; // the beam's bright centre, along the first beam
    float elapsed = 0.0f;
    bool fadeSoundPlayed = false;
    engine::ParticleSystem* groundSmoke = nullptr;
    battle::Team* ownerTeam = nullptr;
    int ticks = 0;

private:
    engine::AudioSource* Source(size_t index) const;
    void SetBeamsOn(bool on);
    void DrawTo(engine::Vec3 hit);
    std::vector<engine::AudioSource*> sources; // the loop first, the closing sound third
};

} // namespace powers
