#pragma once
// JSON for records and templates. Objects keep their keys in insertion order, so a
// record writes its fields in the order it sets them.
#include "engine/base/Vec.h"
#include "engine/data/IndexedObject.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

using Json = nlohmann::basic_json<IndexedObject>;

// Texts nested deeper than this are refused: writing and comparing values recurse, so a
// hostile "[[[[..." must not reach them.
constexpr size_t MAX_JSON_DEPTH = 256;

// Parses without throwing. On failure `out` is left null and `error` (if given) says why.
bool TryParseJson(std::string_view text, Json& out, std::string* error = nullptr);

// Writes compactly (no spaces), the way stored records are kept.
std::string DumpJson(const Json& value);

// Vectors and colours are read from arrays ([x, y], [x, y, z], [r, g, b] or [r, g, b, a]) or
// from objects ({"x": 1, "y": 2}; a missing "z" reads as 0 and a missing "a" as 1). A 2D read
// also takes [x, y, z] and ignores z, so a 3D position can stand where a 2D one is read. On a
// wrong shape these return false and leave `out` as it was.
bool TryReadVec2(const Json& value, Vec2& out);
bool TryReadVec3(const Json& value, Vec3& out);
bool TryReadColor(const Json& value, Color& out);

// nlohmann's conversion hooks, found by argument-dependent lookup: `Json j = vec;`,
// `j.get<Vec2>()` and ReadField on Vec2/Vec3/Color fields (and vectors of them) all go
// through these. Written as objects in x, y, z / r, g, b, a order; reading a wrong shape
// throws nlohmann's type_error, which ReadField turns into "keep the default".
void to_json(Json& j, const Vec2& v);
void to_json(Json& j, const Vec3& v);
void to_json(Json& j, const Color& c);
void from_json(const Json& j, Vec2& v);
void from_json(const Json& j, Vec3& v);
void from_json(const Json& j, Color& c);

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
        if (v.is_number_unsigned()) {
            auto u = v.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) field = static_cast<T>(u);
        } else if (v.is_number_integer()) {
            auto i = v.get<std::int64_t>();
            if (i >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                (i < 0 || static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                field = static_cast<T>(i);
        } else if (v.is_number_float()) {
            // Out-of-range or NaN values keep the default: converting them is undefined.
            double d = v.get<double>();
            if (d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                d <= static_cast<double>(std::numeric_limits<T>::max()))
                field = static_cast<T>(d);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        // Numbers the field cannot hold (1e300 in a float) keep the default: they would be
        // infinities, and every time or speed computed from them would follow.
        if (v.is_number()) {
            const double d = v.get<double>();
            if (std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max())) field = static_cast<T>(d);
        }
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
