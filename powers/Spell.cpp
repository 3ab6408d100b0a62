/*
 * Carries a power from its cast to its end and decides whether it may be cast. Create instantiates
 * the template and calls Init, which enters the power in its side's activePowers; Start sets the
 * clock, Update ends the power when the clock has run out, and OnDestroy removes the entry.
 * Classes that override one of these steps have to call the base version too, or the chain breaks.
 * ComputerCast puts its questions to the prefab and creates a power only when all of them pass.
 */
#include "powers/Spell.h"

#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "units/Unit.h"

namespace powers {

using battle::GameController;
using battle::Team;

std::string_view CastResultName(CastResult result) {
    switch (result) {
    case CastResult::CAST: return "cast";
    case CastResult::RUNNING: return "running";
    case CastResult::DECIDED: return "decided";
    case CastResult::NONE_OWNED: return "none-owned";
    case CastResult::MAY_NOT: return "may-not";
    case CastResult::NO_TEMPLATE: return "no-template";
    case CastResult::NO_UNIT: return "no-unit";
    case CastResult::DECLINED: return "declined";
    }
    return "";
}

void ReadItem(const engine::Fields& fields, const char* key, ShopItemType& out) {
    if (!fields.Has(key)) return;
    const engine::Json& v = fields.json()[key];
    if (v.is_string()) {
        // An unknown name leaves out at its old value.
        if (auto item = progress::ShopItemTypeFromName(v.get<std::string>())) out = *item;
        else engine::LogError("powers", engine::Cat(fields.source(), ": ", key, ": no shop item named ", v.get<std::string>()));
    } else {
        fields.Read(key, out);
    }
}

void Spell::Configure(const engine::Fields& fields) {
    fields.Read("cooldown", cooldown);
    ReadItem(fields, "item", item);
    fields.Read("brantorAttackSpeedIncrease", brantorAttackSpeedIncrease);
    fields.Read("brantorDamageIncrease", brantorDamageIncrease);
    fields.Read("pikovarAttackSpeedIncrease", pikovarAttackSpeedIncrease);
    fields.Read("pikovarDamageIncrease", pikovarDamageIncrease);
    fields.Read("miningSpeedIncrease", miningSpeedIncrease);
    fields.Read("miningBagCapacityIncrease", miningBagCapacityIncrease);
}

void Spell::Init(Team* side) {
    team = side;
    // The entry is keyed by item, so item must have its final value by now and stay unchanged:
    // OnDestroy looks under the same key.
    if (team) team->activePowers[item] = this;
}

// If an override leaves this call out, hasCast stays false, the ratio stays at 1 and the power
// never runs out.
void Spell::Start() {
    castTime = Now();
    hasCast = true;
}

float Spell::GetCooldownRatioRemaining() const {
    // Until the start step the power has not begun: a card must not read it as run out and
    // cast a second one in the same frame.
    if (!hasCast) return 1.0f;
    // A duration of 0 or less is over as soon as it starts (0 / 0 would never test as over).
    if (cooldown <= 0.0f) return 0.0f;
    // With a cooldown of 10 and a cast at time 30, time 32.5 gives 0.75, and time 41 gives -0.1,
    // which is held at 0.
    float r = 1.0f - (Now() - castTime) / cooldown;
    return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
}

void Spell::Update() {
    if (GetCooldownRatioRemaining() <= 0.0f && !object().IsDestroyed()) engine().Destroy(&object());
}

void Spell::OnDestroy() {
    // A newer power of the item may have taken the entry over; that one stays. The side is
    // only touched while its battle still stands.
    if (!SideStillStands()) return;
    auto it = team->activePowers.find(item);
    if (it != team->activePowers.end() && it->second == this) team->activePowers.erase(it);
}

bool Spell::AiShouldCast(const Team& side) const {
    (void)side;
    return true;
}

bool Spell::CanSummon(engine::Engine& pools) const {
    (void)pools;
    return true;
}

bool Spell::MayCast(ShopItemType item, const Team& playerSide) {
    switch (item) {
    case ShopItemType::MINER_GOLD_RUSH: return playerSide.CountUnits(progress::UnitType::MINER) > 0;
    case ShopItemType::BRANTOR_RAGE: return playerSide.CountUnits(progress::UnitType::BRANTOR) > 0;
    case ShopItemType::PIKOVAR_MADNESS: return playerSide.CountUnits(progress::UnitType::PIKOVAR) > 0;
    default: return true;
    }
}

bool Spell::MayCast(ShopItemType item) {
    GameController* gc = GameController::instance;
    // Outside a battle there is no player's side to count units on, so the answer is no.
    if (!gc || !gc->friendlyTeam) return false;
    return MayCast(item, *gc->friendlyTeam);
}

Spell* Spell::Create(engine::Engine& game, ShopItemType item, Team& side) {
    const std::string* name = battle::GamePool::GetSpellTemplateName(game, item);
    if (!name) return nullptr;
    engine::Object* o = game.Instantiate(*name);
    Spell* spell = o ? o->GetComponent<Spell>() : nullptr;
    if (!spell) {
        // An object without a Spell is of no use here and would stay in the game if it were not
        // destroyed.
        if (o) game.Destroy(o);
        return nullptr;
    }
    spell->Init(&side);
    return spell;
}

CastResult Spell::ComputerCast(engine::Engine& game, Team& side, ShopItemType item) {
    // Tested first, because a second power of the item would take over the table entry of the
    // running one.
    if (side.IsPowerActive(item)) return CastResult::RUNNING;
    Spell* prefab = battle::GamePool::GetSpellPrefab(game, item);
    if (!prefab) return CastResult::NO_TEMPLATE;
    if (!prefab->CanSummon(game)) return CastResult::NO_UNIT;
    if (!prefab->AiShouldCast(side)) return CastResult::DECLINED;
    return Create(game, item, side) ? CastResult::CAST : CastResult::NO_TEMPLATE;
}

float Spell::Now() const { return engine().time().time; }

bool Spell::IsComputerSide() const { return team && !team->IsPlayerSide(); }

// Compares addresses and never reads through team, so it can be asked even when the side may be
// gone. Whatever uses team during OnDestroy belongs after this test.
bool Spell::SideStillStands() const {
    GameController* gc = GameController::instance;
    return team && gc && (team == gc->friendlyTeam.get() || team == gc->enemyTeam.get());
}

void Spell::PlayAtCamera(std::string_view group, float volume, bool onScreenOnly, int priority, int channel) const {
    GameController* gc = GameController::instance;
    if (!gc) return;
    gc->services.sound->PlayRandomSound(group, gc->camera.position, volume, onScreenOnly, priority,
                                        static_cast<battle::SoundChannel>(channel));
}

} // namespace powers
