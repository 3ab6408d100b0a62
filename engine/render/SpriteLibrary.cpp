/*
 * Keeps sprite definitions by name and fills in unknown ones from JSON content on first demand.
 * Find returns a stored entry, or reads the file through the content store and gives it to Parse,
 * which runs ParseShape on the listed shapes. A failure is stored in the same map, so the name is
 * not looked for again unless Register supplies it. Register and Find take versions from one
 * counter, which lets a caller notice that a sprite has changed.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/base/Log.h"
#include "engine/data/ContentStore.h"

namespace engine {

namespace {

bool ReadPoints(const Json& shape, const char* key, std::vector<Vec2>& out) {
    if (!shape.contains(key) || !shape[key].is_array()) return false;
    out.clear();
    for (const Json& p : shape[key]) {
        Vec2 v;
        // One bad point fails the whole list and leaves out partly filled, so callers must drop it
        // on false.
        if (!TryReadVec2(p, v)) return false;
        out.push_back(v);
    }
    return true;
}

bool ParseShape(const Json& shape, DrawCommand& c) {
    std::string kind;
    ReadField(shape, "shape", kind);
    Color color = Color::White();
    // A missing colour means white, but a malformed one rejects the shape.
    if (shape.contains("color") && !TryReadColor(shape["color"], color)) return false;
    float radius = 0.0f;
    ReadField(shape, "radius", radius);
    if (kind == "circle") {
        Vec2 centre;
        if (!shape.contains("center") || !TryReadVec2(shape["center"], centre)) return false;
        c = DrawList::Circle(centre, radius, color);
    } else if (kind == "rectangle") {
        const Json* rect = shape.contains("rect") ? &shape["rect"] : nullptr;
        if (!rect || !rect->is_array() || rect->size() != 4) return false;
        float v[4];
        for (size_t i = 0; i < 4; ++i) {
            if (!(*rect)[i].is_number()) return false;
            v[i] = (*rect)[i].get<float>();
        }
        // The four numbers are x, y, width and height: [10, 20, 30, 5] gives the corners (10, 20),
        // (40, 20), (40, 25) and (10, 25).
        c = DrawList::Polygon({{v[0], v[1]}, {v[0] + v[2], v[1]}, {v[0] + v[2], v[1] + v[3]}, {v[0], v[1] + v[3]}},
                              color);
    } else if (kind == "polygon") {
        std::vector<Vec2> points;
        if (!ReadPoints(shape, "points", points) || points.size() < 3) return false;
        c = DrawList::Polygon(std::move(points), color);
    } else if (kind == "capsule") {
        Vec2 a, b;
        if (!shape.contains("from") || !shape.contains("to") || !TryReadVec2(shape["from"], a) ||
            !TryReadVec2(shape["to"], b))
            return false;
        c = DrawList::Capsule(a, b, radius, color);
    } else if (kind == "line") {
        std::vector<Vec2> points;
        if (!ReadPoints(shape, "points", points) || points.size() < 2) return false;
        float width = 1.0f;
        ReadField(shape, "width", width);
        // The end takes the start's width, and below its colour, unless the shape gives its own,
        // so a plain line stays even.
        float endWidth = width;
        ReadField(shape, "endWidth", endWidth);
        Color endColor = color;
        if (shape.contains("endColor") && !TryReadColor(shape["endColor"], endColor)) return false;
        c = DrawList::Polyline(std::move(points), width, endWidth, color, endColor);
    } else {
        return false;
    }
    c.space = DrawSpace::SCREEN;
    return true;
}

} // namespace

void SpriteLibrary::Register(const std::string& name, SpriteDefinition definition) {
    // Reuses the entry in place: a pointer from an earlier Find stays valid but now shows the new
    // definition. Clearing the missing flag revives a name that Find had given up on.
    Entry& entry = entries[name];
    entry.definition = std::move(definition);
    entry.version = nextVersion++;
    entry.missing = false;
}

const SpriteDefinition* SpriteLibrary::Find(std::string_view name) {
    auto it = entries.find(name);
    if (it != entries.end()) return it->second.missing ? nullptr : &it->second.definition;
    // Inserted before the lookup so that a failure has a place to be recorded. Later insertions
    // into the map do not move the entry, so the returned pointer holds.
    Entry& entry = entries[std::string(name)];
    std::string file = Cat("Sprites/", name);
    std::optional<std::string> text;
    // Without a store or a valid file name the text stays unset, which is reported like a missing
    // sprite.
    if (store && ContentStore::IsValidName(file)) text = store->ReadText(file);
    Json json;
    std::string error;
    if (!text) {
        LogWarning("render", Cat("no sprite named '", name, "'"));
    } else if (!TryParseJson(*text, json, &error)) {
        LogWarning("render", Cat(file, ".json: ", error));
    } else if (Parse(json, entry.definition, file + ".json")) {
        entry.version = nextVersion++;
        return &entry.definition;
    }
    entry.missing = true;
    return nullptr;
}

long SpriteLibrary::Version(std::string_view name) const {
    auto it = entries.find(name);
    // Real versions start at 1, so 0 cannot be mistaken for one.
    return it == entries.end() || it->second.missing ? 0 : it->second.version;
}

bool SpriteLibrary::Parse(const Json& json, SpriteDefinition& out, std::string_view source) {
    // Filled locally and moved out at the end, so a failed parse leaves out untouched.
    SpriteDefinition def;
    ReadField(json, "width", def.width);
    ReadField(json, "height", def.height);
    if (def.width <= 0 || def.height <= 0 || def.width > 4096 || def.height > 4096) {
        LogWarning("render", Cat(source, ": width and height must be 1..4096 pixels"));
        return false;
    }
    if (json.contains("shapes") && json["shapes"].is_array()) {
        const Json& shapes = json["shapes"];
        for (size_t i = 0; i < shapes.size(); ++i) {
            DrawCommand c;
            if (!ParseShape(shapes[i], c)) {
                LogWarning("render", Cat(source, ": shapes[", i, "]: not a circle, rectangle, polygon, capsule or line"));
                return false;
            }
            // Records the order in which the file lists its shapes.
            c.sequence = static_cast<long>(i);
            def.commands.push_back(std::move(c));
        }
    }
    out = std::move(def);
    return true;
}

} // namespace engine
