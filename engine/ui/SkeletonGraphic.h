#pragma once
// A skeleton drawn inside a canvas, like any other widget: the skeleton's origin sits on the
// rectangle's pivot and one skeleton unit is pixelsPerUnit canvas pixels (times the
// rectangle's scale). Menus show live unit previews and the chest with it. It runs on the
// unscaled clock unless told otherwise, so it keeps moving over a frozen battle.
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonGraphic : public Graphic {
public:
    std::string skeletonName;
    std::string skinName;     // initial skin
    std::string animationName; // played on track 0 when set
    bool loop = true;
    float timeScale = 1.0f;
    float pixelsPerUnit = 100.0f;
    bool unscaledTime = true;
    bool flipX = false;

    // Fields: skeletonName, skinName, animationName, loop, timeScale, pixelsPerUnit,
    // unscaledTime, flipX, color, raycastTarget.
    void Configure(const Fields& fields) override;
    void Awake() override;
    void Update() override;

    bool Initialize(std::shared_ptr<const SkeletonData> data);
    Skeleton* skeleton() const { return skeletonInstance.get(); }
    AnimationState* state() const { return animationState.get(); }
    // Skins by name; false (nothing changes) when the skeleton has no such skin.
    bool SetSkin(std::string_view name);
    bool HasSkin(std::string_view name) const;
    // Bones and slots back to the setup pose (attachments from the skin).
    void SetToSetupPose();
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    // Advances the tracks by seconds and poses the skeleton.
    void UpdateBy(float seconds);
    // Poses the skeleton from the tracks as they stand.
    void ApplyPose();

    bool Raycast(Vec2 world) const override;
    void Draw(const UiDrawContext& context) const override;

private:
    std::unique_ptr<Skeleton> skeletonInstance;
    std::unique_ptr<AnimationState> animationState;
    mutable std::vector<DrawCommand> scratch;
};

} // namespace engine
