#pragma once
// The heavy blow shared by every club- and fist-swinging unit (the giants and the stone
// undead): up to `count` enemies in front are smashed at once, pushed away and knocked down,
// and the stomp's ground crack. One definition, so a giant and a stone giant hit the same.
#include "engine/base/Vec.h"

#include <vector>

namespace units {

class Unit;

// Candidates: the striker's opponents within its attackRange (2D) and the barricades within
// twice that (along x), all in the faced direction, units first; the first `count` are smashed.
// `scratch` is the caller's reused working list (no allocation per blow once grown).
void SmashUnitsInFront(Unit& striker, float damage, int count, std::vector<Unit*>& scratch);
// x 2.5 against a giant, x 4 against a statue; a direct hit; pushed unless falling; stunned 2 s.
void SmashUnit(Unit& striker, Unit* target, float damage);
// The ground crack from the point 7 units toward +x, with its sound; only visual.
void CastEarthQuake(Unit& striker, engine::Vec3 point);

} // namespace units
