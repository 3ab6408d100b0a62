#pragma once
// The component on every fighting object of a battle: soldiers of both sides, undead, the
// two statues and barricades. It carries the unit's template data, joins a side at Init,
// takes damage through one pipeline, moves through Run and turns through FaceDirection,
// plays its two animation tracks, and dies into a corpse that goes back to the pool 25 s
// later. Unit kinds override the virtual operations (declared below in slot order).
#include "battle/BattleHooks.h"
#include "battle/UnitGroup.h"
#include "engine/base/Random.h"
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/UnitType.h"
#include "units/AnimationList.h"
#include "units/Skin.h"

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace battle {
struct BattleServices;
class Team;
struct UnitOverrides;
} // namespace battle

namespace ai {
class UnitAI;
}

namespace engine {
class SkeletonGraphic;
class TrackEntry;
struct AnimationEvent;
} // namespace engine

namespace units {

class UnitBody;
class AnimationTracks;
class HealthBar;
using TrackEntry = engine::TrackEntry;
using AnimationEvent = engine::AnimationEvent;

enum class DamageKind { NORMAL = 0, FIRE = 1, CRIT = 2, POISON = 3 };

// A preview skeleton drawn in a menu (the interface variant of SetSlot).
using InterfaceSkeleton = engine::SkeletonGraphic;

class Unit : public engine::Component {
public:
    using Type = progress::UnitType;
    static constexpr float NEVER = -std::numeric_limits<float>::infinity();

    static constexpr float SKIN_STUN_REDUCTION = 0.2f;
    static constexpr float USER_CONTROLLED_SPEED = 1.3f;
    static constexpr float USER_CONTROLLED_EXTRA_SPEED = 1.3f;
    static constexpr float USER_CONTROLLED_ATTACK_SPEED = 1.3f;
    static constexpr float BONUS_TO_ZOMBIE_RATIO = 1.3f;
    static constexpr float LIFESTEAL_RATIO = 0.1f;
    static constexpr int USER_CONTROLLED_SPLASH_HIT_LIMIT = 4;
    static constexpr float USER_CONTROLLED_SPLASH_RANGE = 1.0f;
    static constexpr float USER_CONTROLLED_SPLASH_MODIFIER = 0.2f;
    static constexpr float SKIN_DAMAGE_REFLECT = 0.2f;
    static constexpr float BURN_PERIOD = 12.0f;
    static constexpr float BURN_AMOUNT_PER_SECOND = 8.0f;
    static constexpr float BURN_TIMES_PER_SECOND = 0.25f;
    static constexpr float LEAF_BUILD_COST_DESCREASE = 0.9f;
    static constexpr float TOURNAMENT_BUILD_COST_DESCREASE = 0.75f;
    static constexpr float SLOW_TIME_PERIOD = 1.0f;
    static constexpr float SLOW_TIMESCALE = 0.5f;
    static constexpr float FREEZE_TIME_PERIOD = 1.3f;
    static constexpr float FREEZE_TIMESCALE = 0.0f;
    static constexpr float BLOCK_COOLDOWN = 0.5f;
    static constexpr float CORPSE_SECONDS = 25.0f;
    inline static const std::string SLOT_ARROW = "Arrow1";
    inline static const std::string SLOT_QUIVER = "Quiver1";
    inline static const std::string SLOT_BAG = "bag";
    inline static const std::string SLOT_WEAPON = "weapon";
    inline static const std::string SLOT_HELMET = "helm";
    inline static const std::string GIANT_SLOT_HELMET = "giant-helm";
    static constexpr float healthRegenPerSecondWhenUserControlled = 2.0f;
    static constexpr float healthRegenTimePeriod = 5.0f;
    // One regeneration timer for all units.
    inline static float lastHealthRegenTime = 0.0f;

    Unit();
    ~Unit() override;
    void Configure(const engine::Fields& fields) override;
    void Start() override;

    // ---- virtual operations, in slot order ----
    virtual Unit* HitWithDamage(float amount);
    virtual bool CanAttack();
    virtual void SetSlot(AnimationTracks& skeleton, const std::string& slotName, const std::string& attachment);
    virtual void SetSlotsFromCampaignData(AnimationTracks& skeleton) { (void)skeleton; }
    void Update() override;
    virtual float GetSlowTimeScale() { return SLOW_TIMESCALE; }
    virtual bool IsDeadOrFalling();
    void FixedUpdate() override;
    virtual void UpdateHealthBar();
    virtual bool CanBlockAttack();
    virtual bool CanRun();
    virtual void CreateHealthBar();
    virtual void Init(battle::Team* side);
    virtual void Freeze();
    virtual bool CanReceiveReflectDamage() { return true; }
    virtual float GetRunAnimationSpeed() { return runModifier * runOverrideModifier; }
    virtual bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections();
    virtual void Run(float h, float v, bool turn);
    virtual bool UpdatePlayerInterface() { return false; }
    virtual void Damage(float amount, float direction, Unit* attacker, bool headShot, bool directHit, DamageKind kind);
    virtual void UpdateSlow();
    virtual void Kill(bool headShot, int direction, bool spearHeadShot);
    virtual bool IsAttacking(bool strict);
    virtual void Stun(float seconds, bool playFall);
    virtual void SetSlots(AnimationTracks& skeleton);
    virtual void SetSlotsForSkinSelect(InterfaceSkeleton& skeleton, const Skin& chosenSkin, int level) {
        (void)skeleton, (void)chosenSkin, (void)level;
    }
    virtual void UpdateDrag();
    virtual void ResetPose();
    virtual void OnMineEvent() {}
    virtual void DealSplashDamage(engine::Vec2 point, float amount, Unit* mainTarget);
    virtual void Burn(float strength);
    virtual void SetSlot(InterfaceSkeleton& skeleton, const std::string& slotName, const std::string& attachment);
    virtual void Hit();
    virtual void ReleaseAttack() {}
    virtual void Poison(int damagePerTick);
    virtual bool IsAttackingWhileBlocking();
    virtual void Slow();
    virtual bool DoesPushOnHit() { return true; }
    virtual void Attack();

    // ---- creation and set-up ----
    static Unit* CreateUnit(engine::Engine& engine, Type type);
    static Unit* GetUnitData(engine::Engine& engine, Type type);
    void SetMultipliers(float health, float damage);
    void SetRunOverrideModifier(float value);
    void SetCustomAttackSpeedModifier(float value);
    void SetScaleModifier(float value);
    void SetIsBoss(bool value) { isBoss = value; }
    void SetSkin(const Skin& newSkin, int level);
    void SetCustomSlots(AnimationTracks& skeleton, const battle::UnitOverrides& overrides);
    void SetPosition(engine::Vec3 position);
    const Skin& GetCurrentSkin() const;
    // What dresses a unit with the player's upgrades and skins: the battle's services, or
    // outside a battle those a menu lends while it shows dressed previews (the armory).
    // Null when neither is there: the unit keeps its template's look.
    static battle::BattleServices* DressingServices();
    inline static battle::BattleServices* menuServices = nullptr;
    void SetStar(bool on);
    int GetCost(bool withDiscounts) const;
    void SelectedUnit();
    void Remove();
    void RemoveWithoutKilling();
    static void UpdateAchievementsForUnitControlledKills(Unit* killer, Unit* victim);

    // ---- queries ----
    bool IsDead() const { return health <= 0.0f; }
    bool IsZombie() const { return isUndead; }
    bool IsMilitaryUnit() const { return progress::IsMilitaryUnit(type); }
    bool IsGarrisoned() const;
    void Garrison() { isGarrisonOrdered = true; }
    void UnGarrison() { isGarrisonOrdered = false; }
    bool IsStunned() const;
    bool IsBlocking();
    bool IsBeingDamaged() const;
    bool IsBurnt() const;
    bool IsPoisoned() const { return poisonDamage > 0; }
    bool IsSlowed() const { return isSlowed; }
    bool IsFrozen() const { return hasBeenFrozen; }
    bool IsBeingReaped() const { return isBeingReaped; }
    void SetBeingReaped(bool value) { isBeingReaped = value; }
    bool IsRunning();
    bool IsInStandAnimation();
    bool IsFalling();
    bool IsInUnitSelectAnimation();
    bool IsInIdleAnimation();
    bool IsInBlockAnimation();
    bool IsInBlockTransition();
    bool IsRunAnimation(const std::string& animation) const;
    bool IsUserControlled() const; // the player's controlled unit
    bool IsSideControlled() const; // its side's controlled unit
    engine::Vec2 Position() const;
    float X() const { return Position().x; }
    float Y() const { return Position().y; }
    engine::Vec2 Velocity() const;

    // ---- damage, healing and status ----
    void Heal(int amount, bool curePoison = false);
    Unit* FindTargetHit();
    void Block();
    void ApplyPendingLifeSteal();
    void UpdateFreeze();
    void UpdateBurn();
    void UpdatePoison();
    void UpdatePassiveHealing();

    // ---- movement and animation ----
    void BaseRun(float h, float v, bool turn);
    void FaceDirection(int direction);
    TrackEntry* PlayAnimation(const std::string& name, bool loop, float speed, int track, bool queue);
    float GetAttackAnimationSpeed() const;
    void HideStuckArrows();
    void OnAnimationEvent(TrackEntry& entry, const AnimationEvent& event);
    void BattlefieldClamp();
    bool ScriptedPose();
    void ClearSwooshSlot();
    void PlaySound(const std::string& group, float volume, int priority, int channel, bool onScreenOnly = false);

    // ---- template data ----
    int cost = 100;
    int buildTime = 5;
    int population = 1;
    battle::FormationGroup formationGroup = battle::FormationGroup::MEELEE;
    float blockChance = 1.0f;
    float userControlledDamageMultiplier = 2.0f;
    AnimationTracks* bodyAnimation = nullptr;
    float directionFacing = 1.0f;
    float desiredFacing = 1.0f;
    UnitBody* rigidbody2d = nullptr;
    float attackRange = 1.5f;
    float attackRangeSecondLine = 1.5f;
    float attackRangeMultiplier = 1.0f;
    float health = 100.0f;
    float maxHealth = 100.0f;
    std::string enemySkin, skin;
    float attackPushPower = 5000.0f;
    float attackDamage = 50.0f;
    float headShotBonusDamage = 30.0f;
    float runModifier = 1.7f;
    float runOverrideModifier = 1.0f;
    float runPower = 50.0f;
    AnimationList runAnimations, runWhileBlockingAnimations, standAnimations, standWhileBlockingAnimations,
        attackAnimations, attackAnimationsSecondLine, attackWhileBlockingAnimations, deathAnimations, blockAnimations,
        idleAnimations, fallAnimations;
    AnimationList headShotDeathAnimations{"Death-Headshot"};
    std::string headShotFrontDeathAnimation = "Death-Headshot-Forward";
    AnimationList headShotSpearDeathAnimations{"Death-Headshot-Pikovar-Spear", "Death-Headshot-Spear"};
    std::string headShotSpearFrontDeathAnimation = "Death-Headshot-Forward-Spear";
    std::string neutralAnimationAfterBlocking;
    std::string unitSelectedAnimation = "Control-Unit1";
    float idleAnimationChance = 0.0001f;
    float idleAnimationGapTime = 8.0f;
    float stoppingDrag = 8.0f, runningDrag = 4.0f, blockingDrag = 6.0f, staticDrag = 10.0f;
    int id = -1;
    Type type = Type::MINION;
    Type templateType = Type::MINION;
    std::unique_ptr<ai::UnitAI> ai;
    battle::Team* team = nullptr;
    std::string slot_helm, slot_weapon, slot_arrow1, slot_bag, slot_quiver;
    engine::Vec3 originalScale{1.0f, 1.0f, 1.0f};
    // A life's growth over the template's size (the giant's health upgrade), kept through the
    // per-frame depth scaling.
    float bodyScaleFactor = 1.0f;
    float healthBarHeadOffset = 0.08f;
    float healthBarShowTimeAfterChange = 5.0f;
    float healthMutliplier = 1.0f;
    float damageMultiplier = 1.0f;
    std::string spawnSound = "Spawn", deathSound = "Death", headShotDeathSound, painSound = "Pain",
                impactSound = "ImpactGeneric", strikeSound = "StrikeGeneric", blockSound = "BlockGeneric";
    float garrisonTimePeriod = 2.0f;
    float garrisonHealPerSecond = 4.0f;
    float healthPercentageToSkirmishUntil = 0.8f;
    Skin skinOverride;
    int skinLevelOverride = 1;
    bool isSelectable = true;
    bool isBoss = false;
    bool isUndead = false;
    bool isGarrisonOrdered = false;
    bool isBeingReaped = false;
    float attackSpeedModifier = 1.0f;
    float customAttackSpeedModifier = 1.0f;
    bool isInitialized = false;
    bool hasHitThisAttack = true;
    bool hasStarSlot = false;
    bool hasSwooshSlot = false;
    // Whether this life counted population, so its removal gives back only what it took.
    bool countsPopulation = true;
    // In its side's unit list (set and cleared by the side).
    bool isTeamMember = false;

    // ---- status state (game-time seconds) ----
    float stunnedUntil = 0.0f;
    float lastBlockTime = NEVER;
    float lastDamagedTime = NEVER;
    float lastHealthChangeTime = 0.0f;
    float lastRunTime = NEVER;
    float burnStartTime = NEVER;
    float burnLastBurn = NEVER;
    float burnAmount = 0.0f;
    float slowStartTime = NEVER;
    bool isSlowed = false;
    float freezeStartTime = NEVER;
    bool hasBeenFrozen = false;
    float freezeTimeScale = 1.0f;
    int poisonDamage = 0;
    float poisonInterval = 2.0f;
    float lastPoisonTickTime = NEVER;
    float pendingLifeSteal = 0.0f;
    float lastGarrisonHealTime = NEVER;
    std::vector<Unit*> splashTargets;
    std::string runArmsOnlyAnimation;
    float lastIdleAnimationTime = NEVER;
    // Rolls whether a standing unit plays an idle animation: seeded from the rules' stream at
    // each life's start without drawing from it, so the rules' sequence stays as it was.
    engine::Random idleRandom;
    // The health bar's state (drawn by the hit-feedback layer).
    bool healthBarShown = false;
    float healthBarFill = 1.0f;
    // The bar's object under the unit, made once by CreateHealthBar ("Prefab/HealthBarCanvas").
    engine::Handle<HealthBar> healthBar;
    // Its latest floating numbers, which blows landing close together add up in.
    battle::HealthTickTrail tickTrail;

protected:
    // The template's values of the fields that a life's overrides change, restored by Init.
    struct LifeDefaults {
        engine::Vec3 scale{1.0f, 1.0f, 1.0f};
        bool isSelectable = true; // a summon may make one life unselectable
        bool captured = false;
    } lifeDefaults;
    float Now() const;
    // Makes the bar once (later calls only hide it), at a point of the unit's own space.
    void AttachHealthBar(engine::Vec2 localPosition, float scale);
    const std::string& RandomEntry(const std::vector<std::string>& list);
    // Whether the track's current entry is one of `list` (or the one animation `name`) and
    // its time is before fractionOfEnd of the animation's end (at or before, when not strict).
    bool TrackPlays(int track, const AnimationList& list, float fractionOfEnd, bool strictLess = true);
    // TrackPlays of any of the lists, with the track's entry looked up once.
    bool TrackPlaysAny(int track, std::initializer_list<const AnimationList*> lists, float fractionOfEnd);
    bool TrackPlays(int track, const std::string& name, float fractionOfEnd, bool strictLess = true);
};

// Registers the unit-model and unit-kind components with the engine's registry.
void RegisterComponents();

} // namespace units
