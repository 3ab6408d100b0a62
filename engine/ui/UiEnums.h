#pragma once
// Enumerations shared by the widgets, and reading them from template strings.
#include "engine/base/Log.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Where content sits inside a rectangle (text, layout-group children).
enum class TextAnchor : std::uint8_t {
    UPPER_LEFT, UPPER_CENTER, UPPER_RIGHT,
    MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT,
    LOWER_LEFT, LOWER_CENTER, LOWER_RIGHT
};
// 0 left/top, 0.5 centre, 1 right/bottom.
inline float AnchorColumn(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float AnchorRow(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

inline TextAnchor ParseTextAnchor(std::string_view text, TextAnchor fallback, const std::string& source,
                                  const char* key);

// Template enums are written as their names ("HORIZONTAL"); a name not in the table keeps
// the fallback and logs the file and field.
template <class E>
E ParseEnum(std::string_view text, std::initializer_list<std::pair<std::string_view, E>> table, E fallback,
            const std::string& source, const char* key) {
    for (const auto& [name, value] : table)
        if (name == text) return value;
    LogWarning("ui", Cat(source, ": field '", key, "': unknown value '", text, "'"));
    return fallback;
}

inline TextAnchor ParseTextAnchor(std::string_view text, TextAnchor fallback, const std::string& source,
                                  const char* key) {
    return ParseEnum(text,
                     {{"UPPER_LEFT", TextAnchor::UPPER_LEFT},     {"UPPER_CENTER", TextAnchor::UPPER_CENTER},
                      {"UPPER_RIGHT", TextAnchor::UPPER_RIGHT},   {"MIDDLE_LEFT", TextAnchor::MIDDLE_LEFT},
                      {"MIDDLE_CENTER", TextAnchor::MIDDLE_CENTER}, {"MIDDLE_RIGHT", TextAnchor::MIDDLE_RIGHT},
                      {"LOWER_LEFT", TextAnchor::LOWER_LEFT},     {"LOWER_CENTER", TextAnchor::LOWER_CENTER},
                      {"LOWER_RIGHT", TextAnchor::LOWER_RIGHT}},
                     fallback, source, key);
}

} // namespace engine
