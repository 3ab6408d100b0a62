/*
 * Stores and looks up the parts of a skeleton by name: a skin keeps one name-sorted map per slot
 * index, while bones, slots, skins and animations are scanned in list order, so the first match
 * wins.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/animation/Animation.h"

namespace engine {

void Skin::Add(int slot, Attachment attachment) {
    if (slot < 0) return;
    if (bySlot.size() <= static_cast<size_t>(slot)) bySlot.resize(static_cast<size_t>(slot) + 1);
    // The key is copied out before the attachment, name included, is moved into the map. An
    // attachment of the same name in that slot is replaced.
    std::string key = attachment.name;
    bySlot[static_cast<size_t>(slot)].insert_or_assign(std::move(key), std::move(attachment));
}

const Attachment* Skin::Find(int slot, std::string_view attachmentName) const {
    // The list reaches only to the highest slot this skin has filled, so a larger index simply
    // finds nothing.
    if (slot < 0 || static_cast<size_t>(slot) >= bySlot.size()) return nullptr;
    const auto& names = bySlot[static_cast<size_t>(slot)];
    auto it = names.find(attachmentName);
    return it == names.end() ? nullptr : &it->second;
}

size_t Skin::Count() const {
    size_t n = 0;
    for (const auto& names : bySlot) n += names.size();
    return n;
}

int SkeletonData::FindBone(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& s : skins)
        if (s.name == skinName) return &s;
    return nullptr;
}

std::shared_ptr<const Animation> SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a->name == animationName) return a;
    return nullptr;
}

} // namespace engine
