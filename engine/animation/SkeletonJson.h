#pragma once
// Reads skeleton data from JSON (content/Skeletons/<Name>.json). Shape of a file:
//   { "defaultMix": 0.15,
//     "bones": [ { "name": "root" },
//                { "name": "hip", "parent": "root", "x": 0, "y": 1, "rotation": 90,
//                  "scaleX": 1, "scaleY": 1, "length": 0.5 } ],
//     "slots": [ { "name": "torso", "bone": "hip", "attachment": "torso", "color": [1,1,1,1] } ],
//     "skins": { "default": { "<slot>": { "<attachment>": [ shape, ... ] } }, "<skin>": { ... } },
//     "animations": { "<name>": {
//         "bones": { "<bone>": { "rotate": [ { "time": 0, "angle": 10, "curve": "stepped" } ],
//                                "translate": [ { "time": 0, "x": 0, "y": 0 } ],
//                                "scale": [ { "time": 0, "x": 1, "y": 1 } ] } },
//         "slots": { "<slot>": { "attachment": [ { "time": 0, "name": "helmet" or null } ],
//                                "color": [ { "time": 0, "color": [1,1,1,1] } ] } },
//         "events": [ { "time": 0.3, "name": "Hit", "int": 0, "float": 0, "string": "" } ] } } }
// Shapes, in the bone's local space (colours [r,g,b] or [r,g,b,a]):
//   { "type": "polygon", "points": [[x,y], ...], "color": c }
//   { "type": "circle", "center": [x,y], "radius": r, "color": c }
//   { "type": "capsule", "from": [x,y], "to": [x,y], "radius": r, "color": c }
//   { "type": "line", "points": [[x,y], ...], "width": w, "endWidth": w, "color": c, "endColor": c }
// Polygons, circles and capsules may add "gradient": { "from": c, "to": c, "direction": [x,y] }
// (colour along the direction across the shape). A key's "curve" is "linear" (the default),
// "stepped" or [cx1, cy1, cx2, cy2] (a bezier, control x values within 0..1).
#include "engine/animation/SkeletonData.h"
#include "engine/data/Json.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ContentStore;

// nullptr on failure, with *error (when given) naming the source and the JSON path of the
// first problem ("Skeletons/Walker: bones[2].parent: no bone \"hips\"").
std::shared_ptr<SkeletonData> ReadSkeletonData(const Json& json, std::string_view sourceName, std::string* error);
// The same from JSON text; text that does not parse is reported too.
std::shared_ptr<SkeletonData> ParseSkeletonData(std::string_view text, std::string_view sourceName, std::string* error);

// "Skeletons/<name>" from the content folder. nullptr with one log line when it is missing or
// does not load.
std::shared_ptr<const SkeletonData> LoadSkeletonData(const ContentStore& content, std::string_view name);

} // namespace engine
