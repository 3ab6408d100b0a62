/*
 * Runs one side's army: gold and population pay for orders in a queue, finished orders become
 * units, and the formation groups are laid out in ranks behind a front line. StepTeam drives this
 * on each step, and the stance picks the front: near home when defending, the opponent's army
 * centre when attacking. Spawning and removing change the member list, the groups and the
 * population counters together and then lay the formation out again, so other code should not edit
 * those lists alone. Time, random numbers and services are reached through
 * GameController::instance.
 */
#include "battle/Team.h"

#include "ai/UnitAI.h"
#include "battle/GameController.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "units/AnimationTracks.h"
#include "units/Miner.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>

namespace battle {

using units::Unit;

namespace {
constexpr float TOP = GameController::BATTLEFIELD_TOP;
constexpr float BOTTOM = GameController::BATTLEFIELD_BOTTOM;

engine::Engine* EngineOf() { return GameController::instance ? &GameController::instance->engine() : nullptr; }
float Now() { return EngineOf() ? EngineOf()->time().time : 0.0f; }
float XOf(const engine::Object* o) { return o ? o->transform().position().x : 0.0f; }
} // namespace

// The initializer list runs before the body, so the statue's Init and the castle archers'
// constructor, which reads wall and direction, find them set. The opponent stays null until it is
// assigned from outside.
Team::Team(engine::Object* edge, engine::Object* wallObject, int dir, units::Statue* sideStatue, TeamVariables* sideSettings)
    : screenEdge(edge), wall(wallObject), direction(dir), statue(sideStatue), settings(sideSettings) {
    gold = GameController::STARTING_GOLD;
    if (statue) {
        statue->Init(this);
        units.push_back(statue);
        statue->isTeamMember = true;
    }
    castleArchers = std::make_unique<CastleArcherSquad>(*this);
    SortWallRenderers();
}

Team::~Team() = default;

void Team::SortWallRenderers() {
    if (wall) GameController::SetRenderLayer(*wall, wall->transform().position().y);
}

// Follows the slant of the field: 0 at BATTLEFIELD_BOTTOM and a full DEPTH_SLANT forward at
// BATTLEFIELD_TOP, where the fraction is -1. ArrangeFormation slants its posts by the same rule,
// so change both together.
float Team::MineOffsetX(float x, float y) const {
    (void)x;
    return -((y - BOTTOM) / (BOTTOM - TOP)) * UnitGroup::DEPTH_SLANT * static_cast<float>(direction);
}

// Gives the centre of band i when the field's depth is cut into n equal bands: with n = 4, band 0
// lies 1/8 of the way from TOP to BOTTOM and band 3 lies 7/8. An n of zero or less gives the
// middle and avoids dividing by zero.
float Team::BandY(int i, int n) {
    if (n <= 0) return (TOP + BOTTOM) * 0.5f;
    return TOP + (BOTTOM - TOP) * static_cast<float>(i) / static_cast<float>(n) + (BOTTOM - TOP) * 0.5f / static_cast<float>(n);
}

// The queue advances before the snapshot of members is taken, so a unit finished in this step also
// thinks in it. The army centre is measured earlier and does not include that unit until the next
// step.
void Team::StepTeam() {
    for (FormationGroup g : {FormationGroup::GIANTS, FormationGroup::MEELEE, FormationGroup::CASTERS, FormationGroup::ARCHERS,
                             FormationGroup::MINERS, FormationGroup::GENERALS, FormationGroup::HEALERS, FormationGroup::VORLS})
        groups[static_cast<size_t>(g)].StepGroup();
    UpdateArmyCentre();
    AdvanceBuildQueue();
    if (castleArchers) castleArchers->StepCastleArchers();
    // Found afresh on each step. Once a side has won, the block below is skipped, so no member
    // thinks and this stays null.
    foremostUnit = nullptr;
    GameController* gc = GameController::instance;
    BaseLevel* level = BaseLevel::instance;
    if (gc && !gc->winningTeam) {
        // A snapshot: thinking may spawn (which re-sorts the list) or remove members; every
        // member of the step's start thinks once and members removed meanwhile are passed over.
        thinking = units;
        for (Unit* u : thinking) {
            if (!u->isTeamMember || u->team != this) continue;
            // A unit that is steered, cheering or standing still does not think, but it can still
            // become foremostUnit.
            bool skip = u->IsUserControlled() || (level && (level->ShouldUnitCheer(u) || level->ShouldUnitStandStill(u)));
            if (!skip && u->ai) u->ai->Think();
            if (!u->isTeamMember) continue;
            // Multiplying by direction makes larger mean further forward for both sides: with
            // direction -1, units at 30 and 40 compare as -30 and -40, so the one at 30 leads.
            if (!foremostUnit || foremostUnit->X() * static_cast<float>(direction) < u->X() * static_cast<float>(direction))
                foremostUnit = u;
        }
    }
    if (stance == ArmyStance::DEFEND || stance == ArmyStance::ATTACK) {
        float f = FormationFrontX();
        // Posts are laid out again when the interval has run out or the front has moved more than
        // 2 since the last layout, so a marching opponent is followed without waiting for the
        // timer.
        if (Now() - lastFormationTime > replanInterval || std::abs(lastFrontX - f) > 2.0f) {
            RefreshFormation();
            replanInterval = 1.0f + 5.0f * (EngineOf() ? EngineOf()->random().Value() : 0.0f);
        }
    }
}

// Averages the living military units. With none left the centre falls back to the wall, so an
// attacking opponent, which uses this value as its front, then marches on the wall.
void Team::UpdateArmyCentre() {
    armyCentreX = XOf(wall);
    float sum = 0.0f;
    int n = 0;
    for (Unit* u : units)
        if (u->IsMilitaryUnit() && !u->IsDead()) {
            sum += u->X();
            ++n;
        }
    if (n > 0) armyCentreX = sum / static_cast<float>(n);
}

float Team::HomeFrontX() const {
    BaseLevel* level = BaseLevel::instance;
    GameController* gc = GameController::instance;
    // In a gold rush both sides hold near the middle: with statues at -50 and 50, direction 1 gets
    // a front at -10 and direction -1 gets 10.
    if (level && gc && level->goldDistrubtionType == GoldDistributionType::GOLD_RUSH && gc->friendlyStatue && gc->enemyStatue)
        return (gc->friendlyStatue->X() + gc->enemyStatue->X()) / 2.0f - 10.0f * static_cast<float>(direction);
    return XOf(screenEdge) + 15.0f * static_cast<float>(direction);
}

float Team::FormationFrontX() const {
    if (stance == ArmyStance::ATTACK && opponent) return opponent->armyCentreX;
    return HomeFrontX();
}

void Team::RefreshFormation() {
    if (stance == ArmyStance::DEFEND || stance == ArmyStance::ATTACK) {
        float f = FormationFrontX();
        ArrangeFormation(f, false);
        lastFrontX = f;
    } else {
        // The garrison front lies 1 behind the screen edge. lastFrontX is left alone, as StepTeam
        // compares it only while defending or attacking.
        ArrangeFormation(XOf(screenEdge) - static_cast<float>(direction), true);
    }
    lastFormationTime = Now();
}

// Walks the groups in groupOrder from the front backwards and cuts each into ranks of RANK_WIDTH.
// Member k stands in rank k / W and column k % W, so a unit's place in the group's list decides
// its post, and the unit one rank ahead is at k - W.
void Team::ArrangeFormation(float front, bool garrison, bool ignored) {
    (void)ignored;
    float d = static_cast<float>(direction);
    constexpr int W = UnitGroup::RANK_WIDTH;
    laneLastUnit.fill(nullptr);
    int lineBase = 0;
    bool generalPlaced = false;
    Unit* previousLeader = nullptr;
    for (FormationGroup kind : UnitGroup::groupOrder) {
        UnitGroup& group = groups[static_cast<size_t>(kind)];
        int members = static_cast<int>(group.units.size());
        int ranks = group.GetRankCount();
        Unit* groupLeader = nullptr;
        for (int k = 0; k < members; ++k) {
            Unit* u = group.units[static_cast<size_t>(k)];
            bool giant = u->formationGroup == FormationGroup::GIANTS;
            if (garrison && !giant) u->Garrison();
            else u->UnGarrison();
            int r = k / W, c = k % W;
            int n = W;
            // A partly filled last rank is spread over the whole depth by its own head count. If W
            // were 4, six members would give a second rank with n = 2, standing 1/4 and 3/4 of the
            // way down.
            if (r + 1 == ranks) n = members % W == 0 ? W : members % W;
            // The last member that has already thought becomes the group's leader. It is handed to
            // the group placed next, whose units get null when this group is empty or nobody in it
            // has thought.
            if (u->ai && u->ai->hasThought) groupLeader = u;
            float y = TOP + (BOTTOM - TOP) * static_cast<float>(c) / static_cast<float>(n) +
                      (BOTTOM - TOP) * 0.5f / static_cast<float>(n);
            float s = (y - BOTTOM) / (BOTTOM - TOP);
            float x = front - static_cast<float>(r) * d - s * UnitGroup::DEPTH_SLANT * d;
            // Giants do not garrison: they stay out, 15 in front of the screen edge, whatever the
            // front passed in.
            if (garrison && giant)
                x = XOf(screenEdge) + 15.0f * d - static_cast<float>(r) * d - s * UnitGroup::DEPTH_SLANT * d;
            // The flag is set after a general's own post is worked out, so the first general keeps
            // its place and units placed later stand 2 further back.
            if (generalPlaced) x -= 2.0f * d;
            if (ai::UnitAI* a = u->ai.get()) {
                a->frontUnit = r > 0 ? group.units[static_cast<size_t>(k - W)] : nullptr;
                a->rankIndex = c;
                a->lineIndex = r + lineBase;
                a->rankCount = n;
                a->laneY = y;
                // True when no unit placed so far, in this group or an earlier one, holds this
                // column. It must be read before laneLastUnit is updated below.
                a->chaseAnyTarget = laneLastUnit[static_cast<size_t>(c)] == nullptr;
                a->SetFormationPost({x, y});
                a->rankLeader = previousLeader;
            }
            laneLastUnit[static_cast<size_t>(c)] = u;
            generalPlaced = generalPlaced || kind == FormationGroup::GENERALS;
        }
        lineBase += ranks;
        previousLeader = groupLeader;
        // The next group starts behind this one by the spacing times its ranks; an empty group has
        // no ranks and takes no room.
        front -= UnitGroup::GROUP_SPACING * static_cast<float>(ranks) * d;
    }
}

// Only the order at the head runs down, and at most one unit leaves per call, even on a debug
// level, where the head is finished whatever time it has left.
void Team::AdvanceBuildQueue() {
    if (buildQueue.empty() || !EngineOf()) return;
    BaseLevel* level = BaseLevel::instance;
    float h = EngineOf()->time().fixedDeltaTime;
    // The two speed-ups do not multiply: instant build gives five times the normal pace and hides
    // the haste power, which gives twice.
    float step = (level && level->hasInstantBuild) ? h * 5.0f
                                                   : (IsPowerActive(progress::ShopItemType::TRAINING_HASTE) ? h * 2.0f : h);
    BuildOrder& head = buildQueue.front();
    head.timeLeft -= step;
    if (head.timeLeft < 0.0f || (level && level->isDebugLevel)) {
        // Copied before the erase, because head refers into the vector and no longer names this
        // order afterwards.
        UnitType kind = head.unitType;
        buildQueue.erase(buildQueue.begin());
        queuedCounts[static_cast<size_t>(kind)] -= 1;
        // Population was counted when the order was queued.
        if (Unit* u = SpawnUnitNow(kind, false, nullptr, nullptr)) u->countsPopulation = true;
    }
}

// Gold and population are taken when the order is placed, not when the unit appears. Both sides
// are held to the same limits, but only the player hears and sees why an order was refused.
void Team::QueueUnit(UnitType type) {
    engine::Engine* engine = EngineOf();
    GameController* gc = GameController::instance;
    if (!engine || !gc) return;
    Unit* data = Unit::GetUnitData(*engine, type);
    if (!data) return;
    bool player = IsPlayerSide();
    float m = player ? 1.0f : gc->services.progress->UnitCostModifier();
    float c = static_cast<float>(data->GetCost(player));
    bool goldOk = c * m <= static_cast<float>(gold);
    bool populationOk = population + data->population <= GameController::POPULATION_LIMIT;
    if (player && (!goldOk || !populationOk)) {
        if (!goldOk) gc->services.hud->NotEnoughGold();
        else gc->services.hud->NotEnoughPopulation();
        gc->services.sound->PlayRandomSound("Error", gc->camera.position, 0.25f, false, 0, SoundChannel::UI);
    }
    if (!goldOk || !populationOk) return;
    // The check above uses the exact product while the payment is rounded down: a cost of 150 at a
    // modifier of 1.25 is 187.5, so 188 gold is needed and 187 is paid.
    gold -= static_cast<int>(std::floor(c * m));
    SetPopulation(population + data->population);
    if (player && population == GameController::POPULATION_LIMIT) gc->services.achievements->Unlock("MAX_POPULATION");
    float t = static_cast<float>(data->buildTime);
    if (player && gc->services.skins->GetCurrentSkin(type).hasIncreasedBuildSpeed) t /= 2.0f;
    buildQueue.push_back(BuildOrder{type, t, t});
    queuedCounts[static_cast<size_t>(type)] += 1;
}

void Team::CancelQueuedUnit(UnitType type) {
    engine::Engine* engine = EngineOf();
    if (!engine) return;
    // Searches from the back, so the newest order of the kind goes first and one already being
    // built at the head is the last to be lost.
    for (size_t i = buildQueue.size(); i-- > 0;) {
        Unit* data = Unit::GetUnitData(*engine, buildQueue[i].unitType);
        if (!data || data->type != type) continue;
        gold += engine::RoundToInt(static_cast<float>(data->GetCost(IsPlayerSide())));
        SetPopulation(population - data->population);
        buildQueue.erase(buildQueue.begin() + static_cast<long>(i));
        queuedCounts[static_cast<size_t>(type)] -= 1;
        return;
    }
}

void Team::SetPopulation(int value) {
    population = value;
    if (IsPlayerSide() && GameController::instance)
        GameController::instance->services.hud->ShowAddUnitWidget(value < GameController::POPULATION_LIMIT);
}

// Returns null, with nothing changed on the side, when there is no controller or no unit can be
// created. Pass countPopulation as false for a unit whose population was already charged, as the
// build queue does.
Unit* Team::SpawnUnitNow(UnitType type, bool countPopulation, const SpawnGroup* group, const UnitOverrides* overrides) {
    (void)group;
    engine::Engine* engine = EngineOf();
    GameController* gc = GameController::instance;
    if (!engine || !gc) return nullptr;
    Unit* u = Unit::CreateUnit(*engine, type);
    if (!u) return nullptr;
    float d = static_cast<float>(direction);
    units.push_back(u);
    u->isTeamMember = true;
    groups[static_cast<size_t>(u->formationGroup)].AddToGroup(u);
    engine::Vec2 ab = engine->random().InsideUnitCircle();
    u->SetPosition(engine::Vec3{XOf(screenEdge) - 0.5f * d + 2.0f * ab.x, (TOP + BOTTOM) / 2.0f + 2.0f * ab.y, 0.0f});
    if (u->bodyAnimation || u->object().GetComponentInChildren<units::AnimationTracks>(true)) {
        units::AnimationTracks* body = u->object().GetComponentInChildren<units::AnimationTracks>(true);
        if (!IsPlayerSide() && !u->enemySkin.empty()) body->SetSkin(u->enemySkin);
        else if (!u->skin.empty()) body->SetSkin(u->skin);
    }
    u->Init(this);
    u->isTeamMember = true;
    u->countsPopulation = countPopulation;
    if (u->ai) u->ai->SetFormationPost({u->X() + 3.0f * d, u->Y()});
    u->id = gc->unitId++;
    std::string name = u->object().name();
    // The 5 is the length of "Clone": with id 7, "Miner(Clone)" becomes "Miner(7)", and a name
    // without that word gets " 7" at its end.
    if (auto pos = name.find("Clone"); pos != std::string::npos) name.replace(pos, 5, std::to_string(u->id));
    else name += " " + std::to_string(u->id);
    u->object().SetName(name);
    // Orders the members by the number of their type; the stable sort keeps units of one type in
    // the order they joined.
    std::stable_sort(units.begin(), units.end(),
                     [](const Unit* a, const Unit* b) { return static_cast<int>(a->type) < static_cast<int>(b->type); });
    RefreshFormation();
    if (countPopulation) SetPopulation(population + u->population);
    if (type != UnitType::MINER) militaryPopulation += u->population;
    // Overrides passed in replace the side's own customUnits rather than adding to them. Among
    // customUnits, each entry for this type is applied in turn, so a later one wins.
    if (overrides) {
        ApplyOverrides(*u, *overrides);
    } else if (!IsPlayerSide() && settings) {
        for (const UnitOverrides& o : settings->customUnits)
            if (o.unit == type) ApplyOverrides(*u, o);
    } else {
        u->SetMultipliers(1.0f, 1.0f);
    }
    if (IsPlayerSide()) {
        auto& achievements = *gc->services.achievements;
        // The new unit is already in the list and so is counted. The test is for equality, so it
        // holds at the spawn that brings the living count to exactly this number.
        if (type == UnitType::ARCHER && CountUnits(UnitType::ARCHER) == 12) achievements.Unlock("ARCHER_CLAN");
        if (type == UnitType::PIKOVAR && CountUnits(UnitType::PIKOVAR) == 8) achievements.Unlock("PHALANX");
        if (type == UnitType::MINER && CountUnits(UnitType::MINER) == 8) achievements.Unlock("EIGHT_MINERS");
    }
    ++unitsBuilt;
    ++fielded[static_cast<size_t>(type)];
    return u;
}

void Team::ApplyOverrides(Unit& u, const UnitOverrides& o) {
    if (u.bodyAnimation) u.SetCustomSlots(*u.bodyAnimation, o);
    u.SetMultipliers(o.healthMultiplier, o.damageMultiplier);
    u.SetScaleModifier(o.scaleModifier);
    u.SetRunOverrideModifier(o.runOverrideModifier);
    if (o.unit == UnitType::MINER)
        if (auto* miner = dynamic_cast<units::Miner*>(&u)) miner->SetMiningOverrides(o.minerBagSizeMultiplier, o.minerMiningRateMultiplier);
    if (!o.skin.empty()) {
        units::Skin s;
        s.name = o.skin;
        s.isNone = false;
        u.SetSkin(s, o.skinUpgradeLevel);
    }
    u.isBoss = o.isBoss;
    u.SetCustomAttackSpeedModifier(o.attackSpeedModifier);
}

// Clearing isTeamMember is what makes a StepTeam loop in progress pass over the unit in its
// snapshot. Population is given back only if the unit was charged for it.
void Team::RemoveUnit(Unit* u) {
    auto it = std::find(units.begin(), units.end(), u);
    if (it == units.end()) return; // not a member (already removed): nothing to give back
    units.erase(it);
    u->isTeamMember = false;
    groups[static_cast<size_t>(u->formationGroup)].Remove(u);
    if (controlledUnit == u) controlledUnit = nullptr;
    RefreshFormation();
    if (u->countsPopulation) SetPopulation(population - u->population);
    if (u->type != UnitType::MINER && u->type != UnitType::STATUE) militaryPopulation -= u->population;
    RefreshFormation();
    ++unitsLost;
}

// The three orders return false and leave the formation and stanceChangedTime untouched when the
// side already has that stance, so repeating an order costs nothing.
bool Team::OrderGarrison() {
    if (stance == ArmyStance::GARRISON) return false;
    stanceChangedTime = Now();
    stance = ArmyStance::GARRISON;
    RefreshFormation();
    return true;
}

bool Team::OrderDefend() {
    if (stance == ArmyStance::DEFEND) return false;
    stanceChangedTime = Now();
    stance = ArmyStance::DEFEND;
    RefreshFormation();
    return true;
}

bool Team::OrderAttack() {
    if (stance == ArmyStance::ATTACK) return false;
    stanceChangedTime = Now();
    stance = ArmyStance::ATTACK;
    RefreshFormation();
    return true;
}

// The star is taken from the old unit before it is given to the new one, so choosing the same unit
// again leaves it lit; null just clears the control.
void Team::SetControlledUnit(Unit* unit) {
    if (controlledUnit) controlledUnit->SetStar(false);
    controlledUnit = unit;
    if (unit) unit->SetStar(true);
}

int Team::CountUnits(UnitType type) const {
    int n = 0;
    for (const Unit* u : units)
        if (u->type == type && !u->IsDead()) ++n;
    return n;
}

bool Team::IsPowerActive(progress::ShopItemType item) const { return activePowers.count(item) > 0; }

powers::Spell* Team::GetActivePower(progress::ShopItemType item) const {
    auto it = activePowers.find(item);
    return it == activePowers.end() ? nullptr : it->second;
}

} // namespace battle
