/*
 * Turns the local values held by bones into world matrices, and resolves attachment names on slots
 * into attachment pointers. Bones and slots are built in the order of the shared data, so an index
 * found there by name also picks the element here. Callers change local values first and then run
 * UpdateWorldTransform, since no setter here refreshes the matrices. Attachment pointers come from
 * GetAttachment, which depends on the current skin, so SetSkin resolves them again when the skin
 * changes.
 */
#include "engine/animation/Skeleton.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"

#include <cmath>

namespace engine {
namespace {
constexpr const char* LOG = "animation";
}

// Resets local values only; a to d and the world origin stay as they were until the next
// UpdateWorldTransform.
void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

// The x axis is the matrix's first column (a, c), so the angle includes parent rotation and
// mirroring. An unrotated root under skeleton scaleX -1 has a = -1 and c = 0, which gives a half
// turn.
float Bone::WorldRotationX() const { return std::atan2(c, a) * RAD_TO_DEG; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> skeletonData) : sharedData(std::move(skeletonData)) {
    GAME_ASSERT(sharedData != nullptr, "a skeleton needs its data");
    // Bones and slots point into the shared data's arrays, which the sharedData pointer keeps
    // alive.
    bones.reserve(sharedData->bones.size());
    for (const BoneData& b : sharedData->bones) bones.emplace_back(b, b.parent);
    slots.resize(sharedData->slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].data = &sharedData->slots[i];
        slots[i].bone = sharedData->slots[i].bone;
    }
    // Must precede the setup pose, whose slot attachments are looked up through the current skin.
    currentSkin = sharedData->DefaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view boneName) {
    int i = sharedData->FindBone(boneName);
    return i < 0 ? nullptr : &bones[static_cast<size_t>(i)];
}
const Bone* Skeleton::FindBone(std::string_view boneName) const {
    int i = sharedData->FindBone(boneName);
    return i < 0 ? nullptr : &bones[static_cast<size_t>(i)];
}
Slot* Skeleton::FindSlot(std::string_view slotName) {
    int i = sharedData->FindSlot(slotName);
    return i < 0 ? nullptr : &slots[static_cast<size_t>(i)];
}
const Slot* Skeleton::FindSlot(std::string_view slotName) const {
    int i = sharedData->FindSlot(slotName);
    return i < 0 ? nullptr : &slots[static_cast<size_t>(i)];
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : bones) {
        float r = bone.rotation * DEG_TO_RAD;
        float cosR = std::cos(r), sinR = std::sin(r);
        // Local matrix: the x axis turned by the rotation and stretched by scaleX, the y axis
        // likewise by scaleY.
        float la = cosR * bone.scaleX, lb = -sinR * bone.scaleY;
        float lc = sinR * bone.scaleX, ld = cosR * bone.scaleY;
        if (bone.parent < 0) {
            // The skeleton itself is the root's parent: its scale mirrors or sizes the figure.
            bone.a = la * scaleX;
            bone.b = lb * scaleX;
            bone.c = lc * scaleY;
            bone.d = ld * scaleY;
            // With skeleton x 100 and scaleX -1, a root at x 10 lands at 90.
            bone.worldX = bone.x * scaleX + x;
            bone.worldY = bone.y * scaleY + y;
            continue;
        }
        // The parent's matrix must already be this pass's, so parents have to come before their
        // children in bones; otherwise a child would follow last pass's parent.
        const Bone& p = bones[static_cast<size_t>(bone.parent)];
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        // The offset is measured along the parent's axes. For a parent at (5, 0) turned 90 degrees
        // (a 0, b -1, c 1, d 0), a child at x 10, y 0 lands at (5, 10).
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = slots[i].data->color;
        SetSlotAttachment(static_cast<int>(i), slots[i].data->attachmentName);
    }
}

bool Skeleton::SetSkin(std::string_view skinName) {
    const Skin* next = sharedData->FindSkin(skinName);
    if (!next) {
        LogWarning(LOG, Cat("skeleton ", sharedData->name, ": no skin \"", skinName, "\""));
        return false;
    }
    // Set before the loop because GetAttachment reads it. A name found in neither skin leaves a
    // null pointer but is kept, so a later skin can show it again.
    currentSkin = next;
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].attachmentName.empty())
            slots[i].attachment = GetAttachment(static_cast<int>(i), slots[i].attachmentName);
    return true;
}

const Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    if (attachmentName.empty()) return nullptr;
    if (currentSkin)
        if (const Attachment* a = currentSkin->Find(slotIndex, attachmentName)) return a;
    // When the current skin is the default one it has already been searched, so a miss there is
    // final.
    const Skin* fallback = sharedData->DefaultSkin();
    return fallback && fallback != currentSkin ? fallback->Find(slotIndex, attachmentName) : nullptr;
}

const Attachment* Skeleton::GetAttachment(std::string_view slotName, std::string_view attachmentName) const {
    int i = sharedData->FindSlot(slotName);
    return i < 0 ? nullptr : GetAttachment(i, attachmentName);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName, std::string* error) {
    std::string problem;
    int i = sharedData->FindSlot(slotName);
    const Attachment* found = i < 0 ? nullptr : GetAttachment(i, attachmentName);
    if (i < 0) problem = Cat("skeleton ", sharedData->name, ": no slot \"", slotName, "\"");
    else if (!found)
        problem = Cat("skeleton ", sharedData->name, ": no attachment \"", attachmentName, "\" for slot \"", slotName,
                      "\"");
    if (!problem.empty()) {
        // *error is written only on failure; on success it keeps its earlier content.
        if (error) *error = std::move(problem);
        else LogWarning(LOG, problem);
        return false;
    }
    Slot& slot = slots[static_cast<size_t>(i)];
    slot.attachmentName = std::string(attachmentName);
    slot.attachment = found;
    return true;
}

bool Skeleton::ClearAttachment(std::string_view slotName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        LogWarning(LOG, Cat("skeleton ", sharedData->name, ": no slot \"", slotName, "\""));
        return false;
    }
    // Clearing the name as well keeps SetSkin from filling the slot again.
    slot->attachmentName.clear();
    slot->attachment = nullptr;
    return true;
}

void Skeleton::SetSlotAttachment(int slotIndex, std::string_view attachmentName) {
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= slots.size()) return;
    Slot& slot = slots[static_cast<size_t>(slotIndex)];
    // Copy first: the name may be a view of this slot's own string.
    std::string name(attachmentName);
    slot.attachment = GetAttachment(slotIndex, name);
    // Unlike SetAttachment, the name is stored even when the lookup gave null.
    slot.attachmentName = std::move(name);
}

} // namespace engine
