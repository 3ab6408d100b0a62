#include "battle/GamePool.h"

#include "battle/UnitTypeNames.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "powers/Spell.h"
#include "units/Unit.h"

#include <set>

namespace battle {

namespace {

// The pools of one engine (a service, so two battles in one process keep their own).
struct PoolRegistry {
    bool didInit = false;
    std::map<UnitType, engine::Handle<units::Unit>> unitPrefabs;
    std::map<UnitType, std::unique_ptr<ObjectPool>> units;
    std::map<std::string, std::unique_ptr<ObjectPool>> effects;
    std::set<std::string> reportedMissing;
    struct SpellPrefab {
        engine::Handle<powers::Spell> spell;
        std::string templateName;
    };
    std::map<progress::ShopItemType, SpellPrefab> spells;
};

PoolRegistry& Registry(engine::Engine& engine) {
    if (auto* r = engine.Get<PoolRegistry>()) return *r;
    return *engine.Set<PoolRegistry>(std::make_shared<PoolRegistry>());
}

} // namespace

ObjectPool::ObjectPool(engine::Engine& engine, std::string name, int count) : templateName(std::move(name)), owner(engine) {
    for (int i = 0; i < count; ++i)
        if (engine::Object* o = AddInstance()) o->SetActive(false);
}

engine::Object* ObjectPool::AddInstance() {
    engine::Object* o = owner.Instantiate(templateName);
    if (o) instances.emplace_back(o);
    return o;
}

engine::Object* ObjectPool::Take() {
    for (auto& handle : instances) {
        engine::Object* o = handle.get();
        if (!o || o->IsDestroyed() || o->activeInHierarchy()) continue;
        // A copy left under a parent (a projectile stuck in a corpse that went inactive) would
        // stay invisible there: it comes back to the root first.
        if (o->parent()) o->SetParent(nullptr, true);
        o->SetActive(true);
        return o;
    }
    engine::Object* o = AddInstance();
    if (o) o->SetActive(true);
    return o;
}

void GamePool::Init(engine::Engine& engine, bool light) {
    PoolRegistry& r = Registry(engine);
    if (r.didInit) return;
    engine::LogInfo("pool", "Init Game Pool");
    r.unitPrefabs.clear();
    r.units.clear();
    r.effects.clear();
    r.spells.clear();
    int n = light ? 1 : 10;
    for (const std::string& name : engine.templates().ListFolder("Units")) {
        std::string templateName = "Units/" + name;
        engine::Object* prefab = engine.Instantiate(templateName);
        if (!prefab) continue;
        prefab->SetActive(false);
        prefab->SetName(name + " (template)");
        units::Unit* unit = prefab->GetComponent<units::Unit>();
        if (!unit) {
            engine.Destroy(prefab);
            continue;
        }
        if (r.unitPrefabs.count(unit->templateType)) {
            engine::LogError("pool", engine::Cat("two unit templates of kind ", UnitTypeName(unit->templateType), ": ", templateName));
            break;
        }
        r.unitPrefabs[unit->templateType] = unit;
        r.units[unit->templateType] = std::make_unique<ObjectPool>(engine, templateName, n);
    }
    if (!light)
        for (const std::string& name : engine.templates().ListFolder("Effects"))
            r.effects[name] = std::make_unique<ObjectPool>(engine, "Effects/" + name, n);
    if (!light)
        for (const std::string& name : engine.templates().ListFolder("Spells")) {
            std::string templateName = "Spells/" + name;
            engine::Object* prefab = engine.Instantiate(templateName);
            if (!prefab) continue;
            prefab->SetActive(false);
            prefab->SetName(name + " (template)");
            powers::Spell* spell = prefab->GetComponent<powers::Spell>();
            if (!spell) {
                engine::LogError("pool", engine::Cat(templateName, " has no power component"));
                engine.Destroy(prefab);
                continue;
            }
            if (r.spells.count(spell->item)) {
                engine::LogWarning("pool", engine::Cat("two power templates of item ", progress::ShopItemTypeName(spell->item),
                                                       ": ", templateName, " is not used"));
                engine.Destroy(prefab);
                continue;
            }
            r.spells[spell->item] = {spell, templateName};
        }
    r.didInit = true;
}

bool GamePool::DidInit(engine::Engine& engine) { return Registry(engine).didInit; }

engine::Object* GamePool::GetUnit(engine::Engine& engine, UnitType type) {
    PoolRegistry& r = Registry(engine);
    auto it = r.units.find(type);
    if (it == r.units.end()) {
        engine::LogError("pool", engine::Cat("no unit template of kind ", UnitTypeName(type)));
        return nullptr;
    }
    return it->second->Take();
}

units::Unit* GamePool::GetUnitPrefab(engine::Engine& engine, UnitType type) {
    PoolRegistry& r = Registry(engine);
    auto it = r.unitPrefabs.find(type);
    return it == r.unitPrefabs.end() ? nullptr : it->second.get();
}

bool GamePool::HasEffect(engine::Engine& engine, const std::string& name) { return Registry(engine).effects.count(name) > 0; }

engine::Object* GamePool::GetEffect(engine::Engine& engine, const std::string& name) {
    PoolRegistry& r = Registry(engine);
    auto it = r.effects.find(name);
    if (it == r.effects.end()) {
        if (r.reportedMissing.insert(name).second) engine::LogError("pool", engine::Cat("no effect template ", name));
        return nullptr;
    }
    return it->second->Take();
}

powers::Spell* GamePool::GetSpellPrefab(engine::Engine& engine, progress::ShopItemType item) {
    PoolRegistry& r = Registry(engine);
    auto it = r.spells.find(item);
    return it == r.spells.end() ? nullptr : it->second.spell.get();
}

const std::string* GamePool::GetSpellTemplateName(engine::Engine& engine, progress::ShopItemType item) {
    PoolRegistry& r = Registry(engine);
    auto it = r.spells.find(item);
    return it == r.spells.end() || !it->second.spell ? nullptr : &it->second.templateName;
}

void GamePool::Teardown(engine::Engine& engine) {
    PoolRegistry& r = Registry(engine);
    r.spells.clear();
    r.unitPrefabs.clear();
    r.units.clear();
    r.effects.clear();
    r.didInit = false;
    engine::LogInfo("pool", "Destroy the game pool");
}

void GamePool::OnDisable() { Teardown(engine()); }

namespace {
std::vector<std::string>& WeaponsAndArmorTable() {
    static std::vector<std::string> table;
    return table;
}
} // namespace

void GamePool::InitWeaponsAndArmorSprites(engine::Engine& engine) {
    (void)engine;
    WeaponsAndArmorTable().clear();
}

const std::vector<std::string>& GamePool::WeaponsAndArmorSprites() { return WeaponsAndArmorTable(); }

} // namespace battle
