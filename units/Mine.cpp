/*
 * Keeps a mine's gold, its pile's size and its list of miners in agreement. Start fixes the full
 * amount and creates the list, so spots can be reserved only after it has run. Reservations are
 * checked lazily: asking for space, reserving or giving up a spot first drops miners who no longer
 * work here. MineRiseAnimation takes over the scale of the pile and rocks while a new mine rises,
 * then removes itself.
 */
#include "units/Mine.h"

#include "ai/MinerAI.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/RendererComponent.h"
#include "units/Miner.h"

#include <algorithm>
#include <cmath>

namespace units {

using battle::GameController;

namespace {
void SetLayer(engine::Object* o, const char* layer) {
    if (!o) return;
    for (auto* r : o->GetComponentsInChildren<engine::RendererComponent>(true)) r->SetSortingLayer(layer);
}
} // namespace

void Mine::Configure(const engine::Fields& fields) {
    fields.Read("gold", gold);
    rocksSprite = fields.ObjectRef("rocksSprite");
    goldSprite = fields.ObjectRef("goldSprite");
    goldToScale = fields.ObjectRef("goldToScale");
}

// The pile's reference scale is taken from the template as soon as the mine is built, before
// a rise animation can zero the pile; otherwise a raised mine would record 0 and lose its
// pile at the first strike while gold remains.
void Mine::Awake() {
    if (goldToScale) pileScale = goldToScale->transform().localScale.x;
}

void Mine::Start() {
    SetLayer(goldSprite, "Stage");
    SetLayer(rocksSprite, "Stage");
    GameController::SetRenderLayer(object(), nullptr);
    // Whatever gold the mine holds now counts as a full pile; later sizes are measured against it.
    initialGold = gold;
    miners = std::make_unique<std::vector<engine::Handle<Miner>>>();
    transform().localScale = transform().localScale * GameController::BattlefieldScale(transform().position().y);
}

engine::Vec3 Mine::Position() const { return transform().position(); }

int Mine::ExtractGold(int amount) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With 30
    // gold left, a request for 100 takes and returns 30, and the mine is then switched off.
    int taken = std::clamp(amount, 0, std::max(gold, 0));
    gold -= taken;
    // A mine that started empty (initialGold 0) has no pile left to show.
    float s = initialGold > 0 ? static_cast<float>(gold) / static_cast<float>(initialGold) * pileScale : 0.0f;
    if (goldToScale) goldToScale->transform().localScale = engine::Vec3{s, s, 1.0f};
    if (gold <= 0) object().SetActive(false);
    return taken;
}

float Mine::GoalScale() const {
    float q = static_cast<float>(gold) / static_cast<float>(initialGold);
    // Before Start initialGold is still 0, so 2500 gold would give infinity and no gold would give
    // NaN; both come out as 0.
    return std::isfinite(q) ? q : 0.0f;
}

void Mine::PruneMinerSpots() {
    if (!miners) return;
    // A spot lapses when its miner is gone, inactive, dead or without a miner's AI, or when that
    // AI is aimed at another mine. A miner that reserves must therefore have its AI's mine set to
    // this one by the next prune, or it loses the spot.
    auto gone = [this](const engine::Handle<Miner>& h) {
        Miner* m = h.get();
        if (!m || !m->object().activeInHierarchy() || m->IsDead() || !m->ai) return true;
        auto* minerAi = dynamic_cast<ai::MinerAI*>(m->ai.get());
        return !minerAi || minerAi->mine.get() != this;
    };
    // The remaining miners keep their order, which matters because the front one gets the near
    // side. When it leaves, the second moves up and its mining spot changes sides.
    miners->erase(std::remove_if(miners->begin(), miners->end(), gone), miners->end());
}

bool Mine::MinerAlreadyHasSpot(const Miner* miner) const {
    // Without the null check, a null miner would match a handle whose miner is gone.
    if (!miners || !miner) return false;
    return std::any_of(miners->begin(), miners->end(), [miner](const engine::Handle<Miner>& h) { return h.get() == miner; });
}

bool Mine::HasSpaceForMiner(Miner* miner) {
    if (!miners) return false;
    PruneMinerSpots();
    // A miner that already holds a spot is told yes even when the mine is full, so asking again
    // does not turn it away.
    return static_cast<int>(miners->size()) < MAX_MINERS_PER_MINE || MinerAlreadyHasSpot(miner);
}

bool Mine::ReserveSpotForMiner(Miner* miner) {
    // HasSpaceForMiner goes first because it prunes, so the second check sees only current
    // holders. False also comes back for a miner that already has its spot, not just for a full
    // mine.
    if (!miner || !HasSpaceForMiner(miner) || MinerAlreadyHasSpot(miner)) return false;
    miners->emplace_back(miner);
    return true;
}

void Mine::RelinquishSpotForMiner(Miner* miner) {
    if (!miners) return;
    PruneMinerSpots();
    miners->erase(std::remove_if(miners->begin(), miners->end(),
                                 [miner](const engine::Handle<Miner>& h) { return h.get() == miner; }),
                  miners->end());
}

engine::Vec3 Mine::GetMiningSpotForMiner(const Miner* miner) const {
    // The first miner (by unit id) stands on the side facing its own base, every other
    // miner (listed second, or not listed at all) on the far side.
    float k = -1.0f;
    if (miners && miner && !miners->empty())
        if (const Miner* first = miners->front().get(); first && first->id == miner->id) k = 1.0f;
    float d = miner && miner->team ? static_cast<float>(miner->team->direction) : 1.0f;
    // For a mine at x 10 and a team direction of 1, the first miner stands at 9 and another at 11;
    // direction -1 swaps them. Without a miner or a team the direction counts as 1.
    return Position() + engine::Vec3{-1.0f, 0.0f, 0.0f} * (k * MINING_OFFSET * d);
}

// Gives an empty list when no battle controller exists. Exhausted mines are included, so callers
// that want gold must check HasGold.
std::vector<Mine*> Mine::BattleMines() {
    std::vector<Mine*> out;
    if (GameController* gc = GameController::instance)
        for (engine::Object* o : gc->mines)
            if (o && !o->IsDestroyed())
                if (Mine* m = o->GetComponent<Mine>()) out.push_back(m);
    return out;
}

// ---- MineRiseAnimation ----

void MineRiseAnimation::Awake() {
    mine = object().GetComponent<Mine>();
    if (mine && mine->rocksSprite) {
        // The rocks' scale must be saved before it is zeroed, as LateUpdate grows them back to it.
        // The pile's own scale is already kept by the mine.
        rocksScale = mine->rocksSprite->transform().localScale.x;
        mine->rocksSprite->transform().localScale = engine::Vec3{0.0f, 0.0f, 0.0f};
    }
    if (mine && mine->goldToScale) mine->goldToScale->transform().localScale = engine::Vec3{0.0f, 0.0f, 0.0f};
}

void MineRiseAnimation::LateUpdate() {
    if (mine) {
        // The goal is read afresh every frame, so gold taken during the rise lowers the target. A
        // full mine one second into the default two is at 0.5.
        float grow = engine::Clamp01(elapsed / animationLength) * mine->GoalScale();
        if (mine->goldToScale) mine->goldToScale->transform().localScale = engine::Vec3{grow, grow, grow};
        float pop = rocksScale * engine::Clamp01(elapsed / 0.1f);
        if (mine->rocksSprite) mine->rocksSprite->transform().localScale = engine::Vec3{pop, pop, pop};
        // Checked after the scales are written, so the pile and rocks have reached full growth by
        // the time the component goes.
        if (elapsed > animationLength) {
            if (mine->goldToScale) mine->goldToScale->transform().localPosition = engine::Vec3{};
            engine().Destroy(this);
            return;
        }
    }
    elapsed += engine().time().deltaTime;
}

} // namespace units
