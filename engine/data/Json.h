#pragma once
// JSON for records and templates. Objects keep their keys in insertion order, so a
// record writes its fields in the order it sets them.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

using Json = nlohmann::ordered_json;

// Parses without throwing. On failure `out` is left null and `error` (if given) says why.
bool TryParseJson(std::string_view text, Json& out, std::string* error = nullptr);

// Writes compactly (no spaces), the way stored records are kept.
std::string DumpJson(const Json& value);

// Reads obj[key] into field when it is present and of a fitting type; otherwise field keeps
// its value (missing fields and fields of the wrong type keep their defaults).
// Enums are read from numbers.
template <class T> void ReadField(const Json& obj, const char* key, T& field) {
    if (!obj.is_object()) return;
    auto it = obj.find(key);
    if (it == obj.end()) return;
    const Json& v = *it;
    if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) field = v.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (v.is_number_integer()) field = static_cast<T>(v.get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        if (v.is_number_integer()) field = v.get<T>();
        else if (v.is_number_float()) field = static_cast<T>(v.get<double>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (v.is_number()) field = v.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.is_string()) field = v.get<std::string>();
    } else {
        try {
            field = v.get<T>();
        } catch (const nlohmann::json::exception&) {
            // wrong shape: keep the default
        }
    }
}

} // namespace engine
