#pragma once
// The skeletal-animation component: a skeleton, its animation state, and the drawing of its
// attachments in world space from the object's transform. Each frame it advances the state
// by the frame's game time (so a paused game freezes it; `unscaledTime` runs it on real time
// instead), fires the events and sets the slots (attachments, colours) from it. Posing the
// bones and their world transforms is left until something needs them: the drawing, or a
// read of the skeleton or a bone (skeleton(), BoneWorldPosition, UpdatePose). A headless
// battle nobody looks at poses no bone. Drawing
// never feeds back into timing, so headless runs see the same events at the same times.
//
// Values that no animation of a track keys keep what they were at the last pose computed
// (hand-set bones stay as set).
//
// It is the renderer of its object: sorting layer, order in layer, tint and alpha come from
// RendererComponent, and the render system collects it like any other renderer.
//
// Template fields: "skeleton" (name under content/Skeletons), "skin", "animation" (played on
// track 0 from the start), "loop" (default true), "timeScale", "unscaledTime", and the
// renderer's "sortingLayer", "orderInLayer", "tint", "alpha".
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/RendererComponent.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ContentStore;

class SkeletonAnimation : public RendererComponent {
public:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void Update() override;

    // Builds the skeleton and state from data (what Awake does from the "skeleton" field),
    // then applies the configured skin and starting animation. False for null data.
    bool Initialize(std::shared_ptr<const SkeletonData> data);

    // Null until a skeleton was loaded (a missing or broken file leaves it null, logged).
    // Posed from the animation state first, when a pose is due, with world transforms current.
    Skeleton* skeleton() const {
        if (poseDue) UpdatePose();
        return skeletonInstance.get();
    }
    // The skeleton as it stands, without posing its bones: for what bone posing leaves alone
    // (the skin, the mirroring scaleX, the slots and their attachments).
    Skeleton* skeletonUnposed() const { return skeletonInstance.get(); }
    AnimationState* state() const { return animationState.get(); }
    // Poses the skeleton from the state and computes its world transforms, if a pose is due.
    void UpdatePose() const;
    bool poseIsDue() const { return poseDue; }

    // The bone's origin in scene world space (through the object's transform), or the
    // object's position when the bone does not exist. Poses first when due.
    Vec2 BoneWorldPosition(std::string_view boneName) const;
    // The world rotation of the bone's x axis in degrees (mirroring and the object's rotation
    // included); 0 when the bone does not exist. Poses first when due.
    float BoneWorldRotation(std::string_view boneName) const;
    // Poses the skeleton from one animation at `seconds` into it (no events, no mixing),
    // world transforms included; the next frame's update poses from the state again.
    // False for an unknown animation (nothing changes).
    bool PoseFromAnimation(std::string_view animation, float seconds, bool loop = false);
    void PoseFromAnimation(const Animation& animation, float seconds, bool loop = false);

    std::string skeletonName;
    std::string skinName;
    std::string animationName;
    bool loop = true;
    float timeScale = 1.0f;
    bool unscaledTime = false;

    void SkipDraw() override;

protected:
    void AppendDraws(std::vector<DrawCommand>& out) override;

private:
    std::unique_ptr<Skeleton> skeletonInstance;
    std::unique_ptr<AnimationState> animationState;
    mutable bool poseDue = false;
};

// Skeleton data read once per engine and shared by every component that names it. Kept as
// an engine service; Of() creates it on first use.
class SkeletonLibrary {
public:
    explicit SkeletonLibrary(const ContentStore& content) : store(content) {}
    static SkeletonLibrary& Of(Engine& engine);
    // nullptr (logged once) when the skeleton is missing or does not load.
    std::shared_ptr<const SkeletonData> Find(std::string_view name);

private:
    const ContentStore& store;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
};

// Registers "SkeletonAnimation" with the component registry.
void RegisterAnimationComponents();

} // namespace engine
