#pragma once
// Turns a posed skeleton into draw commands: slots in draw order, each attachment's shapes
// through its bone's world transform and then through the placement (the owning object's
// transform), with the skeleton, slot and shape colours multiplied.
#include "engine/animation/Skeleton.h"
#include "engine/render/DrawList.h"

namespace engine {

struct SkeletonPlacement {
    // Where the skeleton's origin and unit axes land in the world.
    Vec2 origin;
    Vec2 axisX{1.0f, 0.0f};
    Vec2 axisY{0.0f, 1.0f};
    int sortingLayer = 0;
    int orderInLayer = 0;
    float z = 0.0f;
};

// Uses the bones' world transforms as they stand (call UpdateWorldTransform first).
void AppendSkeletonDraws(const Skeleton& skeleton, const SkeletonPlacement& placement, DrawList& list);

} // namespace engine
