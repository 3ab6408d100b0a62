#pragma once
// A posed instance of a SkeletonData: bones with their current local values and world
// transforms, slots with their current attachment and colour. World space here is the
// skeleton's own (y up, origin at the skeleton's x, y); the component maps it onto its
// object's transform.
#include "engine/animation/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Bone {
public:
    Bone(const BoneData& boneData, int parentIndex) : data(&boneData), parent(parentIndex) { SetToSetupPose(); }

    void SetToSetupPose();
    // Local rotation in degrees; takes effect on the skeleton's next UpdateWorldTransform.
    void SetLocalRotation(float degrees) { rotation = degrees; }

    // Bone origin and axes in skeleton space, valid after UpdateWorldTransform.
    Vec2 WorldPosition() const { return {worldX, worldY}; }
    float WorldRotationX() const; // degrees of the bone's x axis
    Vec2 LocalToWorld(Vec2 local) const { return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY}; }

    const BoneData* data;
    int parent; // -1 for a root

    // The current local pose.
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    // World matrix [a b; c d] and origin, in skeleton space.
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float worldX = 0.0f;
    float worldY = 0.0f;
};

struct Slot {
    const SlotData* data = nullptr;
    int bone = 0;
    Color color;
    std::string attachmentName;            // empty: nothing shown
    const Attachment* attachment = nullptr; // what is drawn (null when the name resolves to nothing)
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> skeletonData);

    const SkeletonData& data() const { return *sharedData; }
    const std::shared_ptr<const SkeletonData>& sharedDataPtr() const { return sharedData; }

    Bone* FindBone(std::string_view boneName);
    const Bone* FindBone(std::string_view boneName) const;
    Slot* FindSlot(std::string_view slotName);
    const Slot* FindSlot(std::string_view slotName) const;

    // Computes every bone's world transform from the local poses, parents first. The
    // skeleton's scaleX of -1 mirrors the whole figure (facing left).
    void UpdateWorldTransform();

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // Switches the skin. Slots keep their attachment names and take that name's attachment
    // from the new skin (or the default skin). An unknown skin logs one line, returns false
    // and keeps the current one.
    bool SetSkin(std::string_view skinName);
    const Skin* skin() const { return currentSkin; }

    // The attachment of that name for the slot, from the current skin, then the default skin.
    const Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
    const Attachment* GetAttachment(std::string_view slotName, std::string_view attachmentName) const;
    // Puts the named attachment into the slot. A missing slot or attachment changes nothing
    // and returns false; the reason goes into *error when given, otherwise into one log line.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName, std::string* error = nullptr);
    // Empties the slot. A missing slot logs one line and returns false.
    bool ClearAttachment(std::string_view slotName);
    // For timelines: sets the slot by index without logging (an unknown name draws nothing).
    void SetSlotAttachment(int slotIndex, std::string_view attachmentName);

    std::vector<Bone> bones;
    std::vector<Slot> slots; // draw order
    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    Color color; // multiplies every slot's colour

private:
    std::shared_ptr<const SkeletonData> sharedData;
    const Skin* currentSkin = nullptr;
};

} // namespace engine
