/*
 * Builds trees of engine objects from JSON in strict phases: refuse cyclic references, build the
 * objects suspended, configure their components, then let them wake. Find loads and caches
 * documents and FindCycle walks them, so BuildObject can recurse through nested templates without
 * looping. BuildObject queues components in a BuildBatch instead of configuring them at once,
 * because a field may refer to an object that a later sibling creates. Fields is what a component
 * then reads: it converts values and turns paths into objects. The maps of parsed documents and
 * cycle verdicts share lower-case keys.
 */
#include "engine/core/Templates.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Taking unsigned char keeps non-ASCII bytes from reaching std::tolower as negative values, which
// is undefined behaviour.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return out;
}

// Overwrites only what it finds, so callers preload `out` with the current value: with (1, 2, 5),
// [3, 4] gives (3, 4, 5) and {"y": 9} gives (1, 9, 5). On false `out` may be half written, hence
// the callers' local copies. `count` must not exceed 3.
bool ReadNumbers(const Json& v, float* out, int count) {
    if (v.is_array()) {
        if (static_cast<int>(v.size()) < 2) return false;
        for (int i = 0; i < count && i < static_cast<int>(v.size()); ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    }
    if (v.is_object()) {
        const char* names[] = {"x", "y", "z"};
        for (int i = 0; i < count; ++i) {
            auto it = v.find(names[i]);
            if (it != v.end() && it->is_number()) out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}

// A component waiting for its Configure call. `fields` points into the JSON document without
// copying it, so the document must stay alive until then; `root` is where relative paths start.
struct PendingConfigure {
    std::shared_ptr<Component> component;
    const Json* fields;
    Object* root;
    std::string source;
};

// One instantiation's bookkeeping: the objects it made, and its errors, each distinct line
// logged once with a count of its repeats (a broken template copied a thousand times used to
// log a thousand identical lines).
struct BuildBatch {
    std::vector<PendingConfigure> pending;
    size_t objects = 0;
    bool overLimit = false;
    std::vector<std::pair<std::string, int>> errors;

    void Error(std::string line) {
        for (auto& [text, count] : errors)
            if (text == line) {
                ++count;
                return;
            }
        LogError("templates", line);
        errors.emplace_back(std::move(line), 1);
    }
    // Runs when the batch goes out of scope, once the totals are final. A line met three times was
    // logged at its first occurrence and appears again here with "(3 times in all)".
    ~BuildBatch() {
        for (const auto& [text, count] : errors)
            if (count > 1) LogError("templates", Cat(text, " (", count, " times in all)"));
    }
};

} // namespace

// ---- Fields ---------------------------------------------------------------------------

void Fields::Read(const char* key, Vec2& field) const {
    if (!Has(key)) return;
    float v[2] = {field.x, field.y};
    if (ReadNumbers(data[key], v, 2)) field = {v[0], v[1]};
}

void Fields::Read(const char* key, Vec3& field) const {
    if (!Has(key)) return;
    float v[3] = {field.x, field.y, field.z};
    if (ReadNumbers(data[key], v, 3)) field = {v[0], v[1], v[2]};
}

// "#ff8000" gives 1, 128/255 (about 0.5), 0 and alpha 1; alpha is read only from nine characters
// on. Array entries are used as they are, not divided by 255, and three of them keep the current
// alpha.
void Fields::Read(const char* key, Color& field) const {
    if (!Has(key)) return;
    const Json& v = data[key];
    if (v.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = v.get<std::string>();
        if (s.size() >= 7 && s[0] == '#') {
            auto hex = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
            try {
                // The channels are parsed before the assignment, so a throw from std::stoi leaves
                // the field unchanged.
                field = {hex(1), hex(3), hex(5), s.size() >= 9 ? hex(7) : 1.0f};
            } catch (const std::exception&) {
                LogWarning("templates", Cat(sourceName, ": field '", key, "': bad colour '", s, "'"));
            }
        }
        return;
    }
    if (v.is_array() && v.size() >= 3) {
        float c[4] = {field.r, field.g, field.b, field.a};
        for (size_t i = 0; i < 4 && i < v.size(); ++i)
            if (v[i].is_number()) c[i] = v[i].get<float>();
        field = {c[0], c[1], c[2], c[3]};
    }
}

Object* Fields::ObjectRef(const char* key) const {
    if (!Has(key) || data[key].is_null()) return nullptr;
    return Resolve(data[key], key);
}

// Null and unresolved entries are dropped, so indices in the result need not match those in the
// JSON array.
std::vector<Object*> Fields::ObjectRefList(const char* key) const {
    std::vector<Object*> out;
    if (!Has(key) || !data[key].is_array()) return out;
    for (const Json& path : data[key])
        if (Object* found = path.is_null() ? nullptr : Resolve(path, key)) out.push_back(found);
    return out;
}

// "." is the template's root, "/Base/Gate" asks the engine for "Base/Gate", and other paths are
// looked up below the root. During Configure the batch's objects already exist, so their order in
// the JSON does not matter.
Object* Fields::Resolve(const Json& value, const char* key) const {
    if (!value.is_string()) {
        LogWarning("templates", Cat(sourceName, ": field '", key, "': an object reference is a path string"));
        return nullptr;
    }
    std::string path = value.get<std::string>();
    Object* found = nullptr;
    if (path == ".") {
        found = &root;
    } else if (!path.empty() && path[0] == '/') {
        found = owner.Find(std::string_view(path).substr(1));
    } else {
        found = root.Find(path);
    }
    if (!found) LogWarning("templates", Cat(sourceName, ": field '", key, "': no object '", path, "'"));
    return found;
}

// ---- ComponentRegistry ----------------------------------------------------------------

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    auto it = factories.find(std::string(typeName));
    return it == factories.end() ? nullptr : it->second();
}

// ---- TemplateLibrary ------------------------------------------------------------------

const Json* TemplateLibrary::Find(std::string_view name) {
    std::string key = Lower(name);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    std::unique_ptr<Json> parsed;
    if (!ContentStore::IsValidName(name)) {
        LogError("templates", Cat("refused template name '", name, "'"));
    } else if (auto text = owner.content().ReadText(name)) {
        auto doc = std::make_unique<Json>();
        std::string error;
        if (TryParseJson(*text, *doc, &error)) {
            parsed = std::move(doc);
        } else {
            LogError("templates", Cat(name, ": ", error));
        }
    } else {
        LogWarning("templates", Cat("no template '", name, "'"));
    }
    // Taken before the move, which empties `parsed`. Failures are cached as null, so a bad
    // template is read and logged once until ClearCache. The pointer survives later insertions
    // because the document sits behind a unique_ptr.
    const Json* result = parsed.get();
    cache[key] = std::move(parsed);
    return result;
}

bool TemplateLibrary::Exists(std::string_view name) {
    return ContentStore::IsValidName(name) && owner.content().Exists(name);
}

std::vector<std::string> TemplateLibrary::ListFolder(std::string_view folder) const {
    return owner.content().ListFolder(folder);
}

namespace {

// Builds one object (and its subtree) suspended: no lifecycle calls until the whole batch
// is configured.
Object* BuildObject(Engine& engine, TemplateLibrary& library, const Json& spec, Object* parent,
                    const std::string& source, Object* templateRoot, BuildBatch& batch, int depth) {
    std::vector<PendingConfigure>& pending = batch.pending;
    if (depth > 32) {
        batch.Error(Cat(source, ": templates nested too deeply"));
        return nullptr;
    }
    if (!spec.is_object()) {
        batch.Error(Cat(source, ": an object description must be a JSON object"));
        return nullptr;
    }
    // The count belongs to the batch, so the roots of one InstantiateMany call share this limit.
    // Objects made before it was reached stay.
    if (batch.objects >= TemplateLibrary::MAX_OBJECTS_PER_INSTANTIATION) {
        if (!batch.overLimit)
            LogError("templates", Cat(source, ": more than ", TemplateLibrary::MAX_OBJECTS_PER_INSTANTIATION,
                                      " objects in one instantiation; the rest are left out"));
        batch.overLimit = true;
        return nullptr;
    }
    Object* object = nullptr;
    auto nested = spec.find("template");
    if (nested != spec.end() && nested->is_string()) {
        std::string innerName = nested->get<std::string>();
        const Json* inner = library.Find(innerName);
        if (!inner) return nullptr;
        // The null templateRoot makes the inner template's top object the root for its own
        // references, and innerName makes its errors name that template. Its own settings are
        // applied before this returns, so those beside "template", read further down, win.
        object = BuildObject(engine, library, *inner, parent, innerName, nullptr, batch, depth + 1);
        if (!object) return nullptr;
    } else {
        std::string name = "Object";
        ReadField(spec, "name", name);
        object = engine.CreateObject(name, nullptr);
        ++batch.objects;
        // Suspend before parenting so that no lifecycle call runs until the batch is done.
        engine.SuspendForConstruction(*object);
        if (parent) object->SetParent(parent, false);
        Object* root = templateRoot ? templateRoot : object;
        auto comps = spec.find("components");
        if (comps != spec.end() && comps->is_array()) {
            for (size_t i = 0; i < comps->size(); ++i) {
                const Json& c = (*comps)[i];
                std::string type;
                ReadField(c, "type", type);
                std::shared_ptr<Component> component = ComponentRegistry::Global().Create(type);
                if (!component) {
                    batch.Error(Cat(source, ": components[", i, "]: unknown component type '", type, "'"));
                    continue;
                }
                bool enabled = true;
                ReadField(c, "enabled", enabled);
                component->SetEnabled(enabled);
                object->AddComponent(component);
                // A component without "fields" is still configured, against this empty object. It
                // is static because the queue keeps only its address.
                static const Json EMPTY = Json::object();
                auto fields = c.find("fields");
                pending.push_back({component, fields != c.end() ? &*fields : &EMPTY, root, source});
            }
        }
        auto kids = spec.find("children");
        if (kids != spec.end() && kids->is_array()) {
            for (const Json& child : *kids) BuildObject(engine, library, child, object, source, root, batch, depth + 1);
        }
    }
    // Overrides and own settings (for a nested template they override the template's).
    std::string text;
    if (spec.contains("name") && nested != spec.end()) {
        ReadField(spec, "name", text);
        object->SetName(text);
    }
    if (spec.contains("tag")) {
        // Starting from the current tag means a value of the wrong type changes nothing; the
        // active flag works alike.
        text = object->tag();
        ReadField(spec, "tag", text);
        object->SetTag(text);
    }
    Transform& t = object->transform();
    Fields reader(spec, *object, engine, source);
    // Read keeps what is missing: a nested template at (1, 2, 7) with "position": [5, 6] beside it
    // ends at (5, 6, 7).
    reader.Read("position", t.localPosition);
    reader.Read("scale", t.localScale);
    ReadField(spec, "rotation", t.localRotation);
    bool active = object->activeSelf();
    ReadField(spec, "active", active);
    object->SetActive(active);
    return object;
}

// Goes in build order, a parent's components before its children's. If a Configure instantiates
// another template, that uses its own BuildBatch, so this vector does not grow during the loop.
void Configure(std::vector<PendingConfigure>& pending, Engine& engine) {
    for (auto& p : pending) {
        Fields fields(*p.fields, *p.root, engine, p.source);
        p.component->Configure(fields);
    }
}

} // namespace

// The first chain of template references in `spec` that comes back to a template already on
// `chain` ("A -> B -> A"), or "" when there is none. Templates found free of cycles are
// remembered, so each is walked once per library.
std::string TemplateLibrary::FindCycle(const Json& spec, std::vector<std::string>& chain) {
    if (!spec.is_object()) return {};
    auto nested = spec.find("template");
    if (nested != spec.end() && nested->is_string()) {
        const std::string& innerName = nested->get_ref<const std::string&>();
        const std::string key = Lower(innerName);
        // `chain` holds the lower-case names being walked, outermost first. With [a, b], a
        // reference to "A" gives "a -> b -> a"; names leading up to the loop are printed too.
        if (std::find(chain.begin(), chain.end(), key) != chain.end()) {
            std::string text;
            for (const std::string& link : chain) text += link + " -> ";
            return text + key;
        }
        auto known = cycles.find(key);
        if (known != cycles.end()) {
            if (!known->second.empty()) return known->second;
        } else if (const Json* inner = Find(innerName)) {
            // The name is on the chain only while its document is walked; without the pop, two
            // siblings using the same template would look like a cycle.
            chain.push_back(key);
            std::string found = FindCycle(*inner, chain);
            chain.pop_back();
            if (!found.empty()) return found;
            cycles[key].clear();
        }
    }
    auto kids = spec.find("children");
    if (kids != spec.end() && kids->is_array())
        for (const Json& child : *kids)
            if (std::string found = FindCycle(child, chain); !found.empty()) return found;
    return {};
}

// A template's own key starts the chain, so a direct self-reference is caught at the first step,
// and either outcome is stored under it. An inline description has no key and is walked on each
// call.
bool TemplateLibrary::RefuseCycle(const Json& spec, std::string_view sourceName, const std::string& key) {
    if (!key.empty()) {
        auto known = cycles.find(key);
        if (known != cycles.end() && known->second.empty()) return false;
    }
    std::vector<std::string> chain;
    if (!key.empty()) chain.push_back(key);
    std::string cycle = FindCycle(spec, chain);
    if (!key.empty()) cycles[key] = cycle;
    if (cycle.empty()) return false;
    LogError("templates", Cat(sourceName, ": refused, the template includes itself (", cycle, ")"));
    return true;
}

// No entry in `cycles` means not yet checked, an empty text means buildable, and other text is the
// cycle, logged on each attempt without another walk.
Object* TemplateLibrary::Instantiate(std::string_view name, Object* parent) {
    const Json* spec = Find(name);
    if (!spec) return nullptr;
    const std::string key = Lower(name);
    auto known = cycles.find(key);
    if (known != cycles.end() && !known->second.empty()) {
        LogError("templates", Cat(name, ": refused, the template includes itself (", known->second, ")"));
        return nullptr;
    }
    if (known == cycles.end() && RefuseCycle(*spec, name, key)) return nullptr;
    return Build(*spec, parent, name);
}

Object* TemplateLibrary::InstantiateJson(const Json& spec, Object* parent, std::string_view sourceName) {
    if (RefuseCycle(spec, sourceName, {})) return nullptr;
    return Build(spec, parent, sourceName);
}

Object* TemplateLibrary::Build(const Json& spec, Object* parent, std::string_view sourceName) {
    BuildBatch batch;
    Object* root = BuildObject(owner, *this, spec, parent, std::string(sourceName), nullptr, batch, 0);
    // BuildObject returns null only when it made no object for this spec, so there is nothing to
    // configure or undo.
    if (!root) return nullptr;
    Configure(batch.pending, owner);
    owner.FinishConstruction(*root);
    return root;
}

// Building, configuring and finishing are separate passes over the roots, so a component of the
// first root can refer to an object of the last. Entries that are refused or fail are skipped and
// the rest go on.
std::vector<Object*> TemplateLibrary::InstantiateMany(const Json& specs, std::string_view sourceName) {
    std::vector<Object*> roots;
    if (!specs.is_array()) return roots;
    BuildBatch batch;
    for (const Json& spec : specs) {
        if (RefuseCycle(spec, sourceName, {})) continue;
        if (Object* o = BuildObject(owner, *this, spec, nullptr, std::string(sourceName), nullptr, batch, 0))
            roots.push_back(o);
    }
    // A handle reads null once its object has been removed, so such a root is passed over below.
    std::vector<Handle<Object>> alive(roots.begin(), roots.end());
    Configure(batch.pending, owner);
    for (auto& h : alive)
        if (Object* o = h.get()) owner.FinishConstruction(*o);
    return roots;
}

} // namespace engine
