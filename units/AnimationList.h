#pragma once
// A list of animation names as the unit's template gives them, with each name's id
// (engine::AnimationNameId) resolved when the list is set: the checks a unit makes many times
// a step ("is track 0 playing one of my attacks?") compare integers, not strings.
#include "engine/animation/Animation.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace units {

class AnimationList {
public:
    AnimationList() = default;
    AnimationList(std::initializer_list<std::string> list) : AnimationList(std::vector<std::string>(list)) {}
    AnimationList(std::vector<std::string> list) : names(std::move(list)) {
        for (const std::string& name : names) {
            const int id = engine::AnimationNameId(name);
            if (idCount < INLINE_IDS) inlineIds[static_cast<size_t>(idCount)] = id;
            else moreIds.push_back(id);
            ++idCount;
        }
    }

    bool Contains(int animationId) const {
        const int inlined = std::min(idCount, INLINE_IDS);
        for (int i = 0; i < inlined; ++i)
            if (inlineIds[static_cast<size_t>(i)] == animationId) return true;
        return idCount > INLINE_IDS && std::find(moreIds.begin(), moreIds.end(), animationId) != moreIds.end();
    }

    // Read-only, as a vector of names: every change goes through the constructors above so
    // that the ids always match the names.
    operator const std::vector<std::string>&() const { return names; }
    const std::vector<std::string>& Names() const { return names; }
    bool empty() const { return names.empty(); }
    size_t size() const { return names.size(); }
    const std::string& operator[](size_t i) const { return names[i]; }
    std::vector<std::string>::const_iterator begin() const { return names.begin(); }
    std::vector<std::string>::const_iterator end() const { return names.end(); }

private:
    // The lists are short, and a unit asks them several times a step: their ids live in the
    // unit itself, not behind a pointer (with a thousand units on the field, every such
    // pointer was a cache miss per question).
    static constexpr int INLINE_IDS = 6;
    std::array<int, INLINE_IDS> inlineIds{};
    int idCount = 0;
    std::vector<int> moreIds; // past INLINE_IDS, in order
    std::vector<std::string> names;
};

// Reads a template's list of names (kept as it is when the key is missing).
template <class Fields> void ReadAnimationList(const Fields& fields, const char* key, AnimationList& list) {
    std::vector<std::string> names = list.Names();
    fields.ReadList(key, names);
    list = AnimationList(std::move(names));
}

} // namespace units
