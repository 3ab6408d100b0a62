/*
 * Turns keyed timelines into skeleton poses. For a given time it finds the key in force, shapes
 * the blend toward the next key through a curve, and stores absolute bone and slot values in a
 * Pose together with a bit for what was keyed. Sampling overwrites only keyed values, so a pose is
 * filled from the setup or the skeleton first. Poses are then mixed, which merges their bits, and
 * only marked values are copied back to the skeleton.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Skeleton.h"
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

// Index of the last key at or before time (keys ascending, at least one key).
template <class Key> size_t KeyBefore(const std::vector<Key>& keys, float time) {
    // The search finds the first key strictly later than time, so among keys with equal times the
    // last one wins: keys at 0, 0.5, 0.5 and 1 with time 0.5 give index 2. A time before the first
    // key gives 0.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Blend toward the key after `i` at `time`; 0 before the first key or after the last.
template <class Key> float BlendAfter(const std::vector<Key>& keys, size_t i, float time) {
    if (i + 1 >= keys.size() || time <= keys[i].time) return 0.0f;
    float span = keys[i + 1].time - keys[i].time;
    // With ascending keys and i from KeyBefore the span is positive; this keeps other input from
    // dividing by zero.
    if (span <= 0.0f) return 1.0f;
    // The earlier key's curve shapes the blend. Keys at 1 and 3 with time 1.5 pass it the fraction
    // 0.25.
    return keys[i].curve.Evaluate(Clamp01((time - keys[i].time) / span));
}

// One coordinate of a cubic curve whose ends are fixed at 0 and 1, which is why only the two inner
// control values are passed. It serves both x and y.
float CubicBezier(float p1, float p2, float s) {
    float inv = 1.0f - s;
    return 3.0f * inv * inv * s * p1 + 3.0f * inv * s * s * p2 + s * s * s;
}

// Derivative of CubicBezier by s, the divisor of the Newton step in Evaluate.
float CubicBezierSlope(float p1, float p2, float s) {
    float inv = 1.0f - s;
    return 3.0f * inv * inv * p1 + 6.0f * inv * s * (p2 - p1) + 3.0f * s * s * (1.0f - p2);
}

} // namespace

float Curve::Evaluate(float t) const {
    switch (kind) {
    case CurveKind::LINEAR: return t;
    case CurveKind::STEPPED: return t >= 1.0f ? 1.0f : 0.0f;
    case CurveKind::BEZIER: break;
    }
    // Find the curve parameter whose x is t: x(s) rises monotonically for control x values
    // inside [0, 1], which the loader enforces. Newton steps, kept inside a bracket that
    // halves whenever a step would leave it (flat ends), converge in a few iterations.
    float lo = 0.0f, hi = 1.0f, s = t;
    for (int i = 0; i < 12; ++i) {
        float x = CubicBezier(cx1, cx2, s) - t;
        if (std::fabs(x) < 1e-5f) break;
        // x(s) rises, so a negative error means the root lies to the right of s and s becomes the
        // lower bound.
        if (x < 0.0f) lo = s;
        else hi = s;
        float slope = CubicBezierSlope(cx1, cx2, s);
        // On a nearly flat slope the step is set to -1, which is never above lo, so the next line
        // takes the middle of the bracket instead.
        float next = slope > 1e-6f ? s - x / slope : -1.0f;
        s = next > lo && next < hi ? next : 0.5f * (lo + hi);
    }
    return CubicBezier(cy1, cy2, s);
}

// A time of 5 in an animation of 2 seconds gives 1 when looping and 2 otherwise. A duration of
// zero gives 0 before any wrapping is tried.
float Animation::LocalTime(float time, bool loop, float duration) {
    if (duration <= 0.0f) return 0.0f;
    if (loop) return Repeat(time, duration);
    return Clamp(time, 0.0f, duration);
}

void Animation::Sample(const SkeletonData& data, float time, bool loop, Pose& pose, PoseParts parts) const {
    float t = LocalTime(time, loop);
    if (HasPart(parts, PoseParts::BONES))
    for (const BoneTimeline& tl : boneTimelines) {
        // KeyBefore returns 0 even for an empty list, so empty timelines must be skipped before a
        // key is read. The bone index is checked against the pose but also indexes the setup
        // bones, so the pose must be sized for this data.
        if (tl.keys.empty() || tl.bone < 0 || static_cast<size_t>(tl.bone) >= pose.bones.size()) continue;
        const BoneData& setup = data.bones[static_cast<size_t>(tl.bone)];
        size_t i = KeyBefore(tl.keys, t);
        float blend = BlendAfter(tl.keys, i, t);
        const BoneKey& k0 = tl.keys[i];
        // On the last key k1 is k0 itself, and the blend is 0 there.
        const BoneKey& k1 = tl.keys[std::min(i + 1, tl.keys.size() - 1)];
        Pose::BoneValues& out = pose.bones[static_cast<size_t>(tl.bone)];
        switch (tl.property) {
        case BoneProperty::ROTATE:
            // Keys turn the short way round, so authors key every half turn or less.
            out.rotation = setup.rotation + k0.x + DeltaAngle(k0.x, k1.x) * blend;
            pose.boneKeyed[static_cast<size_t>(tl.bone)] |= Pose::ROTATE;
            break;
        case BoneProperty::TRANSLATE:
            // Unclamped, so a curve whose blend goes past 1 can overshoot the next key.
            out.x = setup.x + LerpUnclamped(k0.x, k1.x, blend);
            out.y = setup.y + LerpUnclamped(k0.y, k1.y, blend);
            pose.boneKeyed[static_cast<size_t>(tl.bone)] |= Pose::TRANSLATE;
            break;
        case BoneProperty::SCALE:
            out.scaleX = setup.scaleX * LerpUnclamped(k0.x, k1.x, blend);
            out.scaleY = setup.scaleY * LerpUnclamped(k0.y, k1.y, blend);
            pose.boneKeyed[static_cast<size_t>(tl.bone)] |= Pose::SCALE;
            break;
        }
    }
    if (!HasPart(parts, PoseParts::SLOTS)) return;
    for (const AttachmentTimeline& tl : attachmentTimelines) {
        if (tl.keys.empty() || tl.slot < 0 || static_cast<size_t>(tl.slot) >= pose.slots.size()) continue;
        // Names switch at the key without blending. The pose keeps only a view of the key's
        // string, so the animation must outlive the pose's use.
        pose.slots[static_cast<size_t>(tl.slot)].attachment = tl.keys[KeyBefore(tl.keys, t)].name;
        // Slot bits reuse the numbers of the bone bits (ATTACHMENT and ROTATE are both 1), so they
        // belong only in slotKeyed.
        pose.slotKeyed[static_cast<size_t>(tl.slot)] |= Pose::ATTACHMENT;
    }
    for (const ColorTimeline& tl : colorTimelines) {
        if (tl.keys.empty() || tl.slot < 0 || static_cast<size_t>(tl.slot) >= pose.slots.size()) continue;
        size_t i = KeyBefore(tl.keys, t);
        float blend = BlendAfter(tl.keys, i, t);
        const ColorKey& k1 = tl.keys[std::min(i + 1, tl.keys.size() - 1)];
        pose.slots[static_cast<size_t>(tl.slot)].color = Lerp(tl.keys[i].color, k1.color, blend);
        pose.slotKeyed[static_cast<size_t>(tl.slot)] |= Pose::COLOR;
    }
}

void Animation::Apply(Skeleton& skeleton, float time, bool loop, float alpha) const {
    Pose current, target;
    current.FromSkeleton(skeleton);
    // Starting the target from the current values means an unkeyed value has nothing to move
    // toward. A keyed rotation going from 10 to 50 with alpha 0.25 ends at 20.
    target = current;
    Sample(skeleton.data(), time, loop, target);
    current.MixToward(target, alpha);
    current.WriteKeyed(skeleton);
}

std::shared_ptr<Animation> Animation::FromBoneTimelines(const SkeletonData& data, const Animation& source,
                                                        std::string newName, std::string_view word) {
    auto out = std::make_shared<Animation>();
    out->name = std::move(newName);
    out->duration = source.duration;
    for (const BoneTimeline& tl : source.boneTimelines) {
        if (tl.bone < 0 || static_cast<size_t>(tl.bone) >= data.bones.size()) continue;
        // An empty word matches every bone name. Timelines are copied with their bone indices
        // unchanged, so the result fits the same skeleton data.
        if (data.bones[static_cast<size_t>(tl.bone)].name.find(word) != std::string::npos)
            out->boneTimelines.push_back(tl);
    }
    return out;
}

// Ids count up from 0 in the order names are first asked for, so they can differ between runs and
// should not be saved.
int AnimationNameId(std::string_view name) {
    struct Hash {
        using is_transparent = void;
        // Hashing by view lets a known name be found without building a string.
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    static std::unordered_map<std::string, int, Hash, std::equal_to<>> ids;
    auto it = ids.find(name);
    if (it != ids.end()) return it->second;
    const int id = static_cast<int>(ids.size());
    ids.emplace(std::string(name), id);
    return id;
}

// AnimationState recognises the empty animation by comparing pointers with this one object, so
// another animation without timelines does not count as empty.
const std::shared_ptr<const Animation>& Animation::Empty() {
    // Immutable and shared by every state, like a constant.
    static const std::shared_ptr<const Animation> empty = [] {
        auto a = std::make_shared<Animation>();
        a->name = "<empty>";
        return std::shared_ptr<const Animation>(a);
    }();
    return empty;
}

// ---- Pose ------------------------------------------------------------------------------

void Pose::FromSetup(const SkeletonData& data, PoseParts parts) {
    // Resized even when bones are not asked for, because ClearKeyed sizes the marks from these
    // vectors and must therefore run last.
    bones.resize(data.bones.size());
    if (HasPart(parts, PoseParts::BONES))
        for (size_t i = 0; i < bones.size(); ++i) {
            const BoneData& b = data.bones[i];
            bones[i] = {b.rotation, b.x, b.y, b.scaleX, b.scaleY};
        }
    slots.resize(data.slots.size());
    if (HasPart(parts, PoseParts::SLOTS))
        for (size_t i = 0; i < slots.size(); ++i) slots[i] = {data.slots[i].attachmentName, data.slots[i].color};
    ClearKeyed();
}

void Pose::FromSkeleton(const Skeleton& skeleton, PoseParts parts) {
    bones.resize(skeleton.bones.size());
    if (HasPart(parts, PoseParts::BONES))
        for (size_t i = 0; i < bones.size(); ++i) {
            const Bone& b = skeleton.bones[i];
            bones[i] = {b.rotation, b.x, b.y, b.scaleX, b.scaleY};
        }
    slots.resize(skeleton.slots.size());
    if (HasPart(parts, PoseParts::SLOTS))
        for (size_t i = 0; i < slots.size(); ++i)
            slots[i] = {skeleton.slots[i].attachmentName, skeleton.slots[i].color};
    ClearKeyed();
}

void Pose::ClearKeyed() {
    boneKeyed.assign(bones.size(), 0);
    slotKeyed.assign(slots.size(), 0);
}

void Pose::MixToward(const Pose& other, float alpha, PoseParts parts) {
    size_t nb = HasPart(parts, PoseParts::BONES) ? std::min(bones.size(), other.bones.size()) : 0;
    for (size_t i = 0; i < nb; ++i) {
        BoneValues& v = bones[i];
        const BoneValues& o = other.bones[i];
        // The sum is not wrapped: going from 350 toward 10 with alpha 0.5 gives 360.
        v.rotation += DeltaAngle(v.rotation, o.rotation) * alpha;
        v.x = LerpUnclamped(v.x, o.x, alpha);
        v.y = LerpUnclamped(v.y, o.y, alpha);
        v.scaleX = LerpUnclamped(v.scaleX, o.scaleX, alpha);
        v.scaleY = LerpUnclamped(v.scaleY, o.scaleY, alpha);
        // Marks are merged whatever alpha is, and values that other did not key are blended too.
        // AnimationState relies on this to ease a bone back to the track's base.
        boneKeyed[i] |= other.boneKeyed[i];
    }
    size_t ns = HasPart(parts, PoseParts::SLOTS) ? std::min(slots.size(), other.slots.size()) : 0;
    for (size_t i = 0; i < ns; ++i) {
        if (alpha > 0.0f) slots[i].attachment = other.slots[i].attachment;
        slots[i].color = Lerp(slots[i].color, other.slots[i].color, alpha);
        slotKeyed[i] |= other.slotKeyed[i];
    }
}

void Pose::WriteKeyed(Skeleton& skeleton, PoseParts parts) const {
    size_t nb = HasPart(parts, PoseParts::BONES) ? std::min(bones.size(), skeleton.bones.size()) : 0;
    for (size_t i = 0; i < nb; ++i) {
        Bone& b = skeleton.bones[i];
        const BoneValues& v = bones[i];
        if (boneKeyed[i] & ROTATE) b.rotation = v.rotation;
        if (boneKeyed[i] & TRANSLATE) {
            b.x = v.x;
            b.y = v.y;
        }
        if (boneKeyed[i] & SCALE) {
            b.scaleX = v.scaleX;
            b.scaleY = v.scaleY;
        }
    }
    size_t ns = HasPart(parts, PoseParts::SLOTS) ? std::min(slots.size(), skeleton.slots.size()) : 0;
    for (size_t i = 0; i < ns; ++i) {
        // An unchanged name makes no call, as with alpha 0, where the pose still holds the
        // skeleton's own name.
        if ((slotKeyed[i] & ATTACHMENT) && skeleton.slots[i].attachmentName != slots[i].attachment)
            skeleton.SetSlotAttachment(static_cast<int>(i), slots[i].attachment);
        if (slotKeyed[i] & COLOR) skeleton.slots[i].color = slots[i].color;
    }
}

} // namespace engine
