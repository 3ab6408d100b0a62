// The unit base: template data, Init for a side, death and removal, skins and slots. The
// damage pipeline and status effects live in UnitDamage.cpp, movement and the animation
// tracks in UnitMotion.cpp.
#include "units/Unit.h"

#include "ai/UnitAI.h"
#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "battle/UnitTypeNames.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/SkeletonGraphic.h"
#include "units/AnimationTracks.h"
#include "units/UnitBody.h"

namespace units {

using battle::GameController;

// Defined here rather than in the header because the unique_ptr to UnitAI needs the complete type
// to destroy it, and the header only forward-declares that class.
Unit::Unit() = default;
Unit::~Unit() = default;

void Unit::Configure(const engine::Fields& f) {
// The data key is the member's own name, so renaming a member also renames the key it is read
// from.
#define READ(name) f.Read(#name, name)
    READ(cost);
    READ(buildTime);
    READ(population);
    READ(blockChance);
    READ(userControlledDamageMultiplier);
    READ(attackRange);
    READ(attackRangeSecondLine);
    READ(health);
    READ(maxHealth);
    READ(enemySkin);
    READ(skin);
    READ(attackPushPower);
    READ(attackDamage);
    READ(headShotBonusDamage);
    READ(runModifier);
    READ(runPower);
    READ(headShotFrontDeathAnimation);
    READ(headShotSpearFrontDeathAnimation);
    READ(neutralAnimationAfterBlocking);
    READ(unitSelectedAnimation);
    READ(idleAnimationChance);
    READ(idleAnimationGapTime);
    READ(stoppingDrag);
    READ(runningDrag);
    READ(blockingDrag);
    READ(staticDrag);
    READ(slot_helm);
    READ(slot_weapon);
    READ(slot_arrow1);
    READ(slot_bag);
    READ(slot_quiver);
    READ(healthBarHeadOffset);
    READ(healthBarShowTimeAfterChange);
    READ(spawnSound);
    READ(deathSound);
    READ(headShotDeathSound);
    READ(painSound);
    READ(impactSound);
    READ(strikeSound);
    READ(blockSound);
    READ(garrisonTimePeriod);
    READ(garrisonHealPerSecond);
    READ(healthPercentageToSkirmishUntil);
    READ(isSelectable);
    READ(attackSpeedModifier);
#undef READ
#define LIST(name) ReadAnimationList(f, #name, name)
    LIST(runAnimations);
    LIST(runWhileBlockingAnimations);
    LIST(standAnimations);
    LIST(standWhileBlockingAnimations);
    LIST(attackAnimations);
    LIST(attackAnimationsSecondLine);
    LIST(attackWhileBlockingAnimations);
    LIST(deathAnimations);
    LIST(blockAnimations);
    LIST(idleAnimations);
    LIST(fallAnimations);
    LIST(headShotDeathAnimations);
    LIST(headShotSpearDeathAnimations);
#undef LIST
    battle::ReadUnitType(f.json(), "type", type);
    // Set before the read so that templateType starts out as the unit's own type. GetCurrentSkin
    // looks skins up by templateType, Init by type.
    templateType = type;
    battle::ReadUnitType(f.json(), "templateType", templateType);
    battle::ReadFormationGroup(f.json(), "formationGroup", formationGroup);
}

// bodyAnimation is found in Init, so runArmsOnlyAnimation stays empty if Start runs without it,
// and also when there is no run animation or the copy fails.
void Unit::Start() {
    // The arms-only run, used to keep the arms moving under a raised guard.
    if (bodyAnimation && !runAnimations.empty() && bodyAnimation->CopyClip(runAnimations[0], "RunWithOnlyArms"))
        runArmsOnlyAnimation = "RunWithOnlyArms";
}

float Unit::Now() const { return engine().time().time; }

// Returns a reference into the list, or to a static empty string when the list is empty, so
// callers must test for an empty name. A draw advances the shared random stream; an empty list
// draws nothing.
const std::string& Unit::RandomEntry(const std::vector<std::string>& list) {
    static const std::string none;
    if (list.empty()) return none;
    return list[static_cast<size_t>(engine().random().Range(0, static_cast<int>(list.size())))];
}

void Unit::PlaySound(const std::string& group, float volume, int priority, int channel, bool onScreenOnly) {
    if (group.empty() || !GameController::instance) return;
    GameController::instance->services.sound->PlayRandomSound(group, transform().position(), volume, onScreenOnly,
                                                              priority, static_cast<battle::SoundChannel>(channel));
}

engine::Vec2 Unit::Position() const { return object().transform().position().XY(); }
engine::Vec2 Unit::Velocity() const { return rigidbody2d ? rigidbody2d->velocity : engine::Vec2{}; }

bool Unit::IsUserControlled() const {
    GameController* gc = GameController::instance;
    return gc && gc->friendlyTeam && gc->friendlyTeam->controlledUnit == this;
}

bool Unit::IsSideControlled() const { return team && team->controlledUnit == this; }

// The unit comes back without a side: the caller still has to run Init on it. Null when the pool
// gives no object.
Unit* Unit::CreateUnit(engine::Engine& engine, Type kind) {
    engine::Object* o = battle::GamePool::GetUnit(engine, kind);
    return o ? o->GetComponent<Unit>() : nullptr;
}

Unit* Unit::GetUnitData(engine::Engine& engine, Type kind) { return battle::GamePool::GetUnitPrefab(engine, kind); }

// Begins a life, the first or a reused one. Component lookups and template defaults are taken
// once, then the state of a former life is wiped, the body is dressed, and only then are side,
// health and a new AI set. Values set on the unit for one life, such as multipliers or a skin,
// must come after this call or they are reset.
void Unit::Init(battle::Team* side) {
    float now = Now();
    // isInitialized is not cleared on death, so a pooled unit skips this block and keeps its
    // components, event handler and health bar.
    if (!isInitialized) {
        bodyAnimation = object().GetComponentInChildren<AnimationTracks>(true);
        rigidbody2d = object().GetComponent<UnitBody>();
        if (bodyAnimation) {
            hasStarSlot = bodyAnimation->HasSlot("root");
            bodyAnimation->onEvent = [this](TrackEntry& entry, const AnimationEvent& ev) { OnAnimationEvent(entry, ev); };
            originalScale = bodyAnimation->transform().localScale;
        }
        // Taken before any life can change them; later lives restore from these values, not from
        // what the previous life left behind.
        lifeDefaults.scale = transform().localScale;
        lifeDefaults.isSelectable = isSelectable;
        lifeDefaults.captured = true;
        CreateHealthBar();
        if (bodyAnimation) bodyAnimation->SetTimeScale(1.0f);
        hasBeenFrozen = false;
        isSlowed = false;
        lastHealthChangeTime = now;
    }
    // Every life starts clean: nothing of a former life (overrides, boss flag, multipliers,
    // modifiers, scale, reaping, status effects) comes along from the pool.
    isBoss = false;
    bodyScaleFactor = 1.0f;
    healthMutliplier = 1.0f;
    damageMultiplier = 1.0f;
    runOverrideModifier = 1.0f;
    customAttackSpeedModifier = 1.0f;
    isBeingReaped = false;
    isGarrisonOrdered = false;
    countsPopulation = true;
    transform().localScale = lifeDefaults.scale;
    isSelectable = lifeDefaults.isSelectable;
    stunnedUntil = 0.0f;
    // NEVER is minus infinity, so the time elapsed since it is infinite and no cooldown or effect
    // looks recent at the start of a life.
    burnStartTime = burnLastBurn = NEVER;
    burnAmount = 0.0f;
    slowStartTime = freezeStartTime = NEVER;
    hasBeenFrozen = false;
    freezeTimeScale = 1.0f;
    lastPoisonTickTime = NEVER;
    pendingLifeSteal = 0.0f;
    tickTrail.Clear();
    {
        // Units spawned in one frame see the same rules state: the id each is about to get
        // tells them apart.
        const engine::RandomState rules = engine().random().State();
        const auto next = static_cast<uint32_t>(GameController::instance ? GameController::instance->unitId : id);
        // Multiplying by an odd constant maps different 32-bit ids to different values, so two
        // units with the same rules state but different ids get different seeds.
        idleRandom.Seed(rules.words[0] ^ (rules.words[1] * 0x9E3779B1u) ^ (next * 0x85EBCA6Bu));
    }
    lastBlockTime = NEVER;
    lastDamagedTime = NEVER;
    attackRangeMultiplier = 1.0f;
    hasHitThisAttack = true;
    if (rigidbody2d) {
        rigidbody2d->velocity = {};
        rigidbody2d->accumulatedForce = {};
    }
    if (bodyAnimation) {
        bodyAnimation->ClearTrack(0);
        bodyAnimation->ClearTrack(1);
        bodyAnimation->SetTimeScale(1.0f);
    }

    ResetPose();
    GameController* gc = GameController::instance;
    bool playerSide = gc && side && side == gc->friendlyTeam.get();
    // Must be set before the slots are dressed and before health is computed, as both can depend
    // on the current skin.
    skinOverride = (playerSide && gc) ? gc->services.skins->GetCurrentSkin(type) : Skin{};
    if (bodyAnimation) {
        SetSlots(*bodyAnimation);
        // Runs after SetSlots so that the player's upgrades and skins replace the template's
        // pieces.
        if (playerSide) SetSlotsFromCampaignData(*bodyAnimation);
        hasSwooshSlot = bodyAnimation->HasSlot("Swoosh");
    }
    team = side;
    // Only the starting health is raised, not maxHealth: a miner with maxHealth 100 and such a
    // skin starts at 120 of 100.
    health = (type == Type::MINER && GetCurrentSkin().hasExtraHealth) ? maxHealth * 1.2f : maxHealth;
    lastRunTime = now;
    // A new AI for each life; assigning it destroys the one of the former life with whatever it
    // remembered.
    ai = std::make_unique<ai::UnitAI>(this);
    isInitialized = true;
    SetEnabled(true);
    if (rigidbody2d) {
        // Kill and RemoveWithoutKilling turn the collider off, so a reused unit needs it turned on
        // again.
        rigidbody2d->colliderEnabled = true;
        rigidbody2d->hitBoxEnabled = true;
    }
    poisonDamage = 0;
    isSlowed = false;
    PlaySound(spawnSound, 1.5f, 1, static_cast<int>(battle::SoundChannel::DEFAULT));
    healthBarShown = false;
    healthBarFill = 1.0f;
    SetStar(false);
    GameController::SetRenderLayer(object(), transform().position().y);
}

void Unit::SetMultipliers(float healthFactor, float damageFactor) {
    healthMutliplier = healthFactor;
    damageMultiplier = damageFactor;
}

// Zero means no override and keeps the present value, which Init has set to 1.
// SetCustomAttackSpeedModifier works the same way.
void Unit::SetRunOverrideModifier(float value) {
    if (value != 0.0f) runOverrideModifier = value;
}

void Unit::SetCustomAttackSpeedModifier(float value) {
    if (value != 0.0f) customAttackSpeedModifier = value;
}

// Replaces the scale instead of multiplying it and keeps the side the unit is mirrored to: 1.2 on
// a unit with x = -1 gives (-1.2, 1.2, 1.2). Zero leaves the scale alone, since it would flatten
// the unit to nothing.
void Unit::SetScaleModifier(float value) {
    if (value == 0.0f) return;
    float sign = engine::Sign(transform().localScale.x);
    transform().localScale = engine::Vec3{value * sign, value, value};
}

// The override lasts until the next Init, which assigns skinOverride anew. The slots are dressed
// again at once so the change shows.
void Unit::SetSkin(const Skin& newSkin, int level) {
    skinOverride = newSkin;
    skinLevelOverride = level;
    if (bodyAnimation) SetSlotsFromCampaignData(*bodyAnimation);
}

// An override wins over the skin chosen for the template type. With neither an override nor
// services it returns a static Skin, so the reference is valid on that path too.
const Skin& Unit::GetCurrentSkin() const {
    if (!skinOverride.isNone) return skinOverride;
    static const Skin NONE;
    battle::BattleServices* services = DressingServices();
    return services ? services->skins->GetCurrentSkin(templateType) : NONE;
}

battle::BattleServices* Unit::DressingServices() {
    if (GameController* gc = GameController::instance) return &gc->services;
    return menuServices;
}

// An empty name means the slot keeps what it shows, not that it is cleared. Code that wants to
// clear a slot calls SetAttachment directly, as ClearSwooshSlot does.
void Unit::SetSlot(AnimationTracks& skeleton, const std::string& slotName, const std::string& attachment) {
    if (attachment.empty()) return;
    if (!skeleton.SetAttachment(slotName, attachment))
        engine::LogWarning("units", engine::Cat("Can't find skin: slot ", slotName, " attachment ", attachment));
}

void Unit::SetSlot(InterfaceSkeleton& skeleton, const std::string& slotName, const std::string& attachment) {
    if (attachment.empty()) return;
    if (!skeleton.SetAttachment(slotName, attachment))
        engine::LogWarning("units", engine::Cat("Can't find skin: slot ", slotName, " attachment ", attachment));
}

void Unit::SetSlots(AnimationTracks& skeleton) {
    SetSlot(skeleton, SLOT_ARROW, slot_arrow1);
    SetSlot(skeleton, SLOT_WEAPON, slot_weapon);
    SetSlot(skeleton, SLOT_BAG, slot_bag);
    SetSlot(skeleton, SLOT_QUIVER, slot_quiver);
    // Giants carry their helmet in a slot of another name, so the formation group picks the slot;
    // SetCustomSlots makes the same choice.
    SetSlot(skeleton, formationGroup == battle::FormationGroup::GIANTS ? GIANT_SLOT_HELMET : SLOT_HELMET, slot_helm);
}

// Meant to go over an already dressed body: pieces the overrides leave empty stay as SetSlots or
// the campaign data put them.
void Unit::SetCustomSlots(AnimationTracks& skeleton, const battle::UnitOverrides& o) {
    SetSlot(skeleton, SLOT_ARROW, o.slot_arrow);
    SetSlot(skeleton, SLOT_WEAPON, o.slot_weapon);
    SetSlot(skeleton, SLOT_BAG, o.slot_bag);
    SetSlot(skeleton, SLOT_QUIVER, o.slot_quiver);
    SetSlot(skeleton, formationGroup == battle::FormationGroup::GIANTS ? GIANT_SLOT_HELMET : SLOT_HELMET, o.slot_helm);
}

void Unit::SetStar(bool on) {
    if (!bodyAnimation || !hasStarSlot) return;
    GameController* gc = GameController::instance;
    // Compares with the player's team, so team must be set before a star is turned on or the
    // enemy's star is shown.
    bool playerSide = gc && team == gc->friendlyTeam.get();
    bodyAnimation->SetAttachment("root", on ? (playerSide ? "Starwdropshadow" : "StarEnemy") : "");
}

// The render layer follows y, so a unit placed without this update could be drawn in front of or
// behind the wrong neighbours.
void Unit::SetPosition(engine::Vec3 position) {
    transform().SetPosition(position);
    GameController::SetRenderLayer(object(), position.y);
}

// The discounts multiply and rounding comes last: a giant costing 400 with both pays 400 * 0.9 *
// 0.75 = 270.
int Unit::GetCost(bool withDiscounts) const {
    float c = static_cast<float>(cost);
    if (withDiscounts) {
        if (GetCurrentSkin().hasBuildCostDecrease) c *= LEAF_BUILD_COST_DESCREASE;
        const GameController* gc = GameController::instance;
        if (type == Type::GIANT && gc && gc->services.progress->HasGiantAvatarDiscount()) c *= TOURNAMENT_BUILD_COST_DESCREASE;
    }
    return engine::RoundToInt(c);
}

void Unit::SelectedUnit() {
    PlaySound("UnitSelected", 1.0f, 128, static_cast<int>(battle::SoundChannel::DEFAULT));
    if (engine::Object* fx = battle::GamePool::GetEffect(engine(), "UnitSelect")) {
        fx->transform().SetPosition(transform().position());
        fx->SetParent(&object());
    }
    // Only a standing unit plays the selection animation, so selecting one that runs or attacks
    // does not interrupt it.
    if (IsInStandAnimation()) PlayAnimation(unitSelectedAnimation, false, 1.0f, 0, false);
}

bool Unit::IsGarrisoned() const {
    if (!isGarrisonOrdered || IsUserControlled() || !team || !team->wall) return false;
    // Multiplying both sides by the direction lets one comparison serve both teams. With direction
    // -1 and the wall at 10, a unit at 12 is behind it (-12 < -10) and one at 8 is not. A unit
    // exactly at the wall does not count yet.
    float d = static_cast<float>(team->direction);
    return X() * d < team->wall->transform().position().x * d;
}

// Takes the unit out of play at once but leaves the body visible: it leaves the team, is disabled,
// and its health drops to zero so that IsDead holds for whoever still points to it. The delayed
// calls at the end then tidy the corpse and deactivate it.
void Unit::Kill(bool headShot, int direction, bool spearHeadShot) {
    isSlowed = false;
    slowStartTime = NEVER;
    if (team) team->RemoveUnit(this);
    SetStar(false);
    SetEnabled(false);
    health = 0.0f;
    healthBarShown = false;
    if (rigidbody2d) {
        rigidbody2d->colliderEnabled = false;
        rigidbody2d->drag = staticDrag;
    }
    if (bodyAnimation) {
        PlayAnimation("", false, 1.0f, 1, false);
        // A slowed or frozen body may be running below normal speed, and the death animation would
        // inherit that.
        bodyAnimation->SetTimeScale(1.0f);
    }
    hasBeenFrozen = false;
    const std::string& sound = ((headShot || spearHeadShot) && !headShotDeathSound.empty()) ? headShotDeathSound : deathSound;
    PlaySound(sound, 1.5f, 100, static_cast<int>(battle::SoundChannel::DUCK1));

    // f is the facing that gets the ordinary headshot animations; the opposite facing gets the
    // front variant. With direction 1, f is -1, so a ScaleX of 1 plays the front one. The test is
    // an exact float comparison, so it relies on ScaleX being exactly 1 or -1.
    float f = direction == 1 ? -1.0f : 1.0f;
    float skeletonScale = bodyAnimation ? bodyAnimation->ScaleX() : 1.0f;
    std::string animation;
    // Falls back step by step: a spear headshot without spear animations is treated as a plain
    // headshot, and a headshot without its own list uses the normal deaths. spearHeadShot without
    // headShot also plays a normal death, though it still selects the headshot sound.
    if (headShot && spearHeadShot && !headShotSpearDeathAnimations.empty())
        animation = skeletonScale != f ? headShotSpearFrontDeathAnimation : RandomEntry(headShotSpearDeathAnimations);
    else if (headShot)
        animation = headShotDeathAnimations.empty()
                        ? RandomEntry(deathAnimations)
                        : (skeletonScale != f ? headShotFrontDeathAnimation : RandomEntry(headShotDeathAnimations));
    else
        animation = RandomEntry(deathAnimations);
    if (bodyAnimation && !animation.empty()) bodyAnimation->SetAnimation(0, animation, false);

    Invoke("ClearSwooshSlot", 0.5f, [this] { ClearSwooshSlot(); });
    Invoke("Remove", CORPSE_SECONDS, [this] { Remove(); });
}

void Unit::ClearSwooshSlot() {
    if (bodyAnimation && hasSwooshSlot) bodyAnimation->SetAttachment("Swoosh", "");
}

// Deactivates the object instead of destroying it, which is what lets a later Init reuse its
// components.
void Unit::Remove() { object().SetActive(false); }

// Makes the unit vanish at once, with no death sound, animation or corpse. Health still goes to
// zero so that IsDead is true for remaining pointers.
void Unit::RemoveWithoutKilling() {
    if (team) team->RemoveUnit(this);
    SetStar(false);
    SetEnabled(false);
    health = 0.0f;
    healthBarShown = false;
    if (rigidbody2d) rigidbody2d->colliderEnabled = false;
    Remove();
}

// Checks only the killer's type, not whether the player controls it, so the caller must have made
// sure of that. Any victim counts, and killer types without a case unlock nothing.
void Unit::UpdateAchievementsForUnitControlledKills(Unit* killer, Unit* victim) {
    (void)victim;
    GameController* gc = GameController::instance;
    if (!killer || !gc) return;
    auto& achievements = *gc->services.achievements;
    switch (killer->type) {
    case Type::BRANTOR:
        // This kind alone has a further condition: its sword upgrade must be at level 1 or higher.
        if (gc->services.progress->GetUpgradeLevel("brantor_sword") > 0) achievements.Unlock("FIRST_KILL_BRANTOR");
        break;
    case Type::ARCHER: achievements.Unlock("FIRST_KILL_ARCHER"); break;
    case Type::PIKOVAR: achievements.Unlock("FIRST_KILL_PIKOVAR"); break;
    case Type::ZORCANTH: achievements.Unlock("FIRST_KILL_ZORCANTH"); break;
    case Type::GIANT: achievements.Unlock("FIRST_KILL_GIANT"); break;
    default: break;
    }
}

} // namespace units
