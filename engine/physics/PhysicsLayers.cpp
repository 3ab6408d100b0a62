/*
 * Keeps a table of layer names and, beside it, one bit mask per layer, where bit j of mask i tells
 * whether layers i and j touch. Reset fills both vectors together, so they have equal length, and
 * SetCollision writes both directions, so the relation stays symmetric. A layer's index is its
 * place in the table, and an index outside it touches nothing. Read replaces the names before it
 * switches pairs off, because Reset turns every pair back on.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

PhysicsLayers::PhysicsLayers() {
    // The numbers 2 and 5 used below are places in this list, "Projectile" and "UI"; reordering
    // the names means changing them too.
    Reset({"Default", "Unit", "Projectile", "Ground", "Edge", "UI"});
    // A volley of arrows would otherwise spend its contacts on itself.
    SetCollision(2, 2, false);
    for (int i = 0; i < Count(); ++i) SetCollision(5, i, false);
}

void PhysicsLayers::Reset(std::vector<std::string> layerNames) {
    names = std::move(layerNames);
    // Sets one bit per layer: six names give (1 << 6) - 1 = 63, so everything touches everything.
    // The shift needs fewer than 32 names; Read stops at MAX_LAYERS.
    masks.assign(names.size(), (1u << names.size()) - 1u);
}

int PhysicsLayers::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// Returns a reference, so a bad index needs a string that outlives the call. A reference to a real
// name lasts only until the next Reset.
const std::string& PhysicsLayers::Name(int index) const {
    static const std::string none;
    return index >= 0 && index < Count() ? names[static_cast<size_t>(index)] : none;
}

// With the built-in table, "Unit" and "Ground" give (1 << 1) | (1 << 3) = 10.
uint32_t PhysicsLayers::MaskOf(std::initializer_list<std::string_view> layerNames) const {
    uint32_t mask = 0;
    for (std::string_view n : layerNames)
        if (int i = IndexOf(n); i >= 0) mask |= 1u << i;
    return mask;
}

uint32_t PhysicsLayers::CollisionMask(int index) const {
    return index >= 0 && index < Count() ? masks[static_cast<size_t>(index)] : 0u;
}

bool PhysicsLayers::Collide(int a, int b) const {
    return a >= 0 && b >= 0 && a < Count() && b < Count() && (masks[static_cast<size_t>(a)] & (1u << b)) != 0;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= Count() || b >= Count()) return;
    auto set = [&](int from, int to) {
        uint32_t bit = 1u << to;
        masks[static_cast<size_t>(from)] = collide ? (masks[static_cast<size_t>(from)] | bit)
                                                   : (masks[static_cast<size_t>(from)] & ~bit);
    };
    set(a, b);
    set(b, a);
}

void PhysicsLayers::Read(const Json& json, std::string_view source) {
    if (!json.is_object()) {
        LogWarning("physics", Cat(source, ": physics settings are not an object"));
        return;
    }
    if (auto it = json.find("layers"); it != json.end()) {
        std::vector<std::string> read;
        if (it->is_array()) {
            for (size_t i = 0; i < it->size(); ++i) {
                const Json& entry = (*it)[i];
                bool duplicate = entry.is_string() && std::find(read.begin(), read.end(), entry.get<std::string>()) != read.end();
                // Only kept names take an index, while the warning shows the place in the JSON
                // array: ["A", 5, "B"] warns about layers[1] and gives B index 1.
                if (!entry.is_string() || entry.get<std::string>().empty() || duplicate ||
                    read.size() >= static_cast<size_t>(MAX_LAYERS)) {
                    LogWarning("physics", Cat(source, ": layers[", i, "] skipped (not a new name, or more than ",
                                              MAX_LAYERS, " layers)"));
                    continue;
                }
                read.push_back(entry.get<std::string>());
            }
        } else {
            LogWarning("physics", Cat(source, ": layers is not an array"));
        }
        // A new table also drops the built-in exclusions, so a file that names its own layers must
        // list every pair to ignore, even a layer with itself.
        if (!read.empty()) Reset(std::move(read));
    }
    if (auto it = json.find("ignoredPairs"); it != json.end() && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& pair = (*it)[i];
            int a = -1;
            int b = -1;
            if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string()) {
                a = IndexOf(pair[0].get<std::string>());
                b = IndexOf(pair[1].get<std::string>());
            }
            // Both indices start at -1, so a malformed entry and an unknown name end up here
            // alike.
            if (a < 0 || b < 0) {
                LogWarning("physics", Cat(source, ": ignoredPairs[", i, "] is not a pair of known layer names"));
                continue;
            }
            SetCollision(a, b, false);
        }
    }
}

} // namespace engine
