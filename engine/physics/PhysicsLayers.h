#pragma once
// The collision layers of the game: a short table of names (at most 16, one bit each) and
// which pairs of them touch. Colliders name their layer; queries take a mask of layers.
#include "engine/data/Json.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PhysicsLayers {
public:
    // Box2D filters with 16-bit category and mask words.
    static constexpr int MAX_LAYERS = 16;
    static constexpr uint32_t ALL = 0xFFFFu;

    // The built-in table: "Default", "Unit", "Projectile", "Ground", "Edge", "UI"; projectiles
    // pass through each other and the "UI" layer touches nothing.
    PhysicsLayers();

    // Replaces the table from {"layers": [names...], "ignoredPairs": [[a, b], ...]}. Bad
    // entries are skipped with one line naming the source and the JSON path; a missing or
    // empty "layers" keeps the current names.
    void Read(const Json& json, std::string_view source);

    int Count() const { return static_cast<int>(names.size()); }
    // Index of a layer name, or -1.
    int IndexOf(std::string_view name) const;
    const std::string& Name(int index) const;
    // Bit set of the layers each of the given names stands for; unknown names add nothing.
    uint32_t MaskOf(std::initializer_list<std::string_view> layerNames) const;
    // The layers that layer `index` touches (its Box2D mask).
    uint32_t CollisionMask(int index) const;
    bool Collide(int a, int b) const;
    void SetCollision(int a, int b, bool collide);

private:
    void Reset(std::vector<std::string> layerNames);

    std::vector<std::string> names;
    std::vector<uint32_t> masks;
};

} // namespace engine
