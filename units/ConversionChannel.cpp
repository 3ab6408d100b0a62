/*
 * Moves a wisp from a source unit to a target, then pins it there for a limited time. ChannelStart
 * resets all flight state, Update flies or holds the wisp, and ChannelFinish lets the target go
 * and switches the object off. Arrival is found by the distance starting to grow again, so
 * lastDistance and elapsed have to be kept up on each flying step.
 */
#include "units/ConversionChannel.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "units/AnimationTracks.h"
#include "units/Unit.h"
#include "units/UnitBody.h"

#include <cmath>

namespace units {

void ConversionChannel::Configure(const engine::Fields& fields) {
    fields.Read("repeatMoveRate", repeatMoveRate);
    fields.Read("convertTimeLimit", convertTimeLimit);
}

void ConversionChannel::ChannelStart(Unit* source, Unit* target) {
    // Without a source the wisp starts from where it already is.
    engine::Vec3 p = source ? source->transform().position() : transform().position();
    transform().SetPosition(p);
    sourceUnit = engine::Handle<Unit>(source);
    targetUnit = engine::Handle<Unit>(target);
    startPosition = p;
    hasArrived = false;
    elapsed = 0.0f;
    // The largest float keeps the first Update from taking any distance as an arrival.
    lastDistance = std::numeric_limits<float>::max();
}

void ConversionChannel::ChannelFinish() {
    if (Unit* target = targetUnit.get(); target && !target->IsDead()) target->SetBeingReaped(false);
    object().SetActive(false);
}

bool ConversionChannel::IsChanneling() const { return object().activeInHierarchy(); }

engine::Vec3 ConversionChannel::GetAnchorPoint() const {
    Unit* target = targetUnit.get();
    if (!target) return transform().position();
    engine::Vec2 centre = target->Position();
    float top = centre.y;
    if (UnitBody* body = target->rigidbody2d) {
        centre = body->BoxCentre();
        top = body->BoxMax().y;
    }
    float z = target->bodyAnimation ? target->bodyAnimation->transform().position().z : target->transform().position().z;
    // The anchor jumps from the middle to the top of the box as soon as hasArrived is set.
    return {centre.x, hasArrived ? top : centre.y, z};
}

void ConversionChannel::Mirror(float xScale) {
    if (auto* skeleton = object().GetComponentInChildren<engine::SkeletonAnimation>(true)) {
        engine::Vec3 s = skeleton->transform().localScale;
        // Taking the absolute value makes repeated calls harmless: with xScale -1, both 2 and -2
        // become -2.
        skeleton->transform().localScale = {xScale * std::abs(s.x), s.y, s.z};
    }
}

void ConversionChannel::Update() {
    Unit* target = targetUnit.get();
    float now = engine().time().time;
    // The limit counts from arrival, not from launch. Losing the target ends the channel; the
    // source is not asked.
    if (!target || target->IsDead() || (hasArrived && now - arrivalTime > convertTimeLimit)) {
        ChannelFinish();
        return;
    }
    engine::Vec3 anchor = GetAnchorPoint();
    engine::Vec3 p = transform().position();
    float d = (anchor.XY() - p.XY()).Length();
    if (hasArrived) {
        Mirror(target->directionFacing < 0.0f ? 1.0f : -1.0f);
        transform().SetPosition(anchor);
    } else {
        Mirror(anchor.x < startPosition.x ? 1.0f : -1.0f);
        // Past its closest approach: it has reached the moving victim.
        if (d > lastDistance) {
            hasArrived = true;
            arrivalTime = now;
            target->SetBeingReaped(true);
        } else {
            // Each step is measured from the start toward the target's present place: at rate 4
            // and 0.5 seconds the wisp is 2 units along. The step is not capped at the full
            // length, because the arrival test needs the wisp to overshoot and its distance to
            // grow.
            engine::Vec2 way = anchor.XY() - startPosition.XY();
            float length = way.Length();
            engine::Vec2 step = length > 0.0f ? way * (repeatMoveRate * elapsed / length) : engine::Vec2{};
            transform().SetPosition({startPosition.x + step.x, startPosition.y + step.y, anchor.z});
        }
    }
    // This distance was measured before the move above, so arrival shows one Update after the
    // overshoot.
    lastDistance = d;
    elapsed += engine().time().deltaTime;
}

} // namespace units
