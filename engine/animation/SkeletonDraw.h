#pragma once
// Turns a posed skeleton into world-space draw commands: slots in draw order, each
// attachment's shapes through its bone's world transform and then through the owning
// object's world frame, with the skeleton, slot and shape colours multiplied. Layer, order
// and z are left to the caller (the renderer component sets them).
#include "engine/animation/Skeleton.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererComponent.h"

#include <vector>

namespace engine {

// Uses the bones' world transforms as they stand (call UpdateWorldTransform first).
void AppendSkeletonDraws(const Skeleton& skeleton, const WorldFrame& frame, std::vector<DrawCommand>& out);

} // namespace engine
