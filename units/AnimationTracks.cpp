/*
 * Fronts the skeletal animation on the same object, reaching its state and skeleton through the
 * pointer that Awake finds; while that is missing, calls do nothing or give a null, false, empty
 * or neutral result. Clips built by CopyClip live in extraClips, where SetAnimation, HasAnimation
 * and PoseFromAnimation look before the skeleton's own data. Skin, slot and mirror calls take the
 * skeleton through skeletonUnposed, while the calls that write bones take it through skeleton()
 * and lay their values over what the tracks posed.
 */
#include "units/AnimationTracks.h"

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Object.h"

namespace units {

void AnimationTracks::Awake() {
    skeletonAnimation = object().GetComponent<engine::SkeletonAnimation>();
    // This component may wake before the animation does; without a state there would be nothing to
    // attach the listener to.
    if (skeletonAnimation && !skeletonAnimation->state()) skeletonAnimation->Awake();
    // A nonzero listenerId blocks a second listener, which would deliver each event twice if Awake
    // ran again. The callback reads onEvent when an event arrives, so a handler may be set or
    // replaced after Awake.
    if (engine::AnimationState* s = State(); s && listenerId == 0)
        listenerId = s->AddEventListener([this](TrackEntry& entry, const AnimationEvent& event) {
            if (onEvent) onEvent(entry, event);
        });
}


TrackEntry* AnimationTracks::SetAnimation(int track, const std::string& name, bool loop) {
    engine::AnimationState* s = State();
    if (!s) return nullptr;
    // A built clip hides a skeleton clip of the same name, and is handed over as a pointer because
    // the state's own data does not hold it.
    auto extra = extraClips.find(name);
    if (extra != extraClips.end()) return s->SetAnimation(track, extra->second, loop);
    return s->SetAnimation(track, name, loop);
}

TrackEntry* AnimationTracks::AddAnimation(int track, const std::string& name, bool loop) {
    engine::AnimationState* s = State();
    return s ? s->AddAnimation(track, name, loop, 0.0f) : nullptr;
}

void AnimationTracks::ClearTrack(int track) {
    if (engine::AnimationState* s = State()) s->ClearTrack(track);
}

void AnimationTracks::SetEmptyAnimation(int track, float mixSeconds) {
    engine::AnimationState* s = State();
    TrackEntry* current = s ? s->GetCurrent(track) : nullptr;
    // A track that is unused or already fading is left alone, so calling this every frame does not
    // restart the fade.
    if (current && !current->IsEmptyAnimation()) s->SetEmptyAnimation(track, mixSeconds);
}

bool AnimationTracks::HasAnimation(const std::string& name) const {
    engine::AnimationState* s = State();
    return extraClips.count(name) || (s && s->data().FindAnimation(name));
}

bool AnimationTracks::CopyClip(const std::string& from, const std::string& newName) {
    engine::AnimationState* s = State();
    if (!s) return false;
    auto source = s->data().FindAnimation(from);
    if (!source) return false;
    // Reusing newName replaces the earlier clip in the map.
    extraClips[newName] = engine::Animation::FromBoneTimelines(s->data(), *source, newName, "arm");
    return true;
}

void AnimationTracks::SetSkin(const std::string& name) {
    // Posing resolves attachments through the skin it finds: the order does not matter.
    if (engine::Skeleton* sk = skeletonAnimation ? skeletonAnimation->skeletonUnposed() : nullptr) sk->SetSkin(name);
}

float AnimationTracks::BoneWorldRotation(const std::string& bone) const {
    return skeletonAnimation ? skeletonAnimation->BoneWorldRotation(bone) : 0.0f;
}

// Slots follow the animation state every frame; their reads need no bone pose.
bool AnimationTracks::SetAttachment(const std::string& slot, const std::string& attachment) {
    engine::Skeleton* sk = skeletonAnimation ? skeletonAnimation->skeletonUnposed() : nullptr;
    // An unknown slot fails here, before the empty name is taken as a request to clear. The error
    // text from the skeleton is dropped: callers learn only true or false.
    if (!sk || !sk->FindSlot(slot)) return false;
    if (attachment.empty()) return sk->ClearAttachment(slot);
    std::string error;
    return sk->SetAttachment(slot, attachment, &error);
}

std::string AnimationTracks::GetAttachment(const std::string& slot) const {
    engine::Skeleton* sk = skeletonAnimation ? skeletonAnimation->skeletonUnposed() : nullptr;
    const engine::Slot* s = sk ? sk->FindSlot(slot) : nullptr;
    // A missing slot reads as an empty string; HasSlot tells it from a slot that holds nothing.
    return s ? s->attachmentName : std::string();
}

bool AnimationTracks::HasSlot(const std::string& slot) const {
    engine::Skeleton* sk = skeletonAnimation ? skeletonAnimation->skeletonUnposed() : nullptr;
    return sk && sk->FindSlot(slot);
}

void AnimationTracks::ResetPose() {
    if (skeletonAnimation && skeletonAnimation->skeleton()) skeletonAnimation->skeleton()->SetToSetupPose();
}

bool AnimationTracks::SetBoneRotation(const std::string& bone, float degrees) {
    engine::Skeleton* sk = skeletonAnimation ? skeletonAnimation->skeleton() : nullptr;
    engine::Bone* b = sk ? sk->FindBone(bone) : nullptr;
    if (!b) return false;
    b->SetLocalRotation(degrees);
    // World transforms derive from the local ones, so without this step a later read of a world
    // position could miss the turn.
    sk->UpdateWorldTransform();
    return true;
}

engine::Vec2 AnimationTracks::BoneWorldPosition(const std::string& bone) const {
    return skeletonAnimation ? skeletonAnimation->BoneWorldPosition(bone) : transform().position().XY();
}

bool AnimationTracks::PoseFromAnimation(const std::string& name, float seconds) {
    engine::AnimationState* s = State();
    engine::Skeleton* sk = skeletonAnimation ? skeletonAnimation->skeleton() : nullptr;
    if (!s || !sk) return false;
    auto extra = extraClips.find(name);
    // The shared pointer keeps the clip alive while it is applied, whichever source it came from.
    std::shared_ptr<const engine::Animation> clip =
        extra != extraClips.end() ? extra->second : s->data().FindAnimation(name);
    if (!clip) return false;
    clip->Apply(*sk, seconds, true, 1.0f);
    sk->UpdateWorldTransform();
    return true;
}

float AnimationTracks::TimeScale() const {
    engine::AnimationState* s = State();
    return s ? s->timeScale : 1.0f;
}

void AnimationTracks::SetTimeScale(float value) {
    if (engine::AnimationState* s = State()) s->timeScale = value;
}

// Mirroring only enters the world transforms, which posing recomputes: no pose needed.
float AnimationTracks::ScaleX() const {
    engine::Skeleton* sk = skeletonAnimation ? skeletonAnimation->skeletonUnposed() : nullptr;
    return sk ? sk->scaleX : 1.0f;
}

void AnimationTracks::SetScaleX(float value) {
    if (engine::Skeleton* sk = skeletonAnimation ? skeletonAnimation->skeletonUnposed() : nullptr) sk->scaleX = value;
}

} // namespace units
