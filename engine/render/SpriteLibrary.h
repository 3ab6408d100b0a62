#pragma once
// Sprites are textures made from draw commands: each is registered by name with a size in
// pixels and the commands that paint it (DrawSpace::SCREEN convention: pixels, y down from
// the texture's top-left). The SDL back end paints a texture once per registration and keeps
// it; the null back end never paints. A name not registered from code is looked up once in
// content as "Sprites/<name>":
//   { "width": 64, "height": 64,
//     "shapes": [ { "shape": "circle", "center": [32, 32], "radius": 30, "color": [1, 0, 0, 1] },
//                 { "shape": "rectangle", "rect": [x, y, w, h], "color": ... },
//                 { "shape": "polygon", "points": [[x, y], ...], "color": ... },
//                 { "shape": "capsule", "from": [x, y], "to": [x, y], "radius": r, "color": ... },
//                 { "shape": "line", "points": [...], "width": w, "endWidth": w, "color": ..., "endColor": ... } ] }
#include "engine/data/Json.h"
#include "engine/render/DrawList.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class ContentStore;

struct SpriteDefinition {
    int width = 64;
    int height = 64;
    std::vector<DrawCommand> commands;
};

class SpriteLibrary {
public:
    // `content` (optional, not owned) is where unknown names are looked for.
    explicit SpriteLibrary(const ContentStore* content = nullptr) : store(content) {}

    // Adds or replaces a sprite; a replaced sprite is painted again on next use.
    void Register(const std::string& name, SpriteDefinition definition);
    // nullptr when neither registered nor in content (logged once per name).
    const SpriteDefinition* Find(std::string_view name);
    // Changes every time the name is registered again (0 when unknown).
    long Version(std::string_view name) const;

    // The content format above; false (with a line naming `source` and the field) on a bad shape.
    static bool Parse(const Json& json, SpriteDefinition& out, std::string_view source);

private:
    struct Entry {
        SpriteDefinition definition;
        long version = 0;
        bool missing = false;
    };
    const ContentStore* store;
    std::map<std::string, Entry, std::less<>> entries;
    long nextVersion = 1;
};

} // namespace engine
