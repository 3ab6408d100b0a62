#pragma once
// The sorting layers, by name, in draw order: a later layer draws on top of an earlier one.
#include <string_view>

namespace engine {

struct SortingLayers {
    static constexpr int COUNT = 7;
    static constexpr int DEFAULT = 1;
    // "Background", "Default", "Stage", "Foreground", "Effects", "UI", "Loading".
    static const char* Name(int index);
    // The layer's index; an unknown name gives "Default" and logs one line.
    static int IndexOf(std::string_view name);
};

} // namespace engine
