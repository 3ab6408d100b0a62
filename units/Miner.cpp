// The miner's swing is kept up by repeated MineGold calls from its AI (or direct control):
// each call either lets the current swing run, or near its end chains the next one, so
// gold comes in at the animation's pace and a strike lands only on the "Mine" event.
#include "units/Miner.h"

#include "ai/MinerAI.h"
#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "powers/Spell.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "units/AnimationTracks.h"
#include "units/HealthBar.h"
#include "units/Mine.h"
#include "units/UnitBody.h"

#include <cmath>
#include <string>

namespace units {

using battle::GameController;
using progress::ShopItemType;
using Ch = battle::SoundChannel;

namespace {
// A null side counts as having no gold rush, so callers may pass a miner's team unchecked.
bool GoldRush(const battle::Team* side) { return side && side->IsPowerActive(ShopItemType::MINER_GOLD_RUSH); }
} // namespace

void Miner::Configure(const engine::Fields& fields) {
    Unit::Configure(fields);
    fields.Read("amountMinedPerHit", amountMinedPerHit);
    fields.Read("bagSize", bagSize);
    fields.Read("userControlledMiningMultiplier", userControlledMiningMultiplier);
    fields.Read("minerBagUpgradePercentagePerLevel", minerBagUpgradePercentagePerLevel);
    fields.Read("minerMiningRateUpgradePercentagePerLevel", minerMiningRateUpgradePercentagePerLevel);
    fields.Read("miningRate", miningRate);
    ReadAnimationList(fields, "mineAnimations", mineAnimations);
    hustleParticleEffect = fields.ObjectRef("hustleParticleEffect");
    goldCollectedBar = fields.ObjectRef("goldCollectedBar");
    goldBar = fields.ObjectRef("goldBar");
}

// Prepares a miner for a side and may run again on the same object. The first run stores the
// configured bag and rate, and later runs restore them before upgrades are applied. Without that,
// each reuse would stack its bonuses on the last: a bag raised from 100 to 160 would next grow
// from 160.
void Miner::Init(battle::Team* side) {
    if (!isInitialized) {
        baseBagSize = bagSize;
        baseMiningRate = miningRate;
    } else {
        bagSize = baseBagSize;
        miningRate = baseMiningRate;
    }
    Unit::Init(side);
    ai = std::make_unique<ai::MinerAI>(this);
    GameController* gc = GameController::instance;
    if (gc && side && side == gc->friendlyTeam.get()) {
        float lb = static_cast<float>(gc->services.progress->GetUpgradeLevel("miner_bag"));
        float lp = static_cast<float>(gc->services.progress->GetUpgradeLevel("miner_pickaxe"));
        // Linear in the level and rounded down: a bag of 100 at 0.3 per level and level 2 becomes
        // floor(0.3 * 100 * 2 + 100) = 160. The rate follows the same rule without rounding, so
        // 1.0 becomes 1.6.
        bagSize = static_cast<int>(std::floor(minerBagUpgradePercentagePerLevel * static_cast<float>(bagSize) * lb +
                                              static_cast<float>(bagSize)));
        miningRate = miningRate + miningRate * minerMiningRateUpgradePercentagePerLevel * lp;
    } else if (battle::BaseLevel* level = battle::BaseLevel::instance) {
        // Reached for a side that isn't the friendly one, which takes the level's enemy settings
        // instead of the player's upgrades. Several entries for the miner multiply together.
        for (const battle::UnitOverrides& o : level->enemyTeam.customUnits)
            if (o.unit == Type::MINER) SetMiningOverrides(o.minerBagSizeMultiplier, o.minerMiningRateMultiplier);
    }
    if (goldCollectedBar) goldCollectedBar->SetActive(false);
    // A reused miner must not bring gold or a mine over from its earlier life.
    goldInBag = 0;
    targetMine = nullptr;
}

// The skin's pickaxe and bag at the levels of their upgrades; a skin without them leaves
// the template's own.
void Miner::SetSlotsFromCampaignData(AnimationTracks& skeleton) {
    battle::BattleServices* services = DressingServices();
    if (!services) return;
    const Skin& worn = GetCurrentSkin();
    SetSlot(skeleton, SLOT_WEAPON, worn.GetAttachment(SLOT_WEAPON, services->progress->GetUpgradeLevel("miner_pickaxe")));
    SetSlot(skeleton, SLOT_BAG, worn.GetAttachment(SLOT_BAG, services->progress->GetUpgradeLevel("miner_bag")));
}

// The one level given dresses both slots, unlike the campaign dressing, where pickaxe and bag each
// have their own.
void Miner::SetSlotsForSkinSelect(InterfaceSkeleton& skeleton, const Skin& chosenSkin, int level) {
    SetSlot(skeleton, SLOT_WEAPON, chosenSkin.GetAttachment(SLOT_WEAPON, level));
    SetSlot(skeleton, SLOT_BAG, chosenSkin.GetAttachment(SLOT_BAG, level));
}

void Miner::SetMiningOverrides(float bagSizeMultiplier, float miningRateMultiplier) {
    // The product is cut to a whole number: 25 * 1.5 = 37.5 gives a bag of 37. The rate keeps its
    // fraction.
    if (bagSizeMultiplier != 0.0f) bagSize = static_cast<int>(static_cast<float>(bagSize) * bagSizeMultiplier);
    if (miningRateMultiplier != 0.0f) miningRate *= miningRateMultiplier;
}

// Reach is measured from the animated body, which can stand apart from the unit's root; the root
// serves when there is no body.
engine::Vec3 Miner::BodyPosition() const {
    return bodyAnimation ? bodyAnimation->transform().position() : transform().position();
}

bool Miner::IsMining() { return TrackPlays(0, mineAnimations, 0.9f); }

bool Miner::CanMine(const Mine* mine) const {
    // Exactly 1.5 still counts as in reach, and the distance includes z as well as x and y.
    return mine && engine::Vec3::Distance(mine->Position(), BodyPosition()) <= 1.5f;
}

// Worked out afresh on each call, so bagSize itself stays unchanged and the extra room goes when
// the rush ends. A bag of 100 with an increase of 0.5 holds 150 during the rush.
int Miner::BagCapacity() const {
    if (!GoldRush(team)) return bagSize;
    powers::Spell* power = team->GetActivePower(ShopItemType::MINER_GOLD_RUSH);
    float grow = power ? power->miningBagCapacityIncrease : 0.0f;
    return static_cast<int>(std::floor(static_cast<float>(bagSize) * grow + static_cast<float>(bagSize)));
}

// The comparison is "at least" because capacity can drop below the gold already carried: 140 gold
// in a bag back at 100 is still full.
bool Miner::IsBagFull() const { return goldInBag >= BagCapacity(); }

// Both bonuses combine, the rush first: a rate of 1.0 with a rush increase of 0.5 is 1.5, and a
// control multiplier of 1.5 makes it 2.25. MineGold uses the result as the animation's time scale,
// so faster mining means more strikes, not bigger ones.
float Miner::MiningSpeed() const {
    float speed = miningRate;
    if (GoldRush(team))
        if (powers::Spell* power = team->GetActivePower(ShopItemType::MINER_GOLD_RUSH))
            speed += miningRate * power->miningSpeedIncrease;
    return speed * (IsSideControlled() ? userControlledMiningMultiplier : 1.0f);
}

void Miner::MineGold(Mine* mine) {
    // An exhausted mine is no target: no swing starts at it.
    if (!mine || !mine->HasGold()) return;
    // Stored before the bag check because OnMineEvent, which fires later from the animation,
    // starts from this target.
    targetMine = mine;
    // Under direct control the facing is left to the player.
    if (!IsUserControlled()) FaceDirection(mine->Position().x - X() < 0.0f ? -1 : 1);
    if (IsBagFull() || mineAnimations.empty() || !bodyAnimation) return;
    float speed = MiningSpeed();
    TrackEntry* current = bodyAnimation->GetCurrent(0);
    // A swing under way is kept: drawing a new animation every call would restart the swing
    // whenever the draw differs, and with two swings it would never reach its strike.
    if (current && TrackPlays(0, mineAnimations, 0.85f, false)) {
        // The speed is renewed on each call, so a rush that starts or ends in mid-swing takes
        // effect at once.
        current->timeScale = speed;
        return;
    }
    const std::string& picked = RandomEntry(mineAnimations);
    // In the last 15 percent of a swing, past 1.7 s of a 2 s animation, the same picked swing is
    // played and another is lined up behind it. With something else on the track, or nothing,
    // control falls through to the single swing below.
    if (current && current->AnimationTime() > 0.85f * current->AnimationEnd() && IsMining()) {
        PlayAnimation(picked, false, speed, 0, false);
        PlayAnimation(picked, false, speed, 0, true);
        return;
    }
    PlayAnimation(picked, false, speed, 0, false);
}

// The strike itself, run by the swing's event. It looks again for the best mine, since the target
// may have run dry or a nearer one may exist by now; targetMine is not changed by the choice.
void Miner::OnMineEvent() {
    Mine* chosen = targetMine.get();
    if (!chosen) return;
    // Only mines with gold left are candidates: an exhausted mine takes no strikes.
    engine::Vec3 body = BodyPosition();
    // Squared lengths are enough to compare distances and avoid a square root.
    auto distance2 = [&body](const Mine* m) {
        engine::Vec3 v = m->Position() - body;
        return v.x * v.x + v.y * v.y + v.z * v.z;
    };
    // Dropping a dry target lets the first usable mine in the loop take its place. A target that
    // still has gold loses only to a strictly nearer mine, so a tie keeps it.
    if (!chosen->HasGold()) chosen = nullptr;
    for (Mine* m : Mine::BattleMines())
        if (m->HasGold() && m->object().activeInHierarchy() && (!chosen || distance2(m) < distance2(chosen))) chosen = m;
    if (!chosen || !CanMine(chosen)) return;
    PlaySound("PickAxe", 0.3f, 200, static_cast<int>(Ch::DUCK3), true);
    float toward = chosen->Position().x - X() < 0.0f ? -1.0f : 1.0f;
    engine::Vec3 p = transform().position();
    engine::Vec3 spark{p.x + 0.8f * toward, p.y, p.y - 1.0f};
    GameController::SpawnEffect("Mine Spark", 0.0f, spark, "Stage");
    int room = BagCapacity() - goldInBag;
    // The request is capped by the room left: with 90 of 100 in the bag and 25 per hit, 10 is
    // asked for. The bag grows by what ExtractGold returns, not by what was asked.
    goldInBag += chosen->ExtractGold(std::min(amountMinedPerHit, room));
}

// Pays the whole bag to the side at once. Gold and sound come for either side, but the floating
// income text is shown only for the friendly one.
void Miner::DropOffGold() {
    engine::Vec3 p = transform().position();
    GameController::SpawnEffect("Gold Drop Off", 0.0f, engine::Vec3{p.x, p.y + 0.5f, p.y - 1.0f}, "Stage");
    int amount = goldInBag;
    if (team) team->gold += amount;
    PlaySound("CashGold", 0.4f, 200, static_cast<int>(Ch::DUCK3), true);
    GameController* gc = GameController::instance;
    if (gc && team == gc->friendlyTeam.get()) {
        engine::Vec3 at = p;
        if (rigidbody2d) {
            engine::Vec2 c = rigidbody2d->BoxCentre();
            float extentY = (rigidbody2d->BoxMax().y - rigidbody2d->BoxMin().y) * 0.5f;
            // Places the text in the upper part of the body's box: a box 1.8 high has a half
            // height of 0.9, so the text sits 0.5 above its centre.
            at = engine::Vec3{c.x, c.y + extentY / 1.8f, p.z};
        }
        gc->services.feedback->GoldIncome(at, "+" + std::to_string(amount));
    }
    // Emptied only after the amount has been paid and shown; FixedUpdate would otherwise pay the
    // same bag again on its next step.
    goldInBag = 0;
    if (gc && IsUserControlled()) gc->services.achievements->Unlock("DROP_OFF_GOLD");
}

void Miner::FixedUpdate() {
    Unit::FixedUpdate();
    if (!isActiveAndEnabled() || IsDead()) return;
    if (hustleParticleEffect) {
        hustleParticleEffect->SetActive(GoldRush(team));
        GameController::SetRenderLayer(*hustleParticleEffect, Y());
    }
    if (goldCollectedBar) {
        bool shown = IsSideControlled();
        goldCollectedBar->SetActive(shown);
        if (shown) {
            int capacity = BagCapacity();
            // The casts avoid integer division, so 25 of 100 fills a quarter of the bar. A
            // capacity of 0 shows an empty bar instead of dividing by zero.
            SetBarFill(goldBar, capacity > 0 ? static_cast<float>(goldInBag) / static_cast<float>(capacity) : 0.0f);
            GameController::SetRenderLayer(*goldCollectedBar, Y());
        }
    }
    // Only the distance along x counts, so the miner can deposit at any height beside the wall.
    // The check for gold stops an empty bag from setting off the sound and effect on each step.
    if (goldInBag != 0 && team && team->wall && std::abs(X() - team->wall->transform().position().x) < 1.0f) DropOffGold();
}

// Tells whether movement may start now. The tests go from absolute bars to the mining case: stun
// and death forbid it, an idle track allows it, an attack forbids it, and a swing normally holds
// the miner in place.
bool Miner::CanRun() {
    if (IsStunned() || IsDead()) return false;
    if (!bodyAnimation || !bodyAnimation->GetCurrent(0)) return true;
    if (IsAttacking(false)) return false;
    if (!IsMining()) return true;
    // A garrison order pulls a miner out of its swing; any other stance lets it finish.
    return team && team->stance == battle::ArmyStance::GARRISON && !IsUserControlled();
}

void Miner::UpdateDrag() {
    if (!rigidbody2d) return;
    float now = Now();
    float drag;
    // Drag depends on the time since the last run. After running at 10.0, 10.05 still counts as
    // running, 10.5 uses stoppingDrag and 11.2 uses staticDrag.
    if (now - lastRunTime < 0.1f) {
        // A blockingDrag of 0 means none is set, and runningDrag applies.
        drag = (IsBlocking() && blockingDrag != 0.0f) ? blockingDrag : runningDrag;
        if (IsSideControlled()) drag *= 0.75f;
    } else {
        drag = now - lastRunTime > 1.0f ? staticDrag : stoppingDrag;
    }
    rigidbody2d->drag = drag;
}

void Miner::Kill(bool headShot, int direction, bool spearHeadShot) {
    Unit::Kill(headShot, direction, spearHeadShot);
    // FixedUpdate returns early for a dead miner and would leave the bar and the particles as they
    // were, so they are hidden here.
    if (goldCollectedBar) goldCollectedBar->SetActive(false);
    if (hustleParticleEffect) hustleParticleEffect->SetActive(false);
}

} // namespace units
