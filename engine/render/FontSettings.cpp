/*
 * Produces the ordered list of font faces, either from the content file or built in. Load falls
 * back to Defaults as a whole when the file is absent, malformed or yields no usable face; smaller
 * faults cost one field or one face. Whether the font files exist is not checked here.
 */
#include "engine/render/FontSettings.h"

#include "engine/base/Log.h"
#include "engine/data/ContentStore.h"
#include "engine/data/Json.h"

#include <filesystem>

namespace engine {

FontSettings FontSettings::Defaults() {
    FontSettings s;
    s.faces.push_back({"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "", false});
    s.faces.push_back({"Loma", "/usr/share/fonts/truetype/tlwg/Loma.ttf", "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf",
                       "Thai", false});
    // Uses the same files as the first face, but as a separate entry with its own script and
    // direction.
    s.faces.push_back({"DejaVu Sans Arabic", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "Arab", true});
    s.faces.push_back({"WenQuanYi Micro Hei", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "", "", false});
    return s;
}

FontSettings FontSettings::Load(const ContentStore& content) {
    const char* file = "Settings/Fonts";
    std::optional<std::string> text = content.ReadText(file);
    if (!text) return Defaults();
    Json json;
    std::string error;
    // The order matters: the type checks must pass before "fonts" is indexed and measured.
    if (!TryParseJson(*text, json, &error) || !json.is_object() || !json.contains("fonts") ||
        !json["fonts"].is_array() || json["fonts"].empty()) {
        LogWarning("render", Cat(file, ".json: needs a non-empty \"fonts\" list; using the default fonts ", error));
        return Defaults();
    }
    FontSettings s;
    for (const Json& f : json["fonts"]) {
        FontFace face;
        ReadField(f, "name", face.name);
        ReadField(f, "regular", face.regular);
        ReadField(f, "bold", face.bold);
        ReadField(f, "script", face.script);
        std::string direction;
        ReadField(f, "direction", direction);
        face.rightToLeft = direction == "rtl";
        // Just the length is tested. A wrong one clears the script but keeps the face.
        if (!face.script.empty() && face.script.size() != 4) {
            LogWarning("render", Cat(file, ".json: font '", face.name, "': script \"", face.script,
                                     "\" is not a four-letter code; left out"));
            face.script.clear();
        }
        // Runs before the move below, while face still owns both strings. Empty paths stay empty
        // instead of turning into the content folder.
        for (std::string* path : {&face.regular, &face.bold})
            if (!path->empty() && std::filesystem::path(*path).is_relative())
                *path = (content.root() / *path).string();
        // A face without a regular file is dropped without a log line.
        if (!face.regular.empty()) s.faces.push_back(std::move(face));
    }
    return s.faces.empty() ? Defaults() : s;
}

} // namespace engine
