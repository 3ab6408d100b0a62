// The night's wave: the night number gives a budget, a fixed plan (then random mixes) picks
// the kinds, the template's per-kind costs turn the budget into units, and the units arrive
// in small groups over the first half of the night. Every draw comes from the battle's
// seeded random source, so a seed replays a night.
#include "levels/EndlessVorls.h"

#include "battle/GameController.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "levels/EndlessVorlsData.h"

#include <algorithm>
#include <cmath>

namespace levels {

namespace {
using T = UnitType;
// The pools grow step by step: P4 adds the crawler to P3, P5 the runner, P6 the tank and P8 the
// two leaders. ZOMBIE_QETH is in none of them, because PickWaveForDay adds it separately.
const std::vector<T> P3 = {T::ZOMBIE, T::ZOMBIE_RISER, T::ZOMBIE_THROWER};
const std::vector<T> P4 = {T::ZOMBIE, T::ZOMBIE_RISER, T::ZOMBIE_RISER_CRAWLER, T::ZOMBIE_THROWER};
const std::vector<T> P5 = {T::ZOMBIE, T::ZOMBIE_RUNNER, T::ZOMBIE_RISER, T::ZOMBIE_RISER_CRAWLER, T::ZOMBIE_THROWER};
const std::vector<T> P6 = {T::ZOMBIE,       T::ZOMBIE_TANK,          T::ZOMBIE_RUNNER,
                           T::ZOMBIE_RISER, T::ZOMBIE_RISER_CRAWLER, T::ZOMBIE_THROWER};
const std::vector<T> P8 = {T::ZOMBIE_LEADER, T::ZOMBIE_TANK_LEADER, T::ZOMBIE,                T::ZOMBIE_TANK,
                           T::ZOMBIE_RUNNER, T::ZOMBIE_RISER,       T::ZOMBIE_RISER_CRAWLER, T::ZOMBIE_THROWER};
const std::vector<T> PL = {T::ZOMBIE_LEADER, T::ZOMBIE_TANK_LEADER};

void Append(std::vector<T>& to, const std::vector<T>& more) { to.insert(to.end(), more.begin(), more.end()); }
bool IsLeader(T kind) { return kind == T::ZOMBIE_LEADER || kind == T::ZOMBIE_TANK_LEADER; }
} // namespace

int EndlessVorls::GetWaveBudget(int day) {
    auto& random = engine().random();
    if (day <= 0) return static_cast<int>(std::ceil(50.0f + 30.0f * random.Value()));
    if (day == 1) return static_cast<int>(std::ceil(65.0f + 30.0f * random.Value()));
    float a = random.Value();
    float b = random.Value();
    // The two draws are worth up to two extra days. On day 2 with draws of 0.5 and 0.5 the share
    // is 3 / 15 = 0.2, so the budget is 80 + 34 = 114. From day 15 the share is clamped to 1 and
    // the budget stays at 250.
    return static_cast<int>(std::ceil(80.0f + 170.0f * engine::Clamp01((a + b + static_cast<float>(day)) / 15.0f)));
}

// Draws from a copy without putting back, so an n larger than the list returns the whole list in
// random order.
std::vector<T> EndlessVorls::PickRandomDistinct(const std::vector<T>& kinds, int n) {
    std::vector<T> left = kinds, out;
    for (int i = 0; i < n && !left.empty(); ++i) {
        int k = engine().random().Range(0, static_cast<int>(left.size()));
        out.push_back(left[static_cast<size_t>(k)]);
        left.erase(left.begin() + k);
    }
    return out;
}

// BuildWave marks the kinds it is given as seen, so this brings in something new over the nights:
// once day 0 has shown ZOMBIE, day 1 picks the riser or the thrower from P3. When all have been
// seen, the choice is open to the full list.
std::vector<T> EndlessVorls::PickOneUnseenType(const std::vector<T>& kinds) {
    std::vector<T> seen = EndlessVorlsData::UnitsSeen();
    std::vector<T> unseen;
    for (T k : kinds)
        if (std::find(seen.begin(), seen.end(), k) == seen.end()) unseen.push_back(k);
    const std::vector<T>& from = unseen.empty() ? kinds : unseen;
    if (from.empty()) return {};
    return {from[static_cast<size_t>(engine().random().Range(0, static_cast<int>(from.size())))]};
}

std::vector<T> EndlessVorls::PickWaveForDay(int budget, int day) {
    auto& random = engine().random();
    std::vector<T> kinds;
    // fill adds plain zombies on top of the budget. qethRoll allows the toss for a ZOMBIE_QETH
    // after the switch; days 0 to 9 turn it off.
    bool fill = false, qethRoll = true;
    switch (day) {
    case 0: kinds = {T::ZOMBIE}; qethRoll = false; break;
    case 1: kinds = PickOneUnseenType(P3); fill = true; qethRoll = false; break;
    case 2: kinds = PickOneUnseenType(P4); fill = true; qethRoll = false; break;
    case 3: kinds = P4; qethRoll = false; break;
    case 4: kinds = PickOneUnseenType(P5); fill = true; qethRoll = false; break;
    case 5: kinds = PickRandomDistinct(P5, 3); qethRoll = false; break;
    case 6: kinds = PickOneUnseenType(P6); fill = true; qethRoll = false; break;
    // The two random kinds may repeat the first pick. A repeat adds no units, because BuildWave
    // works from cost rows and takes a row once.
    case 7: kinds = PickOneUnseenType(P6); Append(kinds, PickRandomDistinct(P6, 2)); qethRoll = false; break;
    case 8: kinds = PickRandomDistinct(P6, 3); fill = true; qethRoll = false; break;
    case 9: kinds = PickRandomDistinct(P6, 3); kinds.push_back(T::ZOMBIE_QETH); qethRoll = false; break;
    case 10: kinds = PickRandomDistinct(P6, 3); break;
    case 11: kinds = PickRandomDistinct(P6, 3); Append(kinds, PickOneUnseenType(PL)); break;
    case 12: kinds = PickRandomDistinct(P8, 4); break;
    case 13: kinds = PickRandomDistinct(P8, 3); break;
    default: {
        float v = random.Value();
        // From day 14 to 19 the draw sets the number of kinds: one in 10% of cases, two in 20%,
        // three in 30% and four in 40%.
        if (day < 20) kinds = PickRandomDistinct(P8, v < 0.1f ? 1 : v < 0.3f ? 2 : v < 0.6f ? 3 : 4);
        else if (v < 0.3f) kinds = PickRandomDistinct(P8, v < 0.1f ? 2 : 3);
        else kinds = P8;
        break;
    }
    }
    // A negative day lands in the default case, so its roll is turned off here.
    if (day < 0) qethRoll = false;
    if (qethRoll && random.Value() > 0.5f) kinds.push_back(T::ZOMBIE_QETH);
    return BuildWave(budget, kinds, fill);
}

// The result follows the order of waveUnits, not of kinds, and a kind without a row is left out.
std::vector<WaveUnit> EndlessVorls::GetWaveUnitsFor(const std::vector<T>& kinds) const {
    std::vector<WaveUnit> rows;
    for (const WaveUnit& row : waveUnits)
        if (std::find(kinds.begin(), kinds.end(), row.unitType) != kinds.end()) rows.push_back(row);
    return rows;
}

std::vector<T> EndlessVorls::BuildWave(int budget, const std::vector<T>& kinds, bool addFillers) {
    auto& random = engine().random();
    for (T k : kinds) EndlessVorlsData::SeenUnit(k);
    std::vector<T> result, budgeted;
    for (T k : kinds) {
        if (IsLeader(k)) {
            result.push_back(k);
            // Leaders cost no budget: one is certain, two come in 35% of cases and three in 15%
            // (0.5 * 0.3).
            if (random.Value() < 0.5f) {
                result.push_back(k);
                if (random.Value() < 0.3f) result.push_back(k);
            }
        } else if (k == T::ZOMBIE_QETH) {
            result.push_back(k);
            if (random.Value() < 0.2f) result.push_back(k);
        } else {
            budgeted.push_back(k);
        }
    }
    // A row without a positive cost would divide by zero (endless or NaN counts): left out.
    std::vector<WaveUnit> rows;
    for (const WaveUnit& row : GetWaveUnitsFor(budgeted)) {
        if (row.value > 0) {
            rows.push_back(row);
        } else if (!warnedRow) {
            warnedRow = true;
            engine::LogWarning("level", engine::Cat("EndlessVorls: waveUnits row of ", progress::UnitTypeValueName(row.unitType),
                                                    " has value ", row.value, "; left out of the waves"));
        }
    }
    std::vector<float> weights;
    float sum = 0.0f;
    for (size_t i = 0; i < rows.size(); ++i) {
        weights.push_back(random.Value());
        sum += weights.back();
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        // All weights 0: the budget is shared evenly rather than divided by zero.
        float share = sum > 0.0f ? weights[i] / sum : 1.0f / static_cast<float>(rows.size());
        // Rounding down keeps a share from overspending. A budget of 100 with weights 0.75 and
        // 0.25 and costs 5 and 10 gives 75 / 5 = 15 units and 25 / 10 = 2, with 5 left unspent.
        int n = static_cast<int>(std::floor(share * static_cast<float>(budget) / static_cast<float>(rows[i].value)));
        for (int j = 0; j < n; ++j) result.push_back(rows[i].unitType);
    }
    if (addFillers && budget > 0) {
        // Rounded up, so even the smallest budget adds one zombie; 95 adds 10.
        int n = static_cast<int>(std::ceil(static_cast<float>(budget) * 0.1f));
        for (int j = 0; j < n; ++j) result.push_back(T::ZOMBIE);
    }
    return result;
}

void EndlessVorls::ScheduleNightWaves(float window, float start) {
    auto& random = engine().random();
    std::vector<T> list = PickWaveToSpawn(currentDay);
    battle::GameController* gc = battle::GameController::instance;
    // With a modifier of 1 half the rolls pass. A failed roll drops a single unit while a passed
    // one sends a whole group, so on average more than half the list arrives.
    float keep = (gc ? gc->services.progress->DamageModifier() : 1.0f) * 0.5f;
    int scheduled = 0;
    size_t i = 0;
    while (i < list.size()) {
        if (!(random.Value() < keep)) {
            ++i;
            continue;
        }
        // At least one: a roll of exactly 0 would start an empty group and never advance.
        int g = std::max(1, static_cast<int>(std::ceil(6.0f * random.Value())));
        size_t size = std::min(list.size() - i, static_cast<size_t>(g));
        float t;
        // The first unit's kind sets the time for the whole group, whatever follows it. With start
        // 10 and window 60, leaders come between 10 and 25, risers between 10 and 55, runners
        // between 25 and 70 and the rest between 10 and 70.
        switch (list[i]) {
        case T::ZOMBIE_RISER: t = start + 0.75f * window * random.Value(); break;
        case T::ZOMBIE_RUNNER: t = start + 0.25f * window + 0.75f * window * random.Value(); break;
        case T::ZOMBIE_LEADER:
        case T::ZOMBIE_TANK_LEADER: t = start + 0.25f * window * random.Value(); break;
        default: t = start + window * random.Value(); break;
        }
        for (size_t j = 0; j < size; ++j) {
            // The extra draw per unit spreads a group over up to 2 seconds.
            SpawnAfterDelay(list[i + j], t + 2.0f * random.Value());
            ++scheduled;
        }
        i += size;
    }
    engine::LogInfo("level", engine::Cat("Create Unit Count ", scheduled));
}

} // namespace levels
