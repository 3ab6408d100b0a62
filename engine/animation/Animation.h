#pragma once
// An animation: keyed timelines for bones (rotate, translate, scale) and slots (attachment,
// colour) plus events. Bone keys are relative to the setup pose (rotation added, position
// added, scale multiplied), so one animation fits every skin and every skeleton of the data.
#include "engine/base/Vec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;
struct SkeletonData;

enum class CurveKind : std::uint8_t { LINEAR, STEPPED, BEZIER };

// How a key moves to the next one. BEZIER uses the control points (cx1, cy1) and (cx2, cy2)
// of a curve from (0, 0) to (1, 1), x being time and y the blend.
struct Curve {
    CurveKind kind = CurveKind::LINEAR;
    float cx1 = 0.0f;
    float cy1 = 0.0f;
    float cx2 = 1.0f;
    float cy2 = 1.0f;
    // Blend 0..1 at fraction t (0..1) of the way to the next key.
    float Evaluate(float t) const;
};

enum class BoneProperty : std::uint8_t { ROTATE, TRANSLATE, SCALE };

struct BoneKey {
    float time = 0.0f;
    float x = 0.0f; // ROTATE: the angle in degrees
    float y = 0.0f;
    Curve curve; // toward the next key
};

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::ROTATE;
    std::vector<BoneKey> keys; // ascending time
};

struct AttachmentKey {
    float time = 0.0f;
    std::string name; // empty: the slot shows nothing from this key on
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct ColorKey {
    float time = 0.0f;
    Color color;
    Curve curve;
};

struct ColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};

struct AnimationEvent {
    std::string name;
    float time = 0.0f; // seconds into the animation
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// Which values a pose operation touches: the bones (the drawn shape) and the slots
// (attachments and colours, which game rules read, e.g. which weapon a unit holds).
enum class PoseParts : std::uint8_t { BONES = 1, SLOTS = 2, ALL = 3 };
inline bool HasPart(PoseParts parts, PoseParts part) {
    return (static_cast<std::uint8_t>(parts) & static_cast<std::uint8_t>(part)) != 0;
}

// The values an animation (or a mix of them) gives a skeleton, with a mark of what was keyed.
struct Pose {
    enum : std::uint8_t { ROTATE = 1, TRANSLATE = 2, SCALE = 4, ATTACHMENT = 1, COLOR = 2 };
    struct BoneValues {
        float rotation, x, y, scaleX, scaleY;
    };
    struct SlotValues {
        std::string_view attachment; // empty: none (views strings of the data or the skeleton)
        Color color;
    };
    std::vector<BoneValues> bones;
    std::vector<std::uint8_t> boneKeyed;
    std::vector<SlotValues> slots;
    std::vector<std::uint8_t> slotKeyed;

    // Values of the setup pose or of the skeleton as it stands; nothing marked as keyed.
    // Only the parts asked for are read (the others keep what they held).
    void FromSetup(const SkeletonData& data, PoseParts parts = PoseParts::ALL);
    void FromSkeleton(const Skeleton& skeleton, PoseParts parts = PoseParts::ALL);
    void ClearKeyed();
    // Moves each value toward other's by alpha (angles the short way round; attachments
    // switch as soon as alpha > 0) and marks what other keyed.
    void MixToward(const Pose& other, float alpha, PoseParts parts = PoseParts::ALL);
    // Writes the values marked as keyed into the skeleton.
    void WriteKeyed(Skeleton& skeleton, PoseParts parts = PoseParts::ALL) const;
};

class Animation {
public:
    std::string name;
    float duration = 0.0f; // seconds: the last key or event
    std::vector<BoneTimeline> boneTimelines;
    std::vector<AttachmentTimeline> attachmentTimelines;
    std::vector<ColorTimeline> colorTimelines;
    std::vector<AnimationEvent> events; // ascending time

    // Whether it has timelines for any of the parts.
    bool Keys(PoseParts parts) const {
        return (HasPart(parts, PoseParts::BONES) && !boneTimelines.empty()) ||
               (HasPart(parts, PoseParts::SLOTS) && !(attachmentTimelines.empty() && colorTimelines.empty()));
    }

    // Time into the animation for a time since it started: wrapped when looping, clamped to
    // the duration otherwise.
    float LocalTime(float time, bool loop) const { return LocalTime(time, loop, duration); }
    static float LocalTime(float time, bool loop, float duration);

    // Writes the keyed values at `time` into pose (absolute values, using the setup pose of
    // `data`) and marks them keyed. Values the animation does not key are left alone.
    void Sample(const SkeletonData& data, float time, bool loop, Pose& pose, PoseParts parts = PoseParts::ALL) const;

    // Poses the skeleton at `time`: every keyed value moves from its current value toward the
    // animation's by alpha (1 = replace). No events fire. World transforms are not updated.
    void Apply(Skeleton& skeleton, float time, bool loop, float alpha = 1.0f) const;

    // A new animation of the same duration holding only the rotate, translate and scale
    // timelines of the bones whose names contain `word` (case-sensitive), e.g. the arms of a
    // run for an upper-body layer. No slot timelines, no events.
    static std::shared_ptr<Animation> FromBoneTimelines(const SkeletonData& data, const Animation& source,
                                                        std::string newName, std::string_view word);

    // The animation with no timelines that a track fades to (AnimationState::SetEmptyAnimation).
    static const std::shared_ptr<const Animation>& Empty();
};

// A small integer for an animation name, the same for the name everywhere in the process:
// asking whether a track plays one of a list of animations then compares integers.
int AnimationNameId(std::string_view name);

} // namespace engine
