/*
 * Runs a side's statue: its health and health bar, the gold it earns over time, and the crowns,
 * size and sash that show the player's progress. Statue skips the base Init, Kill and FixedUpdate
 * and does its own shorter versions, though Damage still goes through the base class. MainStatue
 * builds on it: its Init adds the looks after Statue::Init, and its FixedUpdate pays the sash
 * bonuses before the ordinary income. Both incomes are timed by comparing the current time with
 * the last award.
 */
#include "units/Statue.h"

#include "ai/UnitAI.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/data/Json.h"
#include "units/AnimationTracks.h"
#include "units/HealthBar.h"
#include "units/UnitBody.h"

#include <cmath>

namespace units {

using battle::GameController;

namespace {
// Without services each upgrade counts as level 0, so the statue keeps its plain values.
int Upgrade(const char* key) {
    battle::BattleServices* services = Unit::DressingServices();
    return services ? services->progress->GetUpgradeLevel(key) : 0;
}
} // namespace

void Statue::Configure(const engine::Fields& fields) {
    Unit::Configure(fields);
    fields.Read("passiveIncomePerSecond", passiveIncomePerSecond);
    fields.Read("passiveIncomeUpgradePerLevel", passiveIncomeUpgradePerLevel);
    fields.Read("passiveIncomeAwardPeriod", passiveIncomeAwardPeriod);
    fields.Read("statueHealthUpgradePercentagePerLevel", statueHealthUpgradePercentagePerLevel);
    fields.Read("isPassiveIncomeEnabled", isPassiveIncomeEnabled);
    towerPowerAnimator = fields.ObjectRef("towerPowerAnimator");
    // Set after the base class has read its fields, so the template can't make it another kind.
    type = Type::STATUE;
}

void Statue::Init(battle::Team* side) {
    if (!rigidbody2d) rigidbody2d = object().GetComponent<UnitBody>();
    if (towerPowerAnimator) towerPowerAnimator->SetActive(false);
    ai = std::make_unique<ai::StatueAI>(this);
    team = side;
    SetEnabled(true);
    maxHealth = maxHealth + maxHealth * statueHealthUpgradePercentagePerLevel * static_cast<float>(Upgrade("statue_health"));
    health = maxHealth;
    type = Type::STATUE;
    GameController::SetRenderLayer(object(), transform().position().y);
    CreateHealthBar();
    // The income clock starts now, so the first award comes after a full period.
    lastIncomeTime = Now();
    healthBarShown = false;
}

void Statue::CreateHealthBar() {
    healthBarShown = false;
    // Above the statue's box (its visible top) with room for the crowns.
    float top = rigidbody2d ? rigidbody2d->boxOffset.y + rigidbody2d->boxSize.y * 0.5f : 3.0f;
    // Measured from the body's box: an offset of 1.5 and a height of 5 put the top at 4.0 and the
    // bar at 4.65. Without a body the top is taken as 3.0.
    AttachHealthBar(engine::Vec2{rigidbody2d ? rigidbody2d->boxOffset.x : 0.0f, top + 0.65f}, 1.0f);
}

// Sets both values, so the statue is at full health afterwards, whatever damage it had.
void Statue::SetHealth(int value) {
    health = static_cast<float>(value);
    maxHealth = static_cast<float>(value);
}

void Statue::Update() {
    if (IsDead()) {
        healthBarShown = false;
        return;
    }
    KeepHealthBarUnderHud();
    UpdateHealthBar();
}

void Statue::KeepHealthBarUnderHud() {
    // The bar sat under the build queue's cancel buttons, where neither could be read or
    // clicked; it is lowered to stay below the HUD's top band.
    GameController* gc = GameController::instance;
    if (!healthBar || !gc || !gc->hasHudBoundary) return;
    constexpr float BAR_HALF_HEIGHT = 0.18f; // world units, with a little room
    engine::Object* canvas = &healthBar->object(); // the bar's canvas is the statue's child
    while (canvas->parent() && canvas->parent() != &object()) canvas = canvas->parent();
    engine::Transform& bar = canvas->transform();
    float scaleY = std::abs(transform().lossyScale().y);
    // A scale of zero would make the division below meaningless.
    if (scaleY <= 0.0f) return;
    // Turns the HUD's lower edge from world to local height. With the edge at 5, the statue at -1
    // and a scale of 2, the limit is (5 - 0.18 + 1) / 2 = 2.91. A bar already below it is left
    // alone, so this step only ever lowers the bar.
    float highest = (gc->hudBoundaryBottomY - BAR_HALF_HEIGHT - transform().position().y) / scaleY;
    if (bar.localPosition.y > highest) bar.localPosition.y = highest;
}

void Statue::Damage(float amount, float direction, Unit* attacker, bool headShot, bool directHit, DamageKind kind) {
    Unit::Damage(amount, direction, attacker, headShot, directHit, kind);
    // One hurt effect at a time: while the last is still active, further hits add none. The damage
    // above has been applied either way.
    if (hurtEffect && hurtEffect->activeInHierarchy()) return;
    if (!battle::GamePool::HasEffect(engine(), "StatueHurt")) return;
    if (engine::Object* fx = battle::GamePool::GetEffect(engine(), "StatueHurt")) {
        engine::Vec2 c = rigidbody2d ? rigidbody2d->BoxCentre() : Position();
        fx->transform().SetPosition(engine::Vec3{c.x, c.y, c.y});
        fx->SetActive(true);
        hurtEffect = fx;
    }
}

void Statue::Kill(bool headShot, int direction, bool spearHeadShot) {
    (void)headShot, (void)direction, (void)spearHeadShot;
    // Leaves the team's list and is disabled, without going through Unit::Kill.
    if (team) team->RemoveUnit(this);
    healthBarShown = false;
    SetEnabled(false);
    PlaySound("StatueDestroy", 1.0f, 128, static_cast<int>(battle::SoundChannel::DEFAULT));
}

void Statue::FixedUpdate() { PassiveIncomeStep(); }

// Pays one whole award when more than a full period has passed. The sum is rounded down and the
// fraction is lost: (1.5 + 0.5 * 2) per second over 5 seconds is 12.5, so 12 gold.
void Statue::PassiveIncomeStep() {
    float now = Now();
    if (!team || !isPassiveIncomeEnabled || now - lastIncomeTime <= static_cast<float>(passiveIncomeAwardPeriod)) return;
    int income = static_cast<int>(std::floor((passiveIncomePerSecond + passiveIncomeUpgradePerLevel *
                                                                            static_cast<float>(Upgrade("statue_income"))) *
                                             static_cast<float>(passiveIncomeAwardPeriod)));
    team->gold += income;
    // Counted from the moment of payment, so time beyond the period isn't carried into the next
    // one.
    lastIncomeTime = now;
    GameController* gc = GameController::instance;
    if (gc && team == gc->friendlyTeam.get())
        gc->services.feedback->GoldIncome(transform().position(), "+" + std::to_string(income));
}

void MainStatue::Configure(const engine::Fields& fields) {
    Statue::Configure(fields);
    fields.Read("scalePerHealthLevel", scalePerHealthLevel);
    fields.Read("passiveSashIncomeAwardPeriod", passiveSashIncomeAwardPeriod);
    fields.Read("sashHealPeriod", sashHealPeriod);
    // The crowns of the income levels, lowest first (the armory's statue has them).
    if (fields.Has("crowns")) crowns = fields.ObjectRefList("crowns");
    if (fields.Has("sashSkins") && fields.json()["sashSkins"].is_array()) {
        // A list in the template replaces the earlier one instead of adding to it.
        sashSkins.clear();
        for (const engine::Json& entry : fields.json()["sashSkins"]) {
            SashSkin sash;
            engine::ReadField(entry, "name", sash.name);
            engine::ReadField(entry, "sprite", sash.sprite);
            sashSkins.push_back(std::move(sash));
        }
    }
}

void MainStatue::Init(battle::Team* side) {
    Statue::Init(side);
    SetUpgrades(true);
    // Only the side facing +x gets a sash, and with it the sash bonuses.
    if (side && side->direction == 1) SetupSkinSash();
    lastSashIncomeTime = 3.0f;
    lastSashHealTime = 1.5f;
}

void MainStatue::SetUpgrades(bool setDepth) {
    int income = Upgrade("statue_income");
    for (size_t i = 0; i < crowns.size(); ++i) {
        if (!crowns[i]) continue;
        // Crown i belongs to income level i + 1, so one crown shows at a time: level 2 lights
        // crown 1. Level 0, or a level above the number of crowns, lights none.
        crowns[i]->SetActive(static_cast<int>(i) == income - 1);
        if (setDepth) GameController::SetRenderLayer(*crowns[i], Y() - 0.1f);
    }
    float s = 1.0f + scalePerHealthLevel * static_cast<float>(Upgrade("statue_health"));
    // The old x scale is kept as a factor so that a mirrored statue stays mirrored: -1 with s of
    // 1.2 gives -1.2. The y scale is simply set.
    float x0 = transform().localScale.x;
    transform().localScale = engine::Vec3{x0 * s, s, 1.0f};
}

// The menu shows the statue evenly scaled and unmirrored, so the old scale is ignored on all three
// axes.
void MainStatue::SetScaleForUpgradeMenu() {
    float s = 1.0f + scalePerHealthLevel * static_cast<float>(Upgrade("statue_health"));
    transform().localScale = engine::Vec3{s, s, s};
}

// Decides whether the five kinds wear one matching theme, then dresses the sash. hasFullSash alone
// drives the bonuses in FixedUpdate, so they apply even when the body has no sash slot or no
// sprite is listed for the theme.
void MainStatue::SetupSkinSash() {
    hasFullSash = false;
    GameController* gc = GameController::instance;
    if (!gc) return;
    // The theme words of the five kinds' skins: all the same, and not the default look.
    const Type kinds[] = {Type::MINER, Type::ARCHER, Type::BRANTOR, Type::PIKOVAR, Type::ZORCANTH};
    std::string first = gc->services.skins->GetCurrentSkin(kinds[0]).ThemeName();
    hasFullSash = first != "default";
    for (Type k : kinds)
        if (gc->services.skins->GetCurrentSkin(k).ThemeName() != first) hasFullSash = false;
    AnimationTracks* body = object().GetComponentInChildren<AnimationTracks>(true);
    if (!body || !body->HasSlot(SASH_SLOT)) return;
    // Cleared first, so that no earlier sash remains when nothing matches below.
    body->SetAttachment(SASH_SLOT, "");
    for (const SashSkin& sash : sashSkins)
        if (hasFullSash && sash.name == first) body->SetAttachment(SASH_SLOT, sash.sprite);
}

void MainStatue::FixedUpdate() {
    if (hasFullSash && team) {
        float now = Now();
        if (now - lastSashIncomeTime > static_cast<float>(passiveSashIncomeAwardPeriod)) {
            team->gold += 4;
            lastSashIncomeTime = now;
        }
        // At full health the clock isn't moved, so after a long unhurt spell the first damage can
        // be followed by a heal at once.
        if (health < maxHealth && now - lastSashHealTime > static_cast<float>(sashHealPeriod)) {
            Heal(5);
            lastSashHealTime = now;
        }
    }
    Statue::FixedUpdate();
}

void StatueDeath::Configure(const engine::Fields& fields) { statueParent = fields.ObjectRef("statueParent"); }

} // namespace units
