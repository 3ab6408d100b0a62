#pragma once
// A list of animation names as the unit's template gives them, with each name's id
// (engine::AnimationNameId) resolved when the list is set: the checks a unit makes many times
// a step ("is track 0 playing one of my attacks?") compare integers, not strings.
#include "engine/animation/Animation.h"

#include <algorithm>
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
        ids.reserve(names.size());
        for (const std::string& name : names) ids.push_back(engine::AnimationNameId(name));
    }

    bool Contains(int animationId) const { return std::find(ids.begin(), ids.end(), animationId) != ids.end(); }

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
    std::vector<std::string> names;
    std::vector<int> ids;
};

// Reads a template's list of names (kept as it is when the key is missing).
template <class Fields> void ReadAnimationList(const Fields& fields, const char* key, AnimationList& list) {
    std::vector<std::string> names = list.Names();
    fields.ReadList(key, names);
    list = AnimationList(std::move(names));
}

} // namespace units
