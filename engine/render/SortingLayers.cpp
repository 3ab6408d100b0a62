/*
 * Maps layer names to positions in a fixed table and back, with "Default" as the fallback both
 * ways.
 */
#include "engine/render/SortingLayers.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
// The position is the index that renderers store, so reordering must keep "Default" at
// SortingLayers::DEFAULT.
constexpr const char* LAYER_NAMES[SortingLayers::COUNT] = {"Background", "Default", "Stage",  "Foreground",
                                                           "Effects",    "UI",      "Loading"};
} // namespace

const char* SortingLayers::Name(int index) {
    return index >= 0 && index < COUNT ? LAYER_NAMES[index] : LAYER_NAMES[DEFAULT];
}

int SortingLayers::IndexOf(std::string_view name) {
    for (int i = 0; i < COUNT; ++i)
        if (name == LAYER_NAMES[i]) return i;
    // Logged on each failed lookup; nothing remembers the name.
    LogWarning("render", Cat("unknown sorting layer '", name, "', drawing on \"Default\""));
    return DEFAULT;
}

} // namespace engine
