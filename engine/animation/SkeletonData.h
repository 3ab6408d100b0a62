#pragma once
// The shared, read-only description of a skeleton as authored in content/Skeletons: bones in
// their setup pose, slots (the draw order), attachments made of drawing primitives, named
// skins and animations. One SkeletonData serves every Skeleton built from it.
#include "engine/base/Vec.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animation;

struct BoneData {
    std::string name;
    int parent = -1; // index of the parent bone; parents always come before their children
    // Setup pose relative to the parent: position, rotation (degrees, counter-clockwise),
    // scale, and the bone's length (only a hint for authoring).
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float length = 0.0f;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachmentName; // setup attachment; empty = none
    Color color;
};

enum class ShapeKind : std::uint8_t { POLYGON, CIRCLE, CAPSULE, LINE };

// One drawing primitive of an attachment, in the local space of the slot's bone. Gradient
// circles and capsules are turned into polygons when loaded, so only polygons carry
// per-point colours.
struct Shape {
    ShapeKind kind = ShapeKind::POLYGON;
    // POLYGON: the outline; CIRCLE: the centre; CAPSULE: the two ends; LINE: the points.
    std::vector<Vec2> points;
    std::vector<Color> pointColors; // POLYGON only, one per point, or empty for a flat fill
    float radius = 0.0f;            // CIRCLE, CAPSULE
    float width = 0.0f;             // LINE: width at the first point
    float endWidth = 0.0f;          // LINE: width at the last point
    Color color;
    Color endColor; // LINE: colour at the last point
};

struct Attachment {
    std::string name;
    std::vector<Shape> shapes; // drawn in order
};

// Attachments by slot and name. A skeleton looks in its current skin first, then in the
// "default" skin.
class Skin {
public:
    explicit Skin(std::string skinName = {}) : name(std::move(skinName)) {}
    void Add(int slot, Attachment attachment);
    const Attachment* Find(int slot, std::string_view attachmentName) const;
    size_t Count() const;
    // Every attachment with its slot index, slot by slot, names in order.
    template <class F> void ForEachAttachment(F&& visit) const {
        for (size_t slot = 0; slot < bySlot.size(); ++slot)
            for (const auto& [attachmentName, attachment] : bySlot[slot]) visit(static_cast<int>(slot), attachment);
    }

    std::string name;

private:
    std::vector<std::map<std::string, Attachment, std::less<>>> bySlot;
};

struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots; // in draw order, first drawn first
    std::vector<Skin> skins;
    std::vector<std::shared_ptr<const Animation>> animations;
    // Mix time in seconds between consecutive animations of a track unless a pair says
    // otherwise (AnimationState::SetMix).
    float defaultMix = 0.0f;

    // -1 when there is none.
    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    std::shared_ptr<const Animation> FindAnimation(std::string_view animationName) const;
};

} // namespace engine
