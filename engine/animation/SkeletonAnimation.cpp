#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/SkeletonDraw.h"
#include "engine/animation/SkeletonJson.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"

#include <cmath>


namespace engine {

void SkeletonAnimation::Configure(const Fields& fields) {
    RendererComponent::Configure(fields);
    fields.Read("skeleton", skeletonName);
    fields.Read("skin", skinName);
    fields.Read("animation", animationName);
    fields.Read("loop", loop);
    fields.Read("timeScale", timeScale);
    fields.Read("unscaledTime", unscaledTime);
}

void SkeletonAnimation::Awake() {
    if (skeletonInstance || skeletonName.empty()) return;
    Initialize(SkeletonLibrary::Of(engine()).Find(skeletonName));
}

bool SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    if (!data) return false;
    skeletonInstance = std::make_unique<Skeleton>(data);
    animationState = std::make_unique<AnimationState>(data);
    animationState->timeScale = timeScale;
    if (!skinName.empty() && skeletonInstance->SetSkin(skinName)) skeletonInstance->SetSlotsToSetupPose();
    if (!animationName.empty()) animationState->SetAnimation(0, animationName, loop);
    // Posed at once, so the first frame (and any bone look-up before it) sees the animation.
    animationState->Apply(*skeletonInstance);
    skeletonInstance->UpdateWorldTransform();
    return true;
}

void SkeletonAnimation::Update() {
    if (!skeletonInstance) return;
    const Time& t = engine().time();
    animationState->Update(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    // Slots (attachments, colours) are cheap and rules read them: they follow the state every
    // frame. The bones wait for a reader.
    animationState->Apply(*skeletonInstance, PoseParts::SLOTS);
    poseDue = true;
}

void SkeletonAnimation::UpdatePose() const {
    if (!poseDue || !skeletonInstance) return;
    poseDue = false;
    animationState->Apply(*skeletonInstance, PoseParts::BONES);
    skeletonInstance->UpdateWorldTransform();
}

Vec2 SkeletonAnimation::BoneWorldPosition(std::string_view boneName) const {
    const Skeleton* posed = skeleton();
    const Bone* bone = posed ? posed->FindBone(boneName) : nullptr;
    if (!bone) return transform().position().XY();
    return transform().TransformPoint(bone->WorldPosition());
}

float SkeletonAnimation::BoneWorldRotation(std::string_view boneName) const {
    const Skeleton* posed = skeleton();
    const Bone* bone = posed ? posed->FindBone(boneName) : nullptr;
    if (!bone) return 0.0f;
    // Through the object's transform: the bone's x axis as a world direction.
    WorldFrame frame = WorldFrame::Of(transform());
    Vec2 axis{bone->a, bone->c};
    Vec2 world = frame.xAxis * axis.x + frame.yAxis * axis.y;
    return std::atan2(world.y, world.x) * RAD_TO_DEG;
}

bool SkeletonAnimation::PoseFromAnimation(std::string_view animation, float seconds, bool loopIt) {
    if (!skeletonInstance) return false;
    auto clip = skeletonInstance->data().FindAnimation(animation);
    if (!clip) return false;
    PoseFromAnimation(*clip, seconds, loopIt);
    return true;
}

void SkeletonAnimation::PoseFromAnimation(const Animation& animation, float seconds, bool loopIt) {
    if (!skeletonInstance) return;
    UpdatePose();
    animation.Apply(*skeletonInstance, seconds, loopIt);
    skeletonInstance->UpdateWorldTransform();
}

void SkeletonAnimation::AppendDraws(std::vector<DrawCommand>& out) {
    if (!skeletonInstance) return;
    UpdatePose();
    // Bones set by hand after the frame's update (an aim bone, a reset pose) show as they are.
    skeletonInstance->UpdateWorldTransform();
    AppendSkeletonDraws(*skeletonInstance, WorldFrame::Of(transform()), out);
}

void SkeletonAnimation::SkipDraw() {
    // Values no current animation keys keep their last pose (a body easing out of a mix), so a
    // frame drawn later needs every pose a drawn frame would have computed.
    if (!skeletonInstance) return;
    UpdatePose();
    skeletonInstance->UpdateWorldTransform();
}

SkeletonLibrary& SkeletonLibrary::Of(Engine& engine) {
    if (SkeletonLibrary* library = engine.Get<SkeletonLibrary>()) return *library;
    return *engine.Set(std::make_shared<SkeletonLibrary>(engine.content()));
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Find(std::string_view name) {
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    auto data = LoadSkeletonData(store, name);
    cache.emplace(std::string(name), data);
    return data;
}

void RegisterAnimationComponents() { ComponentRegistry::Global().Register<SkeletonAnimation>("SkeletonAnimation"); }

} // namespace engine
