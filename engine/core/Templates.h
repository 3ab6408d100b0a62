#pragma once
// Templates: JSON files in the content folder that build object trees with configured
// components. Format:
//   { "name": "Mine", "tag": "", "active": true,
//     "position": [x, y, z], "scale": [x, y, z], "rotation": degrees,
//     "components": [ { "type": "Mine", "enabled": true, "fields": { ... } } ],
//     "children": [ { ...same shape... }, { "template": "Prefab/Flag", "name": "Flag" } ] }
// A child with "template" instantiates that template in place; its name, tag, active flag,
// position, scale and rotation may be overridden beside it.
#include "engine/base/Vec.h"
#include "engine/data/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Object;
class Component;

// What a component's Configure sees: its "fields" object plus reference resolution.
class Fields {
public:
    Fields(const Json& json, Object& templateRoot, Engine& engine, std::string source)
        : data(json), root(templateRoot), owner(engine), sourceName(std::move(source)) {}

    const Json& json() const { return data; }
    bool Has(const char* key) const { return data.is_object() && data.contains(key); }
    // Keeps the field's value when the key is missing or of the wrong type.
    template <class T> void Read(const char* key, T& field) const { ReadField(data, key, field); }
    void Read(const char* key, Vec2& field) const;
    void Read(const char* key, Vec3& field) const;
    void Read(const char* key, Color& field) const;
    // An array of numbers, strings or enums.
    template <class T> void ReadList(const char* key, std::vector<T>& field) const {
        if (!Has(key) || !data[key].is_array()) return;
        std::vector<T> out;
        for (const auto& item : data[key]) {
            T v{};
            Json wrapper = Json::object();
            wrapper["v"] = item;
            ReadField(wrapper, "v", v);
            out.push_back(v);
        }
        field = std::move(out);
    }

    // An object reference: a path of names below the template's root ("Body/Head"; "." is the
    // root itself), or "/Name/Child" for an object of the scene found by name from the top.
    // nullptr (with a log line naming the file and field) when it does not resolve; a missing
    // key or null gives nullptr silently.
    Object* ObjectRef(const char* key) const;
    template <class T> T* ComponentRef(const char* key) const;
    // A list of such paths; the ones that do not resolve are logged and left out.
    std::vector<Object*> ObjectRefList(const char* key) const;

    Engine& engine() const { return owner; }
    const std::string& source() const { return sourceName; }

private:
    Object* Resolve(const Json& value, const char* key) const;
    const Json& data;
    Object& root;
    Engine& owner;
    std::string sourceName;
};

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    // The one table of component types (a table of types, not of state: every engine shares it).
    static ComponentRegistry& Global();

    template <class T> void Register(const std::string& typeName) {
        factories[typeName] = [] { return std::make_shared<T>(); };
    }
    bool Has(std::string_view typeName) const { return factories.count(std::string(typeName)) > 0; }
    std::shared_ptr<Component> Create(std::string_view typeName) const;

private:
    std::map<std::string, Factory> factories;
};

class TemplateLibrary {
public:
    explicit TemplateLibrary(Engine& engine) : owner(engine) {}

    // The parsed template, read once and cached. nullptr when the name is refused, missing
    // or does not parse (each logged once).
    const Json* Find(std::string_view name);
    bool Exists(std::string_view name);
    // Builds the template's tree under parent (or as a root). nullptr when it cannot be found.
    Object* Instantiate(std::string_view name, Object* parent = nullptr);
    // Builds a tree from an inline description; sourceName is used in error lines.
    Object* InstantiateJson(const Json& spec, Object* parent, std::string_view sourceName);
    // Builds several root objects as one batch (a scene): references between them resolve
    // before any of them wakes up.
    std::vector<Object*> InstantiateMany(const Json& specs, std::string_view sourceName);
    // Template names in a content folder, in a fixed (case-insensitive alphabetical) order.
    std::vector<std::string> ListFolder(std::string_view folder) const;
    void ClearCache() {
        cache.clear();
        cycles.clear();
    }

    // A template that includes itself, directly or through others, is refused with one line
    // before anything is built; one instantiation makes at most this many objects.
    static constexpr size_t MAX_OBJECTS_PER_INSTANTIATION = 20000;

private:
    std::string FindCycle(const Json& spec, std::vector<std::string>& chain);
    // Logs and returns true when `spec` (the template `key`, or an inline description when
    // `key` is empty) reaches a cycle of templates.
    bool RefuseCycle(const Json& spec, std::string_view sourceName, const std::string& key);
    Object* Build(const Json& spec, Object* parent, std::string_view sourceName);

    Engine& owner;
    std::map<std::string, std::unique_ptr<Json>> cache; // lower-case name -> parsed (null = failed)
    std::map<std::string, std::string> cycles;          // lower-case name -> its cycle, "" for none
};

} // namespace engine

#include "engine/core/Object.h"

template <class T> T* engine::Fields::ComponentRef(const char* key) const {
    Object* o = ObjectRef(key);
    return o ? o->GetComponent<T>() : nullptr;
}
