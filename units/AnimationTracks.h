#pragma once
// The unit's view of its body animation: the skeletal animation on the same object (tracks
// 0 and 1, events, skin, slots, mirroring), with the few operations the unit rules use.
// Timing and events are the skeletal animation's; this only names them in the unit's terms
// and keeps extra animations built at run time (the arms-only run).
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/base/Vec.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace units {

using TrackEntry = engine::TrackEntry;
using AnimationEvent = engine::AnimationEvent;

class AnimationTracks : public engine::Component {
public:
    void Awake() override;

    // Sets the animation on a track (restarting it); null for an unknown name (logged).
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry, starting when that one ends.
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop);
    void ClearTrack(int track);
    void SetEmptyAnimation(int track, float mixSeconds);
    // The current entry; a track fading to empty reads as empty.
    TrackEntry* GetCurrent(int track) const {
        engine::AnimationState* s = State();
        TrackEntry* e = s ? s->GetCurrent(track) : nullptr;
        return (e && e->IsEmptyAnimation()) ? nullptr : e;
    }
    // Builds newName from the bone timelines of `from` whose bone names contain "arm".
    bool CopyClip(const std::string& from, const std::string& newName);
    bool HasAnimation(const std::string& name) const;

    void SetSkin(const std::string& name);
    // An empty attachment empties the slot. False when the slot or attachment is missing.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    std::string GetAttachment(const std::string& slot) const;
    bool HasSlot(const std::string& slot) const;
    void ResetPose();

    // Sets a bone's local rotation (degrees) over whatever the tracks posed, and brings the
    // world transforms up to date. False when the bone does not exist.
    bool SetBoneRotation(const std::string& bone, float degrees);
    // The bone's origin in the battle's world (through the object's transform and mirror);
    // the object's position when the bone does not exist.
    engine::Vec2 BoneWorldPosition(const std::string& bone) const;
    // The world rotation of the bone's x axis in degrees (0 when the bone does not exist).
    // Bones are posed on demand: reading one poses the skeleton first when a pose is due.
    float BoneWorldRotation(const std::string& bone) const;
    // Poses the skeleton from a named animation at a time (replacing the keyed values, the
    // animation looping, no events), as a hand-set pose over the tracks' own.
    bool PoseFromAnimation(const std::string& name, float seconds);

    float TimeScale() const;
    void SetTimeScale(float value);
    float ScaleX() const;
    void SetScaleX(float value);

    std::function<void(TrackEntry&, const AnimationEvent&)> onEvent;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;

private:
    // Inline: every check of what a track plays comes through here.
    engine::AnimationState* State() const { return skeletonAnimation ? skeletonAnimation->state() : nullptr; }
    std::map<std::string, std::shared_ptr<const engine::Animation>> extraClips;
    int listenerId = 0;
};

} // namespace units
