/*
 * Runs a fighter that has one spear to throw and a sword to fall back on. ThrowSpear only starts
 * the animation; Hit, called during it, sends the spear off through SpawnSpear, which empties the
 * weapon slot and schedules the sword. FixedUpdate then watches for the spear's return, behind the
 * side's wall or after a wait, and ReattachSpear undoes the throw. The flag hasThrownSpear ties
 * these steps together, while hasHitThisAttack limits each attack to one blow or one spear. Damage
 * rolls for a block before the base class sees the hit.
 */
#include "units/Pikovar.h"

#include "ai/UnitAI.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "powers/Spell.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "units/AnimationTracks.h"
#include "units/Arrow.h"
#include "units/UnitBody.h"

#include <cmath>

namespace units {

using battle::GameController;
using progress::ShopItemType;

namespace {
// The spear's throwing hand relative to the unit's feet (facing right, unscaled): where the
// hand bone of the throw animation is at its hit event.
constexpr engine::Vec2 HAND_OFFSET{0.45f, 0.85f};
// The hand stays empty for this long after the spear leaves it.
constexpr float SWORD_SHOWS_AFTER_SECONDS = 0.36666667f;
// The longest wait for a new spear when the unit doesn't go back behind its wall.
constexpr float SPEAR_RETURNS_AFTER_SECONDS = 10.0f;
} // namespace

void Pikovar::Configure(const engine::Fields& fields) {
    Unit::Configure(fields);
    fields.Read("shieldUpgradePercentagePerLevel", shieldUpgradePercentagePerLevel);
    fields.Read("helmetUpgradePercentagePerLevel", helmetUpgradePercentagePerLevel);
    fields.Read("spearDamageUpgradePercentagePerLevel", spearDamageUpgradePercentagePerLevel);
    fields.Read("blockChanceUpgradePercentagePerLevel", blockChanceUpgradePercentagePerLevel);
    fields.ReadList("shiledUpgrades", shiledUpgrades);
    fields.ReadList("helmetUpgrades", helmetUpgrades);
    fields.ReadList("spearUpgrades", spearUpgrades);
    fields.Read("sword", sword);
    fields.Read("spearThrowAnimation", spearThrowAnimation);
    fields.Read("pikovarBlockChance", pikovarBlockChance);
    fields.Read("spearDamage", spearDamage);
    madnessEffect = fields.ObjectRef("madnessEffect");
}

// Sets up a unit for a side, also when the object is reused. The configured values are stored once
// and restored on later runs, so upgrades start from the same base each time.
void Pikovar::Init(battle::Team* side) {
    if (!baseRecorded) {
        baseAttackDamage = attackDamage;
        baseMaxHealth = maxHealth;
        baseBlockChance = pikovarBlockChance;
        baseRecorded = true;
    } else {
        attackDamage = baseAttackDamage;
        maxHealth = baseMaxHealth;
        pikovarBlockChance = baseBlockChance;
    }
    Unit::Init(side);
    GameController* gc = GameController::instance;
    if (gc && side == gc->friendlyTeam.get()) {
        auto& progress = *gc->services.progress;
        float p = static_cast<float>(progress.GetUpgradeLevel("pikovar_spear"));
        float h = static_cast<float>(progress.GetUpgradeLevel("pikovar_helmet"));
        float d = static_cast<float>(progress.GetUpgradeLevel("pikovar_shield"));
        // Rounded down: a base of 21 at 0.2 per level and level 1 gives 25.2, so 25.
        attackDamage = std::floor(baseAttackDamage + baseAttackDamage * spearDamageUpgradePercentagePerLevel * p);
        // Shield and helmet each add a share of the base and don't multiply each other: 100 health
        // at 0.2 each, with shield level 1 and helmet level 2, gives 20 + 100 + 40 = 160.
        maxHealth = baseMaxHealth * shieldUpgradePercentagePerLevel * d + baseMaxHealth +
                    baseMaxHealth * helmetUpgradePercentagePerLevel * h;
        // The shield level also raises the block chance, by a fixed step: 0.3 with 0.1 per level
        // at level 2 is 0.5.
        pikovarBlockChance = pikovarBlockChance + blockChanceUpgradePercentagePerLevel * d;
    }
    // Filled after the upgrades, so the unit starts at its raised maximum.
    health = maxHealth;
    swordAttachment = sword;
    // A reused unit may have ended its last life without its spear; it starts with the throw ready
    // and full reach.
    hasThrownSpear = false;
    attackRangeMultiplier = 1.0f;
    ai = std::make_unique<ai::SpearAI>(this);
}

// A Pikovar made from another template (gold, elite) keeps that template's gear.
void Pikovar::SetSlotsFromCampaignData(AnimationTracks& skeleton) {
    battle::BattleServices* services = DressingServices();
    if (!services || templateType != Type::PIKOVAR) return;
    const Skin& worn = GetCurrentSkin();
    auto& progress = *services->progress;
    SetSlot(skeleton, SLOT_WEAPON, worn.GetAttachment(SLOT_WEAPON, progress.GetUpgradeLevel("pikovar_spear")));
    SetSlot(skeleton, SLOT_HELMET, worn.GetAttachment(SLOT_HELMET, progress.GetUpgradeLevel("pikovar_helmet")));
    // The shield is worn in SLOT_ARROW, so this slot follows the shield's upgrade level.
    SetSlot(skeleton, SLOT_ARROW, worn.GetAttachment(SLOT_ARROW, progress.GetUpgradeLevel("pikovar_shield")));
}

void Pikovar::SetSlotsForSkinSelect(InterfaceSkeleton& skeleton, const Skin& chosenSkin, int level) {
    SetSlot(skeleton, SLOT_WEAPON, chosenSkin.GetAttachment(SLOT_WEAPON, level));
    SetSlot(skeleton, SLOT_HELMET, chosenSkin.GetAttachment(SLOT_HELMET, level));
    SetSlot(skeleton, SLOT_ARROW, chosenSkin.GetAttachment(SLOT_ARROW, level));
}

// Checks CanAttack itself, so that a refused attack doesn't change the speed of whatever is
// playing. The madness speed is set after the base call because it acts on the animation then
// current on track 0, and it replaces the time scale instead of multiplying it.
void Pikovar::Attack() {
    if (!CanAttack()) return;
    Unit::Attack();
    if (team && team->IsPowerActive(ShopItemType::PIKOVAR_MADNESS) && bodyAnimation)
        if (TrackEntry* e = bodyAnimation->GetCurrent(0))
            e->timeScale = team->GetActivePower(ShopItemType::PIKOVAR_MADNESS)->pikovarAttackSpeedIncrease;
}

// Lands the current attack once; further calls do nothing until hasHitThisAttack is cleared.
// Whether a spear or a melee blow results depends on the animation playing at that moment.
void Pikovar::Hit() {
    if (hasHitThisAttack) return;
    if (IsThrowingSpear()) {
        SpawnSpear();
    } else {
        float damage = attackDamage;
        GameController* gc = GameController::instance;
        // The madness damage bonus is for the friendly side alone, while the speed bonus in Attack
        // works for either side.
        if (gc && team == gc->friendlyTeam.get() && team->IsPowerActive(ShopItemType::PIKOVAR_MADNESS))
            damage *= team->GetActivePower(ShopItemType::PIKOVAR_MADNESS)->pikovarDamageIncrease;
        HitWithDamage(damage);
    }
    hasHitThisAttack = true;
}

bool Pikovar::IsThrowingSpear() { return TrackPlays(0, spearThrowAnimation, 0.95f); }

bool Pikovar::IsAttacking(bool strict) {
    (void)strict;
    // A throw counts as an attack too, though its animation is in none of the attack lists.
    if (IsThrowingSpear()) return true;
    return TrackPlaysAny(0, {&attackAnimations, &attackAnimationsSecondLine, &attackWhileBlockingAnimations}, 0.8f);
}

// Returns true when the throw has begun, not when the spear is in the air. It is refused while a
// thrown spear is still out.
bool Pikovar::ThrowSpear() {
    if (!CanAttack() || hasThrownSpear) return false;
    // A throw doesn't go through Attack, so the flag is cleared here; left over from the last
    // blow, it would make Hit return before the spear is made.
    hasHitThisAttack = false;
    GameController* gc = GameController::instance;
    if (IsUserControlled() && gc) gc->services.achievements->Unlock("THROW_SPEAR");
    PlayAnimation(spearThrowAnimation, false, 1.0f, 0, false);
    return true;
}

void Pikovar::SpawnSpear() {
    engine::Object* o = battle::GamePool::GetEffect(engine(), "Spear");
    Arrow* spear = o ? o->GetComponent<Arrow>() : nullptr;
    // Without a usable spear nothing has changed yet: the weapon stays in hand and a later throw
    // is still allowed.
    if (!spear) return;
    spear->damage = spearDamage * (IsSideControlled() ? userControlledDamageMultiplier : 1.0f);
    spear->team = team;
    spear->launchY = Y();
    float mirror = engine::Sign(directionFacing);
    float scale = GameController::BattlefieldScale(Y());
    engine::Vec3 p = transform().position();
    // The hand offset is mirrored with the facing and scaled for the unit's place on the field: at
    // x 3, facing left at scale 1, the spear starts at x 2.55.
    o->transform().SetPosition(engine::Vec3{p.x + HAND_OFFSET.x * mirror * scale, p.y + HAND_OFFSET.y * scale, p.z});
    // The facing direction turned 5 degrees upward.
    constexpr float COS5 = 0.9961947f, SIN5 = 0.0871557f;
    engine::Vec2 direction{COS5 * mirror, SIN5};
    spear->Init(direction, 1.0f, this);
    if (team) team->lastProjectileTime = Now();
    if (auto* picker = o->GetComponent<SpearUpgradePicker>()) picker->SetSpear(1);
    if (bodyAnimation) {
        // Read before the slot is emptied, so ReattachSpear can give back the very attachment that
        // was thrown.
        spearToReattach = bodyAnimation->GetAttachment(SLOT_WEAPON);
        bodyAnimation->SetAttachment(SLOT_WEAPON, "");
    }
    hasThrownSpear = true;
    spearThrowTime = Now();
    // Reach is 15 percent shorter while the spear is away.
    attackRangeMultiplier = 0.85f;
    // The sword is put in only if the slot is still empty, so a weapon placed there during the
    // delay is not overwritten.
    Invoke("ShowSword", SWORD_SHOWS_AFTER_SECONDS, [this] {
        if (bodyAnimation && bodyAnimation->GetAttachment(SLOT_WEAPON).empty())
            bodyAnimation->SetAttachment(SLOT_WEAPON, swordAttachment);
    });
}

void Pikovar::ReattachSpear() {
    if (bodyAnimation) bodyAnimation->SetAttachment(SLOT_WEAPON, spearToReattach);
    attackRangeMultiplier = 1.0f;
    hasThrownSpear = false;
}

void Pikovar::Damage(float amount, float direction, Unit* attacker, bool headShot, bool directHit, DamageKind kind) {
    if (health <= 0.0f) return;
    // The roll is drawn for indirect hits too, although only direct ones can be blocked. With a
    // chance of 0.3, a roll of 0.29 blocks and 0.3 doesn't; a block cancels the whole hit.
    float roll = engine().random().Value();
    if (roll < pikovarBlockChance && directHit) {
        if (GameController* gc = GameController::instance) gc->services.feedback->BlockTick(transform().position(), "");
        PlaySound("ImpactShield", 0.4f, 253, static_cast<int>(battle::SoundChannel::DUCK3), true);
        return;
    }
    Unit::Damage(amount, direction, attacker, headShot, directHit, kind);
}

void Pikovar::Kill(bool headShot, int direction, bool spearHeadShot) {
    Unit::Kill(headShot, direction, spearHeadShot);
    if (madnessEffect) madnessEffect->SetActive(false);
}

void Pikovar::FixedUpdate() {
    bool madness = team && team->IsPowerActive(ShopItemType::PIKOVAR_MADNESS);
    if (madnessEffect) {
        madnessEffect->SetActive(madness);
        GameController::SetRenderLayer(*madnessEffect, Y());
    }
    if (team && team->wall) {
        // Multiplying both x values by the direction lets one comparison serve both sides. For
        // direction 1 and a wall at -10, x -12 is behind; for direction -1 and a wall at 10, x 12
        // gives -12 < -10 and is behind as well.
        float d = static_cast<float>(team->direction);
        bool behindWall = X() * d < team->wall->transform().position().x * d;
        bool swordShows = bodyAnimation && bodyAnimation->GetAttachment(SLOT_WEAPON) == swordAttachment;
        // Behind the wall the spear comes back only once the sword is showing, so not in the short
        // empty-handed moment after a throw. The timed return below has no such condition.
        if (behindWall && hasThrownSpear && swordShows) ReattachSpear();
        else if (hasThrownSpear && Now() - spearThrowTime > SPEAR_RETURNS_AFTER_SECONDS) ReattachSpear();
    }
    Unit::FixedUpdate();
}

void SpearUpgradePicker::Configure(const engine::Fields& fields) {
    // The models are children named in "spears", in order.
    std::vector<std::string> names;
    fields.ReadList("spears", names);
    // The order of the names fixes the index that SetSpear takes.
    for (const auto& n : names) spears.push_back(object().Find(n));
}

// Turns on one model and turns off the others, so the previous choice needs no clearing. An index
// outside the list hides them all.
void SpearUpgradePicker::SetSpear(int index) {
    for (size_t i = 0; i < spears.size(); ++i)
        if (spears[i]) spears[i]->SetActive(static_cast<int>(i) == index);
}

} // namespace units

