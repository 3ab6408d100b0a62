/*
 * Turns skeleton JSON into a SkeletonData, stopping at the first problem. Loading fetches the
 * text, parsing makes a document of it, and ReadSkeletonData runs the section readers in the order
 * bones, slots, skins, animations, since later sections refer to earlier ones by name. Names are
 * resolved to list indices on the way, so the order of bones and slots in the document becomes
 * their numbering. The small helpers check one value each and take its path along, and a failure
 * in any of them throws through the readers to ReadSkeletonData, which drops the half-built data
 * and returns null with a message.
 */
#include "engine/animation/SkeletonJson.h"

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/data/ContentStore.h"

#include <algorithm>
#include <cmath>

// The reader walks the document with the JSON path of where it stands, so that the first
// problem can be reported as "file: path: what". Problems leave the reader through a local
// exception that never gets past ParseSkeletonData.

namespace engine {
namespace {

// Carries the path and the text separately, because the source name is known only where the
// problem is caught and is put in front there.
struct LoadProblem {
    std::string path;
    std::string message;
};

// Being noreturn lets callers use a checked pointer or value straight after the call without an
// else branch.
[[noreturn]] void Fail(const std::string& path, std::string message) { throw LoadProblem{path, std::move(message)}; }

// An empty path stands for the document's top, so the first key gets no leading dot. Nested calls
// build paths such as skins.default.body.torso[2].radius.
std::string Child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : Cat(path, ".", key);
}
std::string Index(const std::string& path, size_t i) { return Cat(path, "[", i, "]"); }

const Json& RequireObject(const Json& j, const std::string& path) {
    if (!j.is_object()) Fail(path, "expected an object");
    return j;
}

// An optional member: nullptr when absent.
const Json* Member(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

constexpr size_t MAX_SKELETON_LIST = 4096;

// The returned reference points into the document, so it is valid only while that document lives.
// An empty array passes here; callers that need entries check for them.
const Json& RequireArray(const Json& obj, const char* key, const std::string& path) {
    const Json* v = Member(obj, key);
    if (!v) Fail(Child(path, key), "missing");
    if (!v->is_array()) Fail(Child(path, key), "expected an array");
    // Our skeletons have tens of bones and keys; a 200k-bone file stalled the game.
    if (v->size() > MAX_SKELETON_LIST) Fail(Child(path, key), Cat("more than ", MAX_SKELETON_LIST, " entries"));
    return *v;
}

float Number(const Json& obj, const char* key, float fallback, const std::string& path) {
    const Json* v = Member(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(Child(path, key), "expected a number");
    float f = v->get<float>();
    // Checked after the narrowing to float: 1e300 is a valid JSON number but does not fit a float,
    // and an infinity would spread through every transform computed from it.
    if (!std::isfinite(f)) Fail(Child(path, key), "not a finite number");
    return f;
}

std::string String(const Json& obj, const char* key, const std::string& path, bool required) {
    const Json* v = Member(obj, key);
    // An explicit null counts as absent here, unlike in Number, where it is an error. So an
    // attachment of null, an empty string and no attachment at all each give an empty name. With
    // required set, null and absence both fail, but an empty string still passes, which is why the
    // bone and slot readers test for it themselves.
    if (!v || v->is_null()) {
        if (required) Fail(Child(path, key), "missing");
        return {};
    }
    if (!v->is_string()) Fail(Child(path, key), "expected a string");
    return v->get<std::string>();
}

Color ColorOf(const Json& obj, const char* key, Color fallback, const std::string& path) {
    const Json* v = Member(obj, key);
    if (!v) return fallback;
    Color c = fallback;
    // The fallback serves only an absent member. A colour that is present but malformed is an
    // error, so a typing mistake does not quietly turn into the default.
    if (!TryReadColor(*v, c)) Fail(Child(path, key), "expected a colour [r, g, b] or [r, g, b, a]");
    return c;
}

Vec2 PointOf(const Json& v, const std::string& path) {
    Vec2 p;
    if (!TryReadVec2(v, p)) Fail(path, "expected a point [x, y]");
    return p;
}

Vec2 RequirePoint(const Json& obj, const char* key, const std::string& path) {
    const Json* v = Member(obj, key);
    if (!v) Fail(Child(path, key), "missing");
    return PointOf(*v, Child(path, key));
}

std::vector<Vec2> Points(const Json& obj, const std::string& path, size_t minimum) {
    const Json& arr = RequireArray(obj, "points", path);
    // The minimum comes from the shape: 3 for a polygon, 2 for a line. Each point is then read
    // with its own index in the path, so a bad third point is reported at points[2].
    if (arr.size() < minimum) Fail(Child(path, "points"), Cat("needs at least ", minimum, " points"));
    std::vector<Vec2> out;
    for (size_t i = 0; i < arr.size(); ++i) out.push_back(PointOf(arr[i], Index(Child(path, "points"), i)));
    return out;
}

// Outline of a circle or capsule, for shapes that carry a gradient.
constexpr int ROUND_SEGMENTS = 24; // smooth at figure size, cheap to fill

// Builds the outline from two half circles, one around each end, 13 points each at 15 degree
// steps. The straight sides need no points of their own, as they are the edges joining the last
// point of one arc to the first of the other.
std::vector<Vec2> CapsuleOutline(Vec2 from, Vec2 to, float radius) {
    Vec2 axis = (to - from).Normalized();
    // A circle arrives here with both ends at its centre and so has no axis. Any direction will do
    // then, and the two half circles close into a full one.
    if (axis.SqrLength() == 0.0f) axis = {1.0f, 0.0f};
    float base = std::atan2(axis.y, axis.x);
    std::vector<Vec2> out;
    const int half = ROUND_SEGMENTS / 2;
    // From (0, 0) to (2, 0) with radius 1, base is 0 and this arc runs from (2, -1) through (3, 0)
    // to (2, 1). The second starts at (0, 1) and runs through (-1, 0) to (0, -1), so the outline
    // goes round in one direction without crossing itself. The inclusive bound is what puts points
    // on both ends of each arc.
    for (int i = 0; i <= half; ++i) { // round end at `to`, from one side to the other
        float a = base - PI / 2 + PI * static_cast<float>(i) / half;
        out.push_back(to + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    for (int i = 0; i <= half; ++i) {
        float a = base + PI / 2 + PI * static_cast<float>(i) / half;
        out.push_back(from + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return out;
}

// Replaces the shape's flat colour with one colour per outline point, blended along a direction.
// The shape must already have its points, radius and colour, since the outline is built from them
// and a missing "from" or "to" takes the shape's own colour.
void ApplyGradient(Shape& shape, const Json& gradient, const std::string& path) {
    RequireObject(gradient, path);
    Color from = ColorOf(gradient, "from", shape.color, path);
    Color to = ColorOf(gradient, "to", shape.color, path);
    // Without a direction the gradient runs along +y, with "from" at the smallest y and "to" at
    // the largest.
    Vec2 dir{0.0f, 1.0f};
    if (const Json* d = Member(gradient, "direction")) dir = PointOf(*d, Child(path, "direction"));
    // With a zero direction every point would project to 0, leaving no range to blend over.
    if (dir.SqrLength() == 0.0f) Fail(Child(path, "direction"), "must not be zero");
    // Circles and capsules hold only centres and a radius, which cannot carry colours per point,
    // so they become polygons first. A polygon keeps its authored outline and is coloured only at
    // those points.
    if (shape.kind == ShapeKind::CIRCLE) {
        Vec2 c = shape.points[0];
        shape.points = CapsuleOutline(c, c, shape.radius);
    } else if (shape.kind == ShapeKind::CAPSULE) {
        shape.points = CapsuleOutline(shape.points[0], shape.points[1], shape.radius);
    }
    shape.kind = ShapeKind::POLYGON;
    // The range of the projections is found first, so that the colours span the whole shape
    // wherever it lies. For y values from 1 to 3 with the default direction, a point at y = 2 gets
    // the halfway blend. The direction need not have unit length, because its length scales the
    // range and each projection alike.
    float lo = INFINITY, hi = -INFINITY;
    for (Vec2 p : shape.points) {
        lo = std::min(lo, Vec2::Dot(p, dir));
        hi = std::max(hi, Vec2::Dot(p, dir));
    }
    shape.pointColors.clear();
    for (Vec2 p : shape.points) shape.pointColors.push_back(Lerp(from, to, InverseLerp(lo, hi, Vec2::Dot(p, dir))));
    shape.color = from;
}

// Reads one shape, validating by type. The members a type does not use are not looked at, apart
// from "gradient", which is refused on lines.
Shape ReadShape(const Json& j, const std::string& path) {
    RequireObject(j, path);
    std::string type = String(j, "type", path, true);
    Shape s;
    s.color = ColorOf(j, "color", Color::White(), path);
    if (type == "polygon") {
        s.kind = ShapeKind::POLYGON;
        s.points = Points(j, path, 3);
    } else if (type == "circle") {
        s.kind = ShapeKind::CIRCLE;
        s.points = {RequirePoint(j, "center", path)};
        s.radius = Number(j, "radius", 0.0f, path);
    } else if (type == "capsule") {
        s.kind = ShapeKind::CAPSULE;
        s.points = {RequirePoint(j, "from", path), RequirePoint(j, "to", path)};
        s.radius = Number(j, "radius", 0.0f, path);
    } else if (type == "line") {
        s.kind = ShapeKind::LINE;
        s.points = Points(j, path, 2);
        s.width = Number(j, "width", 0.05f, path);
        // The end of a line follows its start unless stated, so giving only "width" and "color"
        // yields an even line in one colour.
        s.endWidth = Number(j, "endWidth", s.width, path);
        s.endColor = ColorOf(j, "endColor", s.color, path);
        if (s.width < 0.0f || s.endWidth < 0.0f) Fail(Child(path, "width"), "must not be negative");
    } else {
        Fail(Child(path, "type"), Cat("unknown shape \"", type, "\" (polygon, circle, capsule or line)"));
    }
    // A missing radius was read as 0 and is caught here too, which makes the member required in
    // effect. The check has to come before the gradient, which turns these kinds into polygons and
    // would hide them from it.
    if ((s.kind == ShapeKind::CIRCLE || s.kind == ShapeKind::CAPSULE) && s.radius <= 0.0f)
        Fail(Child(path, "radius"), "must be above 0");
    if (const Json* g = Member(j, "gradient")) {
        if (s.kind == ShapeKind::LINE) Fail(Child(path, "gradient"), "lines take color and endColor instead");
        ApplyGradient(s, *g, Child(path, "gradient"));
    }
    return s;
}

void ReadBones(const Json& root, SkeletonData& data) {
    const Json& bones = RequireArray(root, "bones", "");
    if (bones.empty()) Fail("bones", "a skeleton needs at least one bone");
    for (size_t i = 0; i < bones.size(); ++i) {
        std::string path = Index("bones", i);
        const Json& b = RequireObject(bones[i], path);
        BoneData bone;
        bone.name = String(b, "name", path, true);
        if (bone.name.empty()) Fail(Child(path, "name"), "must not be empty");
        // Bones are found by name, so a second bone of the same name could never be reached by a
        // slot or timeline.
        if (data.FindBone(bone.name) >= 0) Fail(Child(path, "name"), Cat("bone \"", bone.name, "\" appears twice"));
        std::string parent = String(b, "parent", path, false);
        if (!parent.empty()) {
            // Only the bones read so far are searched. That refuses a bone naming itself or a
            // later one, which rules out cycles and guarantees that a parent's index is below its
            // child's. A bone without a parent keeps -1, and more than one such bone is accepted.
            bone.parent = data.FindBone(parent);
            if (bone.parent < 0) Fail(Child(path, "parent"), Cat("no bone \"", parent, "\" before this one"));
        }
        bone.x = Number(b, "x", 0.0f, path);
        bone.y = Number(b, "y", 0.0f, path);
        bone.rotation = Number(b, "rotation", 0.0f, path);
        bone.scaleX = Number(b, "scaleX", 1.0f, path);
        bone.scaleY = Number(b, "scaleY", 1.0f, path);
        bone.length = Number(b, "length", 0.0f, path);
        data.bones.push_back(std::move(bone));
    }
}

int RequireBone(const SkeletonData& data, const std::string& name, const std::string& path) {
    int i = data.FindBone(name);
    if (i < 0) Fail(path, Cat("no bone \"", name, "\""));
    return i;
}

int RequireSlot(const SkeletonData& data, const std::string& name, const std::string& path) {
    int i = data.FindSlot(name);
    if (i < 0) Fail(path, Cat("no slot \"", name, "\""));
    return i;
}

// The section is optional, but without it any slot named by a skin or an animation fails to
// resolve.
void ReadSlots(const Json& root, SkeletonData& data) {
    const Json* slots = Member(root, "slots");
    if (!slots) return;
    if (!slots->is_array()) Fail("slots", "expected an array");
    if (slots->size() > MAX_SKELETON_LIST) Fail("slots", Cat("more than ", MAX_SKELETON_LIST, " entries"));
    for (size_t i = 0; i < slots->size(); ++i) {
        std::string path = Index("slots", i);
        const Json& s = RequireObject((*slots)[i], path);
        SlotData slot;
        slot.name = String(s, "name", path, true);
        if (slot.name.empty()) Fail(Child(path, "name"), "must not be empty");
        if (data.FindSlot(slot.name) >= 0) Fail(Child(path, "name"), Cat("slot \"", slot.name, "\" appears twice"));
        // Needs the bones to be read already, since the slot stores the bone's index rather than
        // its name.
        slot.bone = RequireBone(data, String(s, "bone", path, true), Child(path, "bone"));
        // The setup attachment's name is stored without a lookup, as the skins are read only after
        // the slots.
        slot.attachmentName = String(s, "attachment", path, false);
        slot.color = ColorOf(s, "color", Color::White(), path);
        data.slots.push_back(std::move(slot));
    }
}

// Skins nest as skin, slot, attachment, list of shapes. An empty list of shapes is accepted and
// gives an attachment that exists by name but draws nothing.
void ReadSkins(const Json& root, SkeletonData& data) {
    if (const Json* skins = Member(root, "skins")) {
        RequireObject(*skins, "skins");
        for (const auto& [skinName, slotsJson] : skins->items()) {
            std::string skinPath = Child("skins", skinName);
            RequireObject(slotsJson, skinPath);
            Skin skin(skinName);
            for (const auto& [slotName, attachments] : slotsJson.items()) {
                std::string slotPath = Child(skinPath, slotName);
                int slot = RequireSlot(data, slotName, slotPath);
                RequireObject(attachments, slotPath);
                for (const auto& [attachmentName, shapes] : attachments.items()) {
                    std::string path = Child(slotPath, attachmentName);
                    if (!shapes.is_array()) Fail(path, "expected an array of shapes");
                    Attachment a;
                    a.name = attachmentName;
                    for (size_t i = 0; i < shapes.size(); ++i) a.shapes.push_back(ReadShape(shapes[i], Index(path, i)));
                    skin.Add(slot, std::move(a));
                }
            }
            data.skins.push_back(std::move(skin));
        }
    }
    // Ensures that DefaultSkin() is not null on loaded data, even if the document has no skins or
    // only named ones. The added skin is empty.
    if (!data.DefaultSkin()) data.skins.emplace_back("default");
}

// An absent curve and "linear" both return the default-constructed Curve, so its default kind is
// relied on to be the linear one.
Curve ReadCurve(const Json& key, const std::string& path) {
    Curve c;
    const Json* v = Member(key, "curve");
    if (!v) return c;
    std::string at = Child(path, "curve");
    if (v->is_string()) {
        if (*v == "linear") return c;
        if (*v == "stepped") {
            c.kind = CurveKind::STEPPED;
            return c;
        }
        Fail(at, "expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
    }
    if (!v->is_array() || v->size() != 4) Fail(at, "expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
    float p[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!(*v)[i].is_number()) Fail(Index(at, i), "expected a number");
        p[i] = (*v)[i].get<float>();
    }
    // With both x values within 0..1 the curve never runs backwards in time, so each moment has
    // one value. The y values are left free, which lets a curve overshoot: a y of 1.3 is accepted.
    if (p[0] < 0.0f || p[0] > 1.0f || p[2] < 0.0f || p[2] > 1.0f) Fail(at, "control x values must lie within 0..1");
    c.kind = CurveKind::BEZIER;
    c.cx1 = p[0];
    c.cy1 = p[1];
    c.cx2 = p[2];
    c.cy2 = p[3];
    return c;
}

// Checks the keys' times and hands each key object to read(key, path, time).
template <class F> float ForKeys(const Json& keys, const std::string& path, F&& read) {
    if (!keys.is_array() || keys.empty()) Fail(path, "expected a non-empty array of keys");
    if (keys.size() > MAX_SKELETON_LIST) Fail(path, Cat("more than ", MAX_SKELETON_LIST, " keys"));
    float previous = 0.0f;
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string at = Index(path, i);
        const Json& key = RequireObject(keys[i], at);
        float time = Number(key, "time", 0.0f, at);
        if (time < 0.0f) Fail(Child(at, "time"), "must not be negative");
        if (i > 0 && time < previous) Fail(Child(at, "time"), "keys must be in time order");
        previous = time;
        // Called at once, in key order and only after the time was checked, so the callbacks can
        // append to their lists without sorting.
        read(key, at, time);
    }
    return previous;
}

// Any skin will do, because the one in use is chosen at run time and an attachment may exist only
// in some of them.
bool AnySkinHas(const SkeletonData& data, int slot, const std::string& name) {
    for (const Skin& s : data.skins)
        if (s.Find(slot, name)) return true;
    return false;
}

// Builds one animation, turning bone and slot names into indices. It needs bones, slots and skins
// to be complete in data, and only reads from it.
std::shared_ptr<Animation> ReadAnimation(const SkeletonData& data, const std::string& name, const Json& j,
                                         const std::string& path) {
    RequireObject(j, path);
    auto anim = std::make_shared<Animation>();
    anim->name = name;
    // Collects the latest key time over all timelines and events to become the duration. If the
    // last rotate key is at 0.8 and an event sits at 1.0, the animation lasts 1.0; with no keys at
    // all it lasts 0.
    float end = 0.0f;
    if (const Json* bones = Member(j, "bones")) {
        std::string bonesPath = Child(path, "bones");
        RequireObject(*bones, bonesPath);
        for (const auto& [boneName, timelines] : bones->items()) {
            std::string bonePath = Child(bonesPath, boneName);
            int bone = RequireBone(data, boneName, bonePath);
            RequireObject(timelines, bonePath);
            for (const auto& [kind, keys] : timelines.items()) {
                std::string at = Child(bonePath, kind);
                BoneTimeline tl;
                tl.bone = bone;
                if (kind == "rotate") tl.property = BoneProperty::ROTATE;
                else if (kind == "translate") tl.property = BoneProperty::TRANSLATE;
                else if (kind == "scale") tl.property = BoneProperty::SCALE;
                else Fail(at, "unknown timeline (rotate, translate or scale)");
                // A key that leaves out an axis must have no effect on it: that is a factor of 1
                // for scale and an offset of 0 for translation.
                float fallback = tl.property == BoneProperty::SCALE ? 1.0f : 0.0f;
                // The callback fills tl by reference and has finished when ForKeys returns, so
                // moving tl into the animation afterwards is fine.
                end = std::max(end, ForKeys(keys, at, [&](const Json& key, const std::string& keyPath, float time) {
                    BoneKey k;
                    k.time = time;
                    if (tl.property == BoneProperty::ROTATE) {
                        // A rotation has a single value and keeps it in x; y stays at its default.
                        k.x = Number(key, "angle", 0.0f, keyPath);
                    } else {
                        k.x = Number(key, "x", fallback, keyPath);
                        k.y = Number(key, "y", fallback, keyPath);
                    }
                    k.curve = ReadCurve(key, keyPath);
                    tl.keys.push_back(k);
                }));
                anim->boneTimelines.push_back(std::move(tl));
            }
        }
    }
    if (const Json* slots = Member(j, "slots")) {
        std::string slotsPath = Child(path, "slots");
        RequireObject(*slots, slotsPath);
        for (const auto& [slotName, timelines] : slots->items()) {
            std::string slotPath = Child(slotsPath, slotName);
            int slot = RequireSlot(data, slotName, slotPath);
            RequireObject(timelines, slotPath);
            for (const auto& [kind, keys] : timelines.items()) {
                std::string at = Child(slotPath, kind);
                if (kind == "attachment") {
                    AttachmentTimeline tl;
                    tl.slot = slot;
                    end = std::max(end, ForKeys(keys, at, [&](const Json& key, const std::string& keyPath, float time) {
                        AttachmentKey k;
                        k.time = time;
                        // An empty or absent name is kept as a key of its own that selects no
                        // attachment. Attachment keys take no curve, since names cannot be
                        // blended.
                        k.name = String(key, "name", keyPath, false);
                        // A misspelt name would otherwise just make a part vanish.
                        if (!k.name.empty() && !AnySkinHas(data, slot, k.name))
                            Fail(Child(keyPath, "name"), Cat("no skin has attachment \"", k.name, "\" for this slot"));
                        tl.keys.push_back(std::move(k));
                    }));
                    anim->attachmentTimelines.push_back(std::move(tl));
                } else if (kind == "color") {
                    ColorTimeline tl;
                    tl.slot = slot;
                    end = std::max(end, ForKeys(keys, at, [&](const Json& key, const std::string& keyPath, float time) {
                        ColorKey k;
                        k.time = time;
                        k.color = ColorOf(key, "color", Color::White(), keyPath);
                        k.curve = ReadCurve(key, keyPath);
                        tl.keys.push_back(k);
                    }));
                    anim->colorTimelines.push_back(std::move(tl));
                } else {
                    Fail(at, "unknown timeline (attachment or color)");
                }
            }
        }
    }
    if (const Json* events = Member(j, "events")) {
        end = std::max(end, ForKeys(*events, Child(path, "events"), [&](const Json& key, const std::string& keyPath,
                                                                         float time) {
            AnimationEvent e;
            e.time = time;
            e.name = String(key, "name", keyPath, true);
            if (const Json* v = Member(key, "int")) {
                // A number written as 2.0 is a floating-point value to the JSON library and is
                // refused; it has to be written as 2.
                if (!v->is_number_integer()) Fail(Child(keyPath, "int"), "expected a whole number");
                e.intValue = v->get<int>();
            }
            e.floatValue = Number(key, "float", 0.0f, keyPath);
            e.stringValue = String(key, "string", keyPath, false);
            anim->events.push_back(std::move(e));
        }));
    }
    // Events count towards the duration as well, so one placed after the last pose key still lies
    // within the animation.
    anim->duration = end;
    return anim;
}

void ReadAnimations(const Json& root, SkeletonData& data) {
    const Json* animations = Member(root, "animations");
    if (!animations) return;
    RequireObject(*animations, "animations");
    for (const auto& [name, j] : animations->items())
        data.animations.push_back(ReadAnimation(data, name, j, Child("animations", name)));
}

} // namespace

// Reads an already parsed document. The error pointer may be null, and its string is written only
// on failure.
std::shared_ptr<SkeletonData> ReadSkeletonData(const Json& json, std::string_view sourceName, std::string* error) {
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(sourceName);
    try {
        if (!json.is_object()) Fail("", "expected an object at the top");
        data->defaultMix = Number(json, "defaultMix", 0.0f, "");
        if (data->defaultMix < 0.0f) Fail("defaultMix", "must not be negative");
        // This order is required: slots look up bones, skins look up slots, and animations look up
        // all three.
        ReadBones(json, *data);
        ReadSlots(json, *data);
        ReadSkins(json, *data);
        ReadAnimations(json, *data);
    } catch (const LoadProblem& p) {
        if (error) *error = p.path.empty() ? Cat(sourceName, ": ", p.message) : Cat(sourceName, ": ", p.path, ": ", p.message);
        return nullptr;
    }
    return data;
}

// Syntax errors are reported here with the parser's own message and no path, while problems of
// content come from ReadSkeletonData.
std::shared_ptr<SkeletonData> ParseSkeletonData(std::string_view text, std::string_view sourceName, std::string* error) {
    Json json;
    std::string parseError;
    if (!TryParseJson(text, json, &parseError)) {
        if (error) *error = Cat(sourceName, ": not valid JSON: ", parseError);
        return nullptr;
    }
    return ReadSkeletonData(json, sourceName, error);
}

std::shared_ptr<const SkeletonData> LoadSkeletonData(const ContentStore& content, std::string_view name) {
    // The store is asked for the name without its extension, which appears only in the log
    // message. The same string serves as the source name, so it becomes the skeleton's name and
    // the prefix of its errors.
    std::string file = Cat("Skeletons/", name);
    auto text = content.ReadText(file);
    if (!text) {
        LogError("animation", Cat("no skeleton \"", name, "\" (", file, ".json)"));
        return nullptr;
    }
    std::string error;
    auto data = ParseSkeletonData(*text, file, &error);
    // Both failures are logged here, so a caller needs only to test for null.
    if (!data) LogError("animation", error);
    return data;
}

} // namespace engine
