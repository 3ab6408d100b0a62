/*
 * Turns text into Json values and back, and converts Vec2, Vec3 and Color to and from them.
 * Parsing first measures the nesting with a plain scan, so text that is too deep is refused before
 * a value is built from it. The vector and colour readers share one number reader that works on a
 * local copy, and the from_json hooks turn its false result into nlohmann's type_error.
 */
#include "engine/data/Json.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

// How deep arrays and objects nest, strings skipped; stops counting past the limit.
size_t NestingDepth(std::string_view text) {
    // Brackets inside strings do not count, and an escaped quote does not end a string. The two
    // bracket kinds are not matched against each other and surplus closing ones stop at zero,
    // because malformed text is left for the parser to reject.
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            // The assignment inside the condition records each new maximum. With a limit of 256,
            // the 257th open bracket sets deepest to 257 and ends the scan, which is all the
            // caller's comparison needs.
            if (++depth > deepest && (deepest = depth) > MAX_JSON_DEPTH) break;
        } else if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    return deepest;
}

} // namespace

bool TryParseJson(std::string_view text, Json& out, std::string* error) {
    if (NestingDepth(text) > MAX_JSON_DEPTH) {
        out = nullptr;
        if (error) *error = Cat("nested deeper than ", MAX_JSON_DEPTH, " levels");
        return false;
    }
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        out = nullptr;
        if (error) *error = e.what();
        return false;
    }
}

std::string DumpJson(const Json& value) {
    // Invalid UTF-8 in a string is replaced rather than thrown at the caller.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine

namespace engine {
namespace {

// Reads numbers in order from an array of `minCount`..`maxCount` numbers, or from the named
// fields of an object where fields past `requiredCount` may be missing (the caller's
// defaults stay). Nothing is written unless the whole value fits.
template <size_t N>
bool TryReadNumbers(const Json& value, const char* const (&names)[N], size_t requiredCount, float (&out)[N]) {
    // Seeded from out, so an optional field that is missing, or an array that ends early, copies
    // the caller's default back.
    float read[N];
    for (size_t i = 0; i < N; ++i) read[i] = out[i];
    if (value.is_array()) {
        // A two-number read has room for one extra element: [1, 2, 3] passes with N = 2, though
        // the 3 must still be a number before it is dropped. Four elements fail.
        if (value.size() < requiredCount || value.size() > N + (N == 2 ? 1 : 0)) return false;
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return false;
            if (i < N) read[i] = value[i].get<float>();
        }
    } else if (value.is_object()) {
        for (size_t i = 0; i < N; ++i) {
            auto it = value.find(names[i]);
            if (it == value.end()) {
                if (i < requiredCount) return false;
                continue;
            }
            const Json& field = *it;
            if (!field.is_number()) return false;
            read[i] = field.get<float>();
        }
    } else {
        return false;
    }
    for (size_t i = 0; i < N; ++i) out[i] = read[i];
    return true;
}

// The exception must come from nlohmann's own family, since that is what ReadField catches to keep
// a default.
[[noreturn]] void ThrowWrongShape(const char* what) {
    throw nlohmann::json::type_error::create(302, std::string("not a ") + what, nullptr);
}

} // namespace

bool TryReadVec2(const Json& value, Vec2& out) {
    static const char* const names[] = {"x", "y"};
    float v[2] = {out.x, out.y};
    if (!TryReadNumbers(value, names, 2, v)) return false;
    out = {v[0], v[1]};
    return true;
}

bool TryReadVec3(const Json& value, Vec3& out) {
    static const char* const names[] = {"x", "y", "z"};
    // z starts at 0 rather than at out.z, so reading [4, 5] over (1, 2, 3) gives (4, 5, 0) and not
    // a leftover 3.
    float v[3] = {out.x, out.y, 0.0f};
    if (!TryReadNumbers(value, names, 2, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool TryReadColor(const Json& value, Color& out) {
    static const char* const names[] = {"r", "g", "b", "a"};
    float v[4] = {out.r, out.g, out.b, 1.0f};
    if (!TryReadNumbers(value, names, 3, v)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Inner lists that pair a string with a value make nlohmann build an object rather than an array.
void to_json(Json& j, const Vec2& v) { j = Json{{"x", v.x}, {"y", v.y}}; }
void to_json(Json& j, const Vec3& v) { j = Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
void to_json(Json& j, const Color& c) { j = Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }

void from_json(const Json& j, Vec2& v) {
    if (!TryReadVec2(j, v)) ThrowWrongShape("2D vector");
}
void from_json(const Json& j, Vec3& v) {
    if (!TryReadVec3(j, v)) ThrowWrongShape("3D vector");
}
void from_json(const Json& j, Color& c) {
    if (!TryReadColor(j, c)) ThrowWrongShape("colour");
}

} // namespace engine
