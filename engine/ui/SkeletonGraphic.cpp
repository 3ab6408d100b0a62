/*
 * Plays a skeleton animation inside a canvas by turning each frame's pose into draw commands.
 * Awake finds the skeleton data by name and hands it to Initialize, which builds the skeleton and
 * its animation state together. Each Update then advances the tracks, applies them to the bones
 * and refreshes the world transforms, and Draw reads that pose. Until Initialize succeeds both
 * pointers are null, and the methods here do nothing or return false.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonDraw.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace engine {

void SkeletonGraphic::Configure(const Fields& fields) {
    Graphic::Configure(fields);
    fields.Read("skeletonName", skeletonName);
    fields.Read("skinName", skinName);
    fields.Read("animationName", animationName);
    fields.Read("loop", loop);
    fields.Read("timeScale", timeScale);
    fields.Read("pixelsPerUnit", pixelsPerUnit);
    fields.Read("unscaledTime", unscaledTime);
    fields.Read("flipX", flipX);
    // A preview is looked at, not clicked, unless the template says so.
    if (!fields.Has("raycastTarget")) raycastTarget = false;
}

void SkeletonGraphic::Awake() {
    // A skeleton given through Initialize before Awake is kept, not replaced by the named one.
    if (skeletonInstance || skeletonName.empty()) return;
    Initialize(SkeletonLibrary::Of(engine()).Find(skeletonName));
}

bool SkeletonGraphic::Initialize(std::shared_ptr<const SkeletonData> data) {
    if (!data) return false;
    skeletonInstance = std::make_unique<Skeleton>(data);
    animationState = std::make_unique<AnimationState>(data);
    // timeScale is copied here, so writing the field afterwards does not change the speed of the
    // running state.
    animationState->timeScale = timeScale;
    if (!skinName.empty()) SetSkin(skinName);
    if (!animationName.empty()) animationState->SetAnimation(0, animationName, loop);
    ApplyPose();
    return true;
}

bool SkeletonGraphic::HasSkin(std::string_view name) const {
    return skeletonInstance && skeletonInstance->data().FindSkin(name) != nullptr;
}

bool SkeletonGraphic::SetSkin(std::string_view name) {
    if (!skeletonInstance || !skeletonInstance->SetSkin(name)) return false;
    // Reset after the switch, so the slots take their attachments from the new skin; a failed
    // lookup returns earlier and leaves them as they were.
    skeletonInstance->SetSlotsToSetupPose();
    return true;
}

void SkeletonGraphic::SetToSetupPose() {
    if (!skeletonInstance) return;
    // The tracks are left alone, so the next Update applies them over this pose.
    skeletonInstance->SetToSetupPose();
    skeletonInstance->UpdateWorldTransform();
}

bool SkeletonGraphic::SetAttachment(std::string_view slot, std::string_view attachment) {
    return skeletonInstance && skeletonInstance->SetAttachment(slot, attachment);
}

void SkeletonGraphic::UpdateBy(float seconds) {
    if (!animationState) return;
    animationState->Update(seconds);
    ApplyPose();
}

void SkeletonGraphic::ApplyPose() {
    if (!skeletonInstance || !animationState) return;
    animationState->Apply(*skeletonInstance);
    skeletonInstance->UpdateWorldTransform();
}

void SkeletonGraphic::Update() {
    if (!animationState) return;
    const Time& t = engine().time();
    UpdateBy(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

bool SkeletonGraphic::Raycast(Vec2 world) const { return skeletonInstance && Graphic::Raycast(world); }

void SkeletonGraphic::Draw(const UiDrawContext& context) const {
    if (!skeletonInstance) return;
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const float s = pixelsPerUnit;
    WorldFrame frame;
    frame.origin = t.position().XY();
    // With pixelsPerUnit 100, a scale of 0.5 and flipX set, the axes are (-50, 0) and (0, 50): the
    // flip mirrors x about the origin.
    frame.xAxis = Vec2{(flipX ? -s : s) * scale.x, 0.0f};
    frame.yAxis = Vec2{0.0f, s * scale.y};
    scratch.clear();
    AppendSkeletonDraws(*skeletonInstance, frame, scratch);
    const Color tintColor = DrawColor(color);
    for (DrawCommand& c : scratch) {
        for (Vec2& p : c.points) p = context.ToDraw(p);
        c.color = {c.color.r * tintColor.r, c.color.g * tintColor.g, c.color.b * tintColor.b, c.color.a * tintColor.a};
        c.endColor.a *= tintColor.a;
        for (Color& pc : c.pointColors) pc.a *= tintColor.a;
        // This may leave emptied commands in scratch; the clear at the start of the next Draw
        // drops them.
        context.Add(std::move(c));
    }
}

} // namespace engine
