#pragma once
// The battle's template registry and the pools of their copies: unit templates (folder
// "Units"), effect templates (folder "Effects") and, in full pools, the power templates
// (folder "Spells": one inactive copy each, read for its item; a cast builds a new object). A copy is free again as soon as it (or its
// parent) is inactive; nothing is given back explicitly. The registry belongs to one engine;
// a GamePool component in the scene ties it to the scene (disabled: pools dropped).
#include "engine/core/Component.h"
#include "progress/ShopItemType.h"
#include "progress/UnitType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Object;
} // namespace engine

namespace units {
class Unit;
}

namespace powers {
class Spell;
}

namespace battle {

using UnitType = progress::UnitType;

class ObjectPool {
public:
    ObjectPool(engine::Engine& engine, std::string templateName, int count);
    // The first inactive, not destroyed copy, activated; a new copy when all are in use.
    // A free copy under an inactive parent is moved to the root first. Null when the
    // template cannot be built.
    engine::Object* Take();
    engine::Object* AddInstance();

    std::string templateName;
    std::vector<engine::Handle<engine::Object>> instances;

private:
    engine::Engine& owner;
};

class GamePool : public engine::Component {
public:
    // Builds the pools once per engine (light: one copy per unit template and no effects).
    static void Init(engine::Engine& engine, bool light);
    static bool DidInit(engine::Engine& engine);
    // A copy of the kind's template; null (logged) when the kind has none.
    static engine::Object* GetUnit(engine::Engine& engine, UnitType type);
    static units::Unit* GetUnitPrefab(engine::Engine& engine, UnitType type);
    // A fresh copy of "Units/" + name, outside every pool (the armory dresses its previews
    // with it and owns it); null (logged by the loader) when there is no such template.
    static engine::Object* GetUnitPrefabForArmory(engine::Engine& engine, const std::string& name);
    // A copy of the named effect; null (logged once per name) when there is no template.
    static engine::Object* GetEffect(engine::Engine& engine, const std::string& name);
    static bool HasEffect(engine::Engine& engine, const std::string& name);
    // The first power template (in folder order) whose item is the one asked for, and its
    // template name; null when the item has none (or the pools are light).
    static powers::Spell* GetSpellPrefab(engine::Engine& engine, progress::ShopItemType item);
    static const std::string* GetSpellTemplateName(engine::Engine& engine, progress::ShopItemType item);
    // Forgets every pool of the engine.
    static void Teardown(engine::Engine& engine);
    // The store's weapon and armour pictures, prepared once at the first start of the menu:
    // every attachment of the soldier and miner skeletons, drawn alone and fitted into a
    // square picture registered as "Gear/<attachment name>".
    static void InitWeaponsAndArmorSprites(engine::Engine& engine);
    static const std::vector<std::string>& WeaponsAndArmorSprites();
    // The picture of an attachment by its name; the empty text when the table has none.
    static std::string GetWeaponAndArmorSprite(std::string_view attachmentName);

    void OnDisable() override;
};

} // namespace battle
