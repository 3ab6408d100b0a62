#include "ai/MinerAI.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "units/Mine.h"
#include "units/Miner.h"

#include <cmath>

namespace ai {

using units::Mine;
using units::Miner;

namespace {
// Below this distance (x, from the wall) a miner with gold in its bag goes home to unload
// rather than back to the mine.
constexpr float GO_HOME_DISTANCE = 4.0f;
} // namespace

MinerAI::MinerAI(Miner* owner) : UnitAI(owner), miner(owner) {}

void MinerAI::ChooseMine() {
    if (Mine* held = mine.get(); held && !held->HasGold()) mine = nullptr;
    Mine* held = mine.get();
    if (held && miner->CanMine(held)) return;
    Mine* chosen = nullptr;
    float chosenDistance = 0.0f;
    for (Mine* m : Mine::BattleMines()) {
        if (!m->HasGold()) continue;
        float distance = (m->Position().XY() - miner->Position()).Length();
        // A later mine up to 20 % farther than the current choice replaces it.
        if ((!chosen || distance < 1.2f * chosenDistance) && m->HasSpaceForMiner(miner)) {
            chosen = m;
            chosenDistance = distance;
        }
    }
    if (chosen && !chosen->MinerAlreadyHasSpot(miner)) {
        chosen->ReserveSpotForMiner(miner);
        mine = chosen;
    }
}

void MinerAI::MoveTo(units::Unit* u, engine::Vec2 point, bool freeDepth) {
    float dx = point.x - u->X();
    float v = (freeDepth || std::abs(dx) < 7.0f) ? u->runPower * (point.y - u->Y()) : 0.0f;
    float h = std::abs(dx) > 0.5f ? engine::Sign(dx) * u->runPower : u->runPower * dx;
    u->Run(h, v, true);
}

void MinerAI::Think() {
    battle::Team* side = unit->team;
    if (!side) return;
    float d = static_cast<float>(side->direction);
    ChooseMine();
    float home = side->wall ? side->wall->transform().position().x : unit->X();
    bool farFromHome = std::abs(unit->X() - home) >= GO_HOME_DISTANCE;
    if (!miner->IsBagFull() && (miner->goldInBag == 0 || farFromHome)) {
        if (autoMine && mine && side->stance != battle::ArmyStance::GARRISON) {
            ChooseMine();
            if (Mine* m = mine.get()) {
                engine::Vec2 spot = m->GetMiningSpotForMiner(miner).XY();
                if (IsAtPoint(unit, spot)) miner->MineGold(m);
                else MoveTo(unit, spot, false);
            }
        } else {
            UpdateTarget();
            if (CanAttack(target, unit)) {
                unit->Attack();
            } else if (ShouldChase(target, unit)) {
                MoveTo(unit, GetAttackPosition(target, unit), false);
            } else if (!reachedPost) {
                // Once there, the miner stays put until the side gives it a new post.
                if (IsAtPoint(unit, formationPost)) reachedPost = true;
                else MoveTo(unit, formationPost, false);
            }
        }
        hasThought = true;
        return;
    }
    unit->Run(-d * unit->runPower, 0.0f, true);
    hasThought = true;
}

} // namespace ai
