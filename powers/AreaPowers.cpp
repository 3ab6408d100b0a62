/*
 * Runs the four battlefield powers and the pooled laser shot that one of them fires. Each power
 * calls Spell::Start, which starts its clock, and then works in its own rhythm: arrows by chance
 * in fixed steps, lightning and healing in routines that wait, the turret in per-frame checks.
 * After a wait a target is tested again before it is touched, since units can die or leave in
 * between. Pooled objects may carry the state of an earlier use, so arrows and beams get their
 * fields set anew for each shot. The beam then runs on its own clock and damages its target
 * without the power's help.
 */
#include "powers/AreaPowers.h"

#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "powers/lines/Lightning.h"
#include "units/Arrow.h"
#include "units/Statue.h"
#include "units/Unit.h"
#include "units/UnitBody.h"

#include <algorithm>
#include <cmath>

namespace powers {

using battle::ArmyStance;
using battle::GameController;
using battle::GamePool;
using battle::SoundChannel;
using battle::Team;
using engine::Vec3;
using units::Unit;

namespace {

// The computer's side deals this share of a power's damage.
constexpr float COMPUTER_DAMAGE_FACTOR = 0.6f;

engine::Object* EffectAt(engine::Engine& engine, const char* name, Vec3 at) {
    engine::Object* o = GamePool::GetEffect(engine, name);
    if (o) o->transform().SetPosition(at);
    return o;
}

// Only x counts: with the statue at x 40 and the enemy's army centre at 15 the distance is 25,
// enough for the arrow rain's 30 but not for the turret's 10. It reads nothing but the side passed
// in, as the question is put to the template and not to a cast power.
bool OpponentAttacksWithin(const Team& side, float distance) {
    const Team* other = side.opponent;
    if (!other || other->stance != ArmyStance::ATTACK || !side.statue) return false;
    return std::abs(other->armyCentreX - side.statue->transform().position().x) < distance;
}

} // namespace

bool IsLivingMember(const Unit* u) {
    return u && u->isTeamMember && !u->IsDead() && u->object().activeInHierarchy();
}

// ---- arrow rain ----

void ArrowRain::Configure(const engine::Fields& fields) {
    Spell::Configure(fields);
    fields.Read("arrowSpawnChancePerFixedUpdate", arrowSpawnChancePerFixedUpdate);
    fields.Read("arrowEffectChance", arrowEffectChance);
    fields.Read("damage", damage);
}

void ArrowRain::Start() {
    Spell::Start();
    PlayAtCamera("ArrowVolley", 0.7f, false, 1, static_cast<int>(SoundChannel::UI));
}

void ArrowRain::FixedUpdate() {
    // Quiet for the first 12 % of the duration: the volley is heard before the arrows fall.
    if (!team || GetCooldownRatioRemaining() >= 0.88f) return;
    if (engine().random().Value() < arrowSpawnChancePerFixedUpdate) SpawnRainArrow();
}

units::Arrow* ArrowRain::SpawnRainArrow() {
    // Both walls are needed for the launch span, so this is settled before an arrow is taken from
    // the pool.
    if (!team || !team->opponent || !team->wall || !team->opponent->wall) return nullptr;
    engine::Object* o = GamePool::GetEffect(engine(), "ArrowRain");
    units::Arrow* a = o ? o->GetComponent<units::Arrow>() : nullptr;
    if (!a) return nullptr;
    auto& random = engine().random();
    a->damage = IsComputerSide() ? damage * COMPUTER_DAMAGE_FACTOR : damage;
    a->team = team;
    // A pooled arrow may still carry the flame of its last flight, so it is cleared before the
    // roll decides on a new one.
    a->hasEffect = false;
    a->ArrowEffect = nullptr;
    if (random.Value() < arrowEffectChance) {
        if (engine::Object* f = GamePool::GetEffect(engine(), "ArrowFlame")) {
            a->hasEffect = true;
            if (auto* p = f->GetComponent<engine::ParticleSystem>()) p->Play();
            if (!f->children().empty())
                if (auto* p = f->children().front()->GetComponent<engine::ParticleSystem>()) p->Play();
            // The flame rides on the arrow as its child; offset, scale and rotation go back to
            // neutral so that nothing from its last use shifts it.
            f->SetParent(o, false);
            f->transform().localPosition = {};
            f->transform().localScale = {1.0f, 1.0f, 1.0f};
            f->transform().localRotation = 0.0f;
            a->ArrowEffect = f;
        }
    }
    constexpr float bottom = GameController::BATTLEFIELD_BOTTOM, top = GameController::BATTLEFIELD_TOP;
    // Landing in the middle 90 % of the band, never on its very edges.
    a->launchY = bottom + 0.05f * (top - bottom) + 0.9f * (top - bottom) * random.Value();
    float d = static_cast<float>(team->direction);
    // Launched 40 behind the line they land on: from the own wall to the enemy's.
    float p = team->wall->transform().position().x - 40.0f * d;
    float q = team->opponent->wall->transform().position().x - 40.0f * d;
    // With walls at -50 and 50 and direction 1, p is -90 and q is 10. With direction -1 the own
    // wall is the one at 50, and the span runs from 90 to -10.
    float x = p + random.Value() * (q - p);
    o->transform().SetPosition(Vec3{x, 10.0f, 0.0f});
    a->Init(engine::Vec2{d, 1.0f}, 1.0f, nullptr);
    // The roll draws from the same stream as the placement, so removing it would change where
    // later arrows fall.
    if (random.Value() < 0.8f) PlayAtCamera("ShootBow", 1.0f, false, 128, static_cast<int>(SoundChannel::DEFAULT));
    team->lastProjectileTime = Now();
    ++arrowsShot;
    lastArrow = a;
    return a;
}

bool ArrowRain::AiShouldCast(const Team& side) const { return OpponentAttacksWithin(side, 30.0f); }

// ---- lightning storm ----

void LightningStorm::Configure(const engine::Fields& fields) {
    Spell::Configure(fields);
    fields.Read("percentHealthToReduceToOnStrike", percentHealthToReduceToOnStrike);
    fields.Read("burnDamagePerSecond", burnDamagePerSecond);
}

void LightningStorm::Start() {
    Spell::Start();
    PlayAtCamera("SpellActivate", 1.0f, false, 1, static_cast<int>(SoundChannel::UI));
    StartRoutine(StrikeAllEnemiesRoutine());
}

engine::Routine LightningStorm::StrikeAllEnemiesRoutine() {
    // The list is read again at every step: units that die drop out of it as the walk goes.
    for (size_t i = 0; team && team->opponent && i < team->opponent->units.size(); ++i) {
        Unit* u = team->opponent->units[i];
        if (!IsLivingMember(u) || u->type == Unit::Type::STATUE) continue;
        // Feeds back into itself, so it stays near 0.8 s.
        strikeInterval = engine::Lerp(0.8f, 0.2f, engine::Clamp01(strikeInterval / 20.0f)) +
                         engine().random().Range(-0.1f, 0.1f);
        // Awaited, so only one bolt is on its way at a time. StrikeUnitRoutine waits this long
        // before and again after the hit: at 0.8 s, two hits come about 1.6 s apart.
        co_await StrikeUnitRoutine(u, strikeInterval);
    }
}

engine::Routine LightningStorm::StrikeUnitRoutine(Unit* u, float delay) {
    striking = u;
    co_await engine::WaitSeconds{delay};
    // It may have died or left the field while the bolt was coming.
    if (!IsLivingMember(u)) co_return;
    ShowLightningStrike(u);
    ApplyLightningDamage(u);
    // Reached only after a hit: a unit lost during the first wait costs one delay instead of two.
    co_await engine::WaitSeconds{delay};
}

void LightningStorm::ShowLightningStrike(Unit* u) {
    PlayAtCamera("Thunder", 1.0f, false, 50, static_cast<int>(SoundChannel::DUCK2));
    Vec3 p = u->transform().position();
    p.z += 0.05f;
    // Where the bolt starts and lands is looks only: the cosmetic stream.
    auto& looks = engine().cosmeticRandom();
    Vec3 sky = p + Vec3{looks.Range(-5.0f, 5.0f), 15.0f, 0.0f};
    float down = looks.Range(-0.1f, 0.1f);
    Vec3 ground = p + Vec3{looks.Range(-0.5f, 0.5f), -down, 0.0f};
    if (engine::Object* o = EffectAt(engine(), "LightningSpellStrike", p))
        if (auto* bolt = o->GetComponent<Lightning>()) bolt->Create(sky, ground);
    EffectAt(engine(), "ExplosionGroundScorch", p);
    EffectAt(engine(), "LightningSpark", p);
    ++strikes;
}

// With the defaults and a unit of 200 maximum health, keep is 2 * 12 + 200 * 0.5 = 124: at 200
// health the bolt asks for 76 damage, at 110 for none. Burn follows in both cases.
void LightningStorm::ApplyLightningDamage(Unit* u) {
    float keep = burnDamagePerSecond * 12.0f + u->maxHealth * percentHealthToReduceToOnStrike;
    float amount = std::max(u->health - keep, 0.0f);
    // A unit already below the mark only burns (no "0" over its head).
    if (amount > 0.0f) u->Damage(amount, 0.0f, nullptr, false, false, units::DamageKind::NORMAL);
    u->Burn(1.0f);
}

// ---- heal ----

void HealSpell::Start() {
    Spell::Start();
    PlayAtCamera("SpellActivate", 1.0f, false, 1, static_cast<int>(SoundChannel::UI));
    if (!team) return;
    // Only who is hurt now: units hurt later are not healed by this cast.
    for (Unit* u : team->units) {
        if (!IsLivingMember(u) || u->type == Unit::Type::STATUE || u->health >= u->maxHealth) continue;
        ++unitsHealed;
        // Each unit gets its own routine, so all are healed side by side. The random part only
        // spreads the closing effect, 0.15 to 0.35 s after the last pulse.
        StartRoutine(HealUnitRoutine(u, engine().random().Range(0.05f, 0.25f) + 0.1f));
    }
}

engine::Routine HealSpell::HealUnitRoutine(Unit* u, float delay) {
    // Pulses run one after another, 0.25 s each: by default 3 * 100 health over 0.75 s. Once the
    // unit has died, the remaining pulses return at once.
    for (int i = 0; i < pulses; ++i) co_await HealPulseRoutine(u, healAmount);
    co_await engine::WaitSeconds{delay};
    if (IsLivingMember(u)) EffectAt(engine(), "Heal", u->transform().position() + Vec3{0.0f, 1.0f, -0.05f});
}

engine::Routine HealSpell::HealPulseRoutine(Unit* u, int amount) {
    if (!IsLivingMember(u)) co_return;
    EffectAt(engine(), "HealGlobal", u->transform().position() + Vec3{0.0f, 1.0f, -0.05f});
    co_await engine::WaitSeconds{0.25f};
    // A unit killed between pulses stays dead.
    if (IsLivingMember(u)) u->Heal(amount, true);
}

// ---- statue turret ----

void TurretPower::Configure(const engine::Fields& fields) {
    Spell::Configure(fields);
    fields.Read("turretAttackSpeed", turretAttackSpeed);
    fields.Read("turretAttackDamage", turretAttackDamage);
    fields.Read("attackRange", attackRange);
    fields.Read("healthIncrease", healthIncrease);
}

engine::Object* TurretPower::Turret() const {
    return team && team->statue ? team->statue->towerPowerAnimator : nullptr;
}

void TurretPower::Start() {
    Spell::Start();
    PlayAtCamera("StatueTurret", 1.0f, false, 1, static_cast<int>(SoundChannel::UI));
    // A fallen statue is left alone, since adding health would lift it above zero again. Otherwise
    // the gain is capped: 1800 of 2000 becomes 2000, not 2800.
    if (team && team->statue && !team->statue->IsDead())
        team->statue->health = std::min(team->statue->health + healthIncrease, team->statue->maxHealth);
}

void TurretPower::Update() {
    Spell::Update();
    // Spell::Update may just have ended this power; going on would switch the turret back on or
    // fire one more shot.
    if (object().IsDestroyed() || !team || !team->opponent) return;
    engine::Object* turret = Turret();
    if (turret && !turret->activeSelf()) turret->SetActive(true);
    float now = Now();
    // lastShotTime starts at 0, so a power cast at game time 30 is ready at once: 30 - 0 is more
    // than 2. The early returns below leave it unchanged, so a frame without a target or a beam
    // costs no waiting time.
    if (now - lastShotTime <= turretAttackSpeed || !team->statue) return;
    // Only the opponent's foremost unit is considered; while it is out of range no other is tried.
    Unit* f = team->opponent->foremostUnit;
    if (!IsLivingMember(f)) return;
    engine::Vec2 from = engine::Vec2{team->statue->transform().position().x, team->statue->transform().position().y};
    engine::Vec2 to = engine::Vec2{f->transform().position().x, f->transform().position().y};
    // Out of range: tried again next frame.
    if ((to - from).Length() >= attackRange) return;
    if (turret)
        if (auto* animator = turret->GetComponent<engine::Animator>()) animator->SetTrigger("Fire");
    engine::Object* o = GamePool::GetEffect(engine(), "LazerBeam");
    LazerBeam* beam = o ? o->GetComponent<LazerBeam>() : nullptr;
    if (!beam) return;
    // The computer's share is cut to a whole number: 33 * 0.6 = 19.8 becomes 19, and the default
    // 100 becomes 60. The player's value keeps its fraction.
    float dps = IsComputerSide() ? static_cast<float>(static_cast<int>(turretAttackDamage * COMPUTER_DAMAGE_FACTOR))
                                 : turretAttackDamage;
    beam->Init(f, dps, team);
    lastShotTime = now;
    ++shots;
    lastBeam = beam;
}

void TurretPower::OnDestroy() {
    // Turret() reads through team, so the side has to be tested first. If a newer turret power of
    // the side is running, its next Update switches the turret on again.
    if (SideStillStands())
        if (engine::Object* turret = Turret(); turret && !turret->IsDestroyed()) turret->SetActive(false);
    Spell::OnDestroy();
}

bool TurretPower::AiShouldCast(const Team& side) const { return OpponentAttacksWithin(side, 10.0f); }

// ---- the turret's beam ----

void LazerBeam::Configure(const engine::Fields& fields) {
    fields.Read("lazerLifeTime", lazerLifeTime);
    fields.Read("damageFrequency", damageFrequency);
    lazerRenderer = fields.ComponentRef<engine::LineRenderer>("lazerRenderer");
    lazerRenderer2 = fields.ComponentRef<engine::LineRenderer>("lazerRenderer2");
    lazerCore = fields.ComponentRef<engine::LineRenderer>("lazerCore");
    groundSmoke = fields.ComponentRef<engine::ParticleSystem>("groundSmoke");
    // The template's sources in child order: the loop first, the closing sound third.
    sources.clear();
    for (engine::Object* child : object().children())
        if (auto* s = child->GetComponent<engine::AudioSource>()) sources.push_back(s);
    // Update divides by lazerLifeTime, so it has to stay above zero.
    if (lazerLifeTime <= 0.0f) lazerLifeTime = 0.01f;
}

void LazerBeam::Start() {
    for (engine::LineRenderer* l : {lazerRenderer, lazerRenderer2, lazerCore})
        if (l) l->SetSortingLayer("Stage");
}

// Null past the end, so a template with fewer sources just lacks that sound.
engine::AudioSource* LazerBeam::Source(size_t index) const { return index < sources.size() ? sources[index] : nullptr; }

void LazerBeam::SetBeamsOn(bool on) {
    for (engine::LineRenderer* l : {lazerRenderer, lazerRenderer2, lazerCore})
        if (l) l->SetEnabled(on);
    if (groundSmoke) {
        if (on) groundSmoke->Play();
        else groundSmoke->Stop();
    }
}

// Called for each shot on a beam from the pool, so it resets the clocks, the sound flag and the
// sweep that Update and FixedUpdate count on. With a null aim the sweep runs around the beam's own
// origin.
void LazerBeam::Init(Unit* aim, float dps, Team* side) {
    target = aim;
    damagePerSecond = dps;
    ownerTeam = side;
    Vec3 turret{};
    if (side && side->statue) {
        engine::Object* t = side->statue->towerPowerAnimator;
        turret = t ? t->transform().position() : side->statue->transform().position() + Vec3{0.0f, 3.0f, 0.0f};
    }
    lazerOrigin = turret + Vec3{0.0f, 0.01f, 0.0f};
    lazerOrigin2 = lazerOrigin + Vec3{0.14f, 0.0f, 0.0f};
    // The sweep crosses the target through a random point of the unit disc around it.
    engine::Vec2 r = engine().cosmeticRandom().InsideUnitCircle();
    Vec3 at = aim ? aim->transform().position() : lazerOrigin;
    // With the target at (10, 1) and r = (0.6, -0.3) the sweep runs from (10.6, 0.7) to (9.4, 1.3)
    // and passes (10, 1) halfway.
    lazerEndpointA = at + Vec3{r.x, r.y, 0.0f};
    lazerEndpointB = at - Vec3{r.x, r.y, 0.0f};
    // The first tick waits until more than damageFrequency has passed since the shot.
    lastDamageTime = engine().time().time;
    elapsed = 0.0f;
    fadeSoundPlayed = false;
    ticks = 0;
    // Drawn just in front of the target.
    transform().SetPosition(Vec3{lazerOrigin.x, lazerOrigin.y, at.z - 0.05f});
    SetBeamsOn(true);
    DrawTo(lazerEndpointA);
}

void LazerBeam::DrawTo(Vec3 hit) {
    if (groundSmoke) groundSmoke->transform().SetPosition(Vec3{hit.x, hit.y, groundSmoke->transform().position().z});
    // lazerRenderer2 starts 0.14 beside the other two lines but ends at the same point, so the
    // beams meet at the hit.
    auto set = [](engine::LineRenderer* l, Vec3 a, Vec3 b) {
        if (!l) return;
        l->SetPositionCount(2);
        l->SetPosition(0, a);
        l->SetPosition(1, b);
    };
    set(lazerRenderer, lazerOrigin, hit);
    set(lazerCore, lazerOrigin, hit);
    set(lazerRenderer2, lazerOrigin2, hit);
}

void LazerBeam::Update() {
    float dt = engine().time().deltaTime;
    elapsed += dt;
    DrawTo(engine::Lerp(lazerEndpointA, lazerEndpointB, engine::Clamp01(elapsed / lazerLifeTime)));
    // The sweep's end follows a walking target.
    if (target && target->object().activeInHierarchy() && target->rigidbody2d) {
        // Only the end moves, lazerEndpointA stays: a target at speed 2 shifts the end by 0.1 in a
        // frame of 0.05 s.
        engine::Vec2 v = target->rigidbody2d->velocity;
        lazerEndpointB = lazerEndpointB + Vec3{v.x * dt, v.y * dt, 0.0f};
    }
    // With the default life of 1.5 s the closing sound starts after 1.24 s, the beams go dark
    // after 1.5 s and the object is switched off after 3 s. The flag keeps the sound to one play
    // per shot; with a life under 0.26 s it plays in the first Update.
    if (!fadeSoundPlayed && elapsed > lazerLifeTime - 0.26f) {
        fadeSoundPlayed = true;
        if (engine::AudioSource* close = Source(2)) close->Play();
    }
    if (elapsed > lazerLifeTime) {
        // Testing the renderer makes the switch-off happen once, not in each frame of the second
        // half.
        if (lazerRenderer && lazerRenderer->enabled()) {
            SetBeamsOn(false);
            if (engine::AudioSource* loop = Source(0)) loop->Stop();
        }
    }
    if (elapsed > 2.0f * lazerLifeTime) object().SetActive(false);
}

void LazerBeam::FixedUpdate() {
    float now = engine().time().time;
    // A step gives at most one tick, however long the gap, and each tick deals a fixed share: 100
    // * 0.1 = 10 by default.
    if (now - lastDamageTime <= damageFrequency || !target || !target->object().activeInHierarchy()) return;
    float d = ownerTeam ? static_cast<float>(ownerTeam->direction) : 1.0f;
    // Ticks go on after the beam is no longer drawn, until the object goes back to its pool.
    target->Damage(damagePerSecond * damageFrequency, d, nullptr, false, true, units::DamageKind::NORMAL);
    lastDamageTime = now;
    ++ticks;
}

} // namespace powers
