#pragma once
// The lines every unit AI keeps to: the depth band of the battlefield and a side's home line
// (the x of its wall), which a unit does not fall back behind while it fights.
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/core/Object.h"
#include "units/Unit.h"

namespace ai {

inline constexpr float TOP = battle::GameController::BATTLEFIELD_TOP;
inline constexpr float BOTTOM = battle::GameController::BATTLEFIELD_BOTTOM;

// The x of the unit's side's wall; the unit's own x when it has no side or wall.
inline float HomeLine(const units::Unit& u) {
    return u.team && u.team->wall ? u.team->wall->transform().position().x : u.X();
}

} // namespace ai
