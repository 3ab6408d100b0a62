/*
 * Keeps a formation group's units in one flat list read as ranks of RANK_WIDTH, and runs the
 * archers on a side's wall. Index i stands in column i % RANK_WIDTH, and adding, removing and
 * sorting move units along their column where they can, so few of them change lanes when the list
 * changes. The castle archers are held in their own list and are thought for and posted here, not
 * by the formation; how many are active depends on the side's garrisoned members.
 */
#include "battle/UnitGroup.h"

#include "ai/UnitAI.h"
#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "units/AnimationTracks.h"
#include "units/Archer.h"
#include "units/Unit.h"

#include <algorithm>

namespace battle {

namespace {
int FormationIndex(UnitType type) {
    for (size_t i = 0; i < progress::formationOrder.size(); ++i)
        if (progress::formationOrder[i] == type) return static_cast<int>(i);
    return -1;
}
} // namespace

// Puts the unit before the first one whose kind comes later in formationOrder, so it lands behind
// its own kind. A kind missing from that order has index -1 and goes ahead of the listed ones.
void UnitGroup::AddToGroup(units::Unit* unit) {
    units.push_back(unit);
    int last = static_cast<int>(units.size()) - 1;
    int order = FormationIndex(unit->type);
    int p = last;
    for (int i = 0; i < last; ++i)
        if (FormationIndex(units[static_cast<size_t>(i)]->type) > order) {
            p = i;
            break;
        }
    if (p == last) return;
    units::Unit* carried = units[static_cast<size_t>(p)];
    units[static_cast<size_t>(p)] = unit;
    // Each displaced unit moves one rank back in its column, and the last takes the new end slot.
    // If the width were 4, a seventh unit put at index 1 would send the old 1 to 5 and the old 5
    // to 6.
    for (;;) {
        p = std::min(p + RANK_WIDTH, last);
        if (p >= last) break;
        std::swap(units[static_cast<size_t>(p)], carried);
    }
    units[static_cast<size_t>(last)] = carried;
}

// Units behind the gap step forward along the column until it has no one further back; the erase
// then closes the hole, shifting the units after it by one. A unit not in the group changes
// nothing.
void UnitGroup::Remove(units::Unit* unit) {
    auto it = std::find(units.begin(), units.end(), unit);
    if (it == units.end()) return;
    size_t i = static_cast<size_t>(it - units.begin());
    units[i] = nullptr;
    while (i + RANK_WIDTH < units.size()) {
        units[i] = units[i + RANK_WIDTH];
        units[i + RANK_WIDTH] = nullptr;
        i += RANK_WIDTH;
    }
    units.erase(std::find(units.begin(), units.end(), nullptr));
}

int UnitGroup::GetRankCount() const {
    return static_cast<int>((units.size() + RANK_WIDTH - 1) / RANK_WIDTH);
}

// Makes one pass down each column, swapping neighbours when the rear one is further forward. A
// laggard can sink to the back in one call, while a unit from the rear gains one rank per call.
void UnitGroup::SortGroupRanks() {
    int count = static_cast<int>(units.size());
    for (int c = 0; c < RANK_WIDTH; ++c)
        for (int i = c; i < count - RANK_WIDTH; i += RANK_WIDTH) {
            units::Unit*& a = units[static_cast<size_t>(i)];
            units::Unit*& b = units[static_cast<size_t>(i + RANK_WIDTH)];
            if (!a || !b) continue;
            float d = a->team ? static_cast<float>(a->team->direction) : 1.0f;
            if (a->X() * d < b->X() * d) std::swap(a, b);
        }
}

namespace {
// Four lanes counted from BOTTOM towards TOP: lane 0 lies 1/8 of the way and lane 3 lies 7/8.
float ArcherLaneY(int i) {
    return GameController::BATTLEFIELD_BOTTOM +
           (GameController::BATTLEFIELD_TOP - GameController::BATTLEFIELD_BOTTOM) * (static_cast<float>(i) + 0.5f) / 4.0f;
}
} // namespace

// Runs inside the Team constructor, so it may use just what the side has set by then. Leaving
// early gives an empty squad, which the step and Remove handle as no archers.
CastleArcherSquad::CastleArcherSquad(Team& side) : team(side) {
    GameController* gc = GameController::instance;
    if (!gc || !team.wall) return;
    engine::Engine& engine = gc->engine();
    // Only levels whose content has an archer template man the walls.
    if (!units::Unit::GetUnitData(engine, UnitType::ARCHER)) return;
    float d = static_cast<float>(team.direction);
    float wallX = team.wall->transform().position().x;
    for (int i = 0; i < NUM_CASTLE_ARCHERS; ++i) {
        units::Unit* unit = units::Unit::CreateUnit(engine, UnitType::ARCHER);
        auto* archer = dynamic_cast<units::Archer*>(unit);
        if (!archer) {
            if (unit) unit->object().SetActive(false); // an ARCHER template without the bow class
            continue;
        }
        archer->Init(&team);
        archers.push_back(archer);
        archer->Garrison();
        archer->isCastleArcher = true;
        if (archer->ai) {
            archer->ai->rankCount = 4;
            archer->ai->rankIndex = i;
        }
        if (units::AnimationTracks* body = archer->bodyAnimation) {
            const std::string& skinName = (d == -1.0f && !archer->enemySkin.empty()) ? archer->enemySkin : archer->skin;
            if (!skinName.empty()) body->SetSkin(skinName);
            if (d == 1.0f) archer->SetSlotsFromCampaignData(*body);
        }
        archer->SetPosition(engine::Vec3{wallX - 3.0f * d, ArcherLaneY(i), 0.0f});
    }
}

void CastleArcherSquad::StepCastleArchers() {
    GameController* gc = GameController::instance;
    BaseLevel* level = BaseLevel::instance;
    if (!gc || !team.wall) return;
    int garrisoned = 0;
    for (units::Unit* u : team.units)
        if (u->IsGarrisoned()) ++garrisoned;
    // Rounds up to one archer for every three garrisoned units: 0 gives 0, 1 to 3 give 1, and 4
    // gives 2.
    int active = (garrisoned + 2) / 3;
    bool survival = level && level->GetGameType() == GameType::ENDLESS_VORLS;
    bool computerSide = team.direction == -1;
    if (survival && computerSide) active = 0;
    float d = static_cast<float>(team.direction);
    float wallX = team.wall->transform().position().x;
    for (size_t i = 0; i < archers.size(); ++i) {
        units::Archer* archer = archers[i];
        if (!archer || !archer->ai) continue;
        // Thinking comes before the update below, so an archer acts on the activation and post of
        // the step before.
        if (!level || (!level->ShouldUnitCheer(archer) && !level->ShouldUnitStandStill(archer))) archer->ai->Think();
        float y = ArcherLaneY(static_cast<int>(i));
        archer->isCastleArcherActivated = static_cast<int>(i) < active;
        // An active archer stands 1 behind the wall plus the slant of its lane; an idle one waits
        // 3 behind, or 20 on the computer's side in survival.
        if (archer->isCastleArcherActivated)
            archer->ai->SetFormationPost({wallX - d + team.MineOffsetX(wallX, y), y});
        else
            archer->ai->SetFormationPost({wallX - ((survival && computerSide) ? 20.0f : 3.0f) * d, y});
    }
}

// Clearing the list keeps later steps from touching the removed archers and makes a second call do
// nothing.
void CastleArcherSquad::Remove() {
    for (units::Archer* a : archers)
        if (a) a->RemoveWithoutKilling();
    archers.clear();
}

} // namespace battle
