/*
 * Gives the four boosts their start sounds, the default strength of rage and madness, and the
 * computer's reasons to cast. Nothing here changes a unit: the constructors fill increase fields
 * inherited from Spell, and other code reads them while the power is live. Rage and madness share
 * one test, ForemostNearTarget, each with its own unit kind.
 */
#include "powers/Boosts.h"

#include "ai/UnitAI.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/core/Object.h"
#include "units/Unit.h"

#include <cmath>

namespace powers {

using battle::SoundChannel;
using progress::UnitType;

namespace {

// How near (x) the foremost unit must stand to its target before rage or madness pays off.
constexpr float BOOST_TARGET_RANGE = 10.0f;

// The fixed true is the sound call's on-screen-only switch, so a unit out of view stays silent.
void PlayAt(const units::Unit& u, const char* group, float volume, int priority) {
    if (battle::GameController* gc = battle::GameController::instance)
        gc->services.sound->PlayRandomSound(group, u.transform().position(), volume, true, priority, SoundChannel::DEFAULT);
}

} // namespace

// The kind only has to be present; the foremost unit that is measured may be of another kind. With
// it at x 12, a target at 21 passes and one at 22 does not.
bool ForemostNearTarget(const battle::Team& side, UnitType kind) {
    if (side.stance != battle::ArmyStance::ATTACK || side.CountUnits(kind) == 0) return false;
    const units::Unit* f = side.foremostUnit;
    if (!f || !f->ai || !f->ai->target) return false;
    return std::fabs(f->X() - f->ai->target->X()) < BOOST_TARGET_RANGE;
}

// These stand until Configure, which can replace them from the template.
BrantorRage::BrantorRage() {
    brantorDamageIncrease = 1.2f;
    brantorAttackSpeedIncrease = 1.5f;
}

void BrantorRage::Start() {
    Spell::Start();
    if (!team) return;
    for (const units::Unit* u : team->units)
        if (u->type == UnitType::BRANTOR || u->type == UnitType::BRANTOR_GENERAL) PlayAt(*u, "Rage", 0.7f, 10);
}

bool BrantorRage::AiShouldCast(const battle::Team& side) const { return ForemostNearTarget(side, UnitType::BRANTOR); }

PikovarMadness::PikovarMadness() {
    pikovarDamageIncrease = 1.2f;
    pikovarAttackSpeedIncrease = 1.5f;
}

void PikovarMadness::Start() {
    Spell::Start();
    PlayAtCamera("PikovarMadness", 1.0f, true, 1, static_cast<int>(SoundChannel::UI));
    if (!team) return;
    // Only the plain spear units shout: the golden and elite ones speed up without a sound.
    for (const units::Unit* u : team->units)
        if (u->type == UnitType::PIKOVAR) PlayAt(*u, "Rage", 0.5f, 1);
}

bool PikovarMadness::AiShouldCast(const battle::Team& side) const { return ForemostNearTarget(side, UnitType::PIKOVAR); }

void MinerGoldRush::Start() {
    Spell::Start();
    PlayAtCamera("MinerGoldRush", 0.7f, false, 1, static_cast<int>(SoundChannel::UI));
}

bool MinerGoldRush::AiShouldCast(const battle::Team& side) const {
    return side.stance != battle::ArmyStance::GARRISON && side.CountUnits(UnitType::MINER) > 0;
}

// AiShouldCast is left to Spell, which answers yes, so the computer's side has no condition of its
// own here.
void TrainingHaste::Start() {
    Spell::Start();
    PlayAtCamera("MinerGoldRush", 0.7f, false, 1, static_cast<int>(SoundChannel::UI));
}

} // namespace powers
