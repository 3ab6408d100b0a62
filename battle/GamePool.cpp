/*
 * Keeps ready-made copies of unit and effect templates for each engine, so a battle reuses objects
 * instead of creating them each time. Init fills a per-engine registry from the template folders,
 * and the getters read that registry by kind, item or name until Teardown empties it. A copy
 * counts as free whenever it is inactive, so switching it off is all it takes to give it back.
 * Spells are kept only as one inactive template and its name. Separately, the gear functions draw
 * one small picture per skeleton attachment and keep a sorted name table for lookups.
 */
#include "battle/GamePool.h"

#include "battle/UnitTypeNames.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "powers/Spell.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace battle {

namespace {

// The pools of one engine (a service, so two battles in one process keep their own).
struct PoolRegistry {
    bool didInit = false;
    // Size of the last build: true means one copy a kind and neither effects nor spells. Init
    // compares it with the new request to decide whether the pool can stay.
    bool light = false;
    // Handles rather than owning pointers: the templates are scene objects and can be destroyed
    // with their scene, which Init detects by testing them.
    std::map<UnitType, engine::Handle<units::Unit>> unitPrefabs;
    std::map<UnitType, std::unique_ptr<ObjectPool>> units;
    std::map<std::string, std::unique_ptr<ObjectPool>> effects;
    // Effect names already logged as missing. Neither Init nor Teardown clears it, so a name is
    // logged once for the registry's whole life.
    std::set<std::string> reportedMissing;
    struct SpellPrefab {
        engine::Handle<powers::Spell> spell;
        std::string templateName;
    };
    std::map<progress::ShopItemType, SpellPrefab> spells;
};

// Creates an empty registry on first use, so a getter called before Init finds empty maps and
// reports nothing found.
PoolRegistry& Registry(engine::Engine& engine) {
    if (auto* r = engine.Get<PoolRegistry>()) return *r;
    return *engine.Set<PoolRegistry>(std::make_shared<PoolRegistry>());
}

} // namespace

// Fills the pool up front with inactive copies. A copy that fails to instantiate is left out, so
// the pool may start with fewer than `count`.
ObjectPool::ObjectPool(engine::Engine& engine, std::string name, int count) : templateName(std::move(name)), owner(engine) {
    for (int i = 0; i < count; ++i)
        if (engine::Object* o = AddInstance()) o->SetActive(false);
}

// Returns the new copy without setting its active state: the constructor switches it off, Take
// switches it on. Null when the template cannot be instantiated, and then nothing is recorded.
engine::Object* ObjectPool::AddInstance() {
    engine::Object* o = owner.Instantiate(templateName);
    if (o) instances.emplace_back(o);
    return o;
}

// Hands out the first living copy that is inactive in the hierarchy, and grows the pool by one
// when there is none: with ten copies in use, the eleventh call instantiates another. The pool
// never refuses for being full; null means the template itself could not be instantiated. State
// left from the copy's last use is not reset here.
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
    if (r.didInit) {
        // The store's light pool (one copy a kind, no effects) is built in the store's scene
        // and its templates go with it: a battle after the store needs the full pool, built
        // anew, not the store's leftovers.
        const bool alive = std::all_of(r.unitPrefabs.begin(), r.unitPrefabs.end(),
                                       [](const auto& entry) { return static_cast<bool>(entry.second); });
        // A full pool also serves a light request, but a light pool does not serve a full one. One
        // dead unit template is enough to force a rebuild whatever the size.
        if (alive && (light || !r.light)) return;
    }
    r.light = light;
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
        // This object stays inactive as the kind's template, read through GetUnitPrefab. It is not
        // among the pool's copies, so Take never hands it out.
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
        // The key is the kind stored in the component, not the template's file name, so renaming a
        // template does not change how it is found.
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
            // The first template listed for an item wins; later ones are destroyed so that no
            // stray inactive object remains.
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

// Returns the shared inactive template, not a copy: a change made to it is seen by everyone who
// reads that kind. Null for an unknown kind.
units::Unit* GamePool::GetUnitPrefab(engine::Engine& engine, UnitType type) {
    PoolRegistry& r = Registry(engine);
    auto it = r.unitPrefabs.find(type);
    return it == r.unitPrefabs.end() ? nullptr : it->second.get();
}

// Bypasses the registry: each call instantiates a new object by template name, which no pool
// tracks or reuses. It works without Init.
engine::Object* GamePool::GetUnitPrefabForArmory(engine::Engine& engine, const std::string& name) {
    return engine.Instantiate("Units/" + name);
}

bool GamePool::HasEffect(engine::Engine& engine, const std::string& name) { return Registry(engine).effects.count(name) > 0; }

engine::Object* GamePool::GetEffect(engine::Engine& engine, const std::string& name) {
    PoolRegistry& r = Registry(engine);
    auto it = r.effects.find(name);
    if (it == r.effects.end()) {
        // insert reports true only the first time a name is added, which keeps an effect requested
        // over and over from flooding the log.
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

// The pointer leads into the registry's own map, so it is valid only until Teardown or a
// rebuilding Init clears the spells. Copy the string to keep it longer.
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
    // Makes the next Init build from scratch without testing the old templates.
    r.didInit = false;
    engine::LogInfo("pool", "Destroy the game pool");
}

void GamePool::OnDisable() { Teardown(engine()); }

namespace {
// One table for the whole process, unlike the pools: engines running side by side share it, and
// each InitWeaponsAndArmorSprites call refills it.
std::vector<std::string>& WeaponsAndArmorTable() {
    static std::vector<std::string> table;
    return table;
}

constexpr int GEAR_PICTURE_SIZE = 96;
// Pixels kept free on each side, which leaves 84 of the 96 for the piece.
constexpr float GEAR_MARGIN = 6.0f;
constexpr const char* GEAR_PREFIX = "Gear/";

// One attachment alone, fitted into a square picture (pixels, y down). Long thin pieces
// (swords, spears) lie on the diagonal so they fill the square.
bool GearPicture(const engine::Attachment& attachment, engine::SpriteDefinition& out) {
    // Starts inside out so that the first point sets all four bounds. With no points they stay
    // that way, and the size test below rejects the attachment.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    auto grow = [&](engine::Vec2 p, float r) {
        minX = std::min(minX, p.x - r), maxX = std::max(maxX, p.x + r);
        minY = std::min(minY, p.y - r), maxY = std::max(maxY, p.y + r);
    };
    for (const engine::Shape& shape : attachment.shapes) {
        // How far the drawn shape reaches beyond its points: the radius or half the wider line
        // end, whichever is larger.
        const float r = std::max(shape.radius, 0.5f * std::max(shape.width, shape.endWidth));
        for (engine::Vec2 p : shape.points) grow(p, r);
    }
    if (maxX <= minX || maxY <= minY) return false;
    // A capsule from (-4,0) to (4,0) with radius 1 has bounds 10 by 2; 10 exceeds 2.5 * 2, so it
    // is turned. At exactly 2.5 to 1 a piece stays upright.
    const bool diagonal = (maxX - minX) > 2.5f * (maxY - minY) || (maxY - minY) > 2.5f * (maxX - minX);
    const engine::Vec2 centre{0.5f * (minX + maxX), 0.5f * (minY + maxY)};
    // Moves the centre to the origin and turns thin pieces by 45 degrees, wide ones
    // counter-clockwise and tall ones clockwise, so that either way the right or top end points to
    // the upper right. The capsule's end (4,0) becomes about (2.83,2.83).
    auto turn = [&](engine::Vec2 p) {
        engine::Vec2 d = p - centre;
        if (!diagonal) return d;
        const float c = 0.70710678f;
        return (maxX - minX) >= (maxY - minY) ? engine::Vec2{c * (d.x - d.y), c * (d.x + d.y)}
                                              : engine::Vec2{c * (d.x + d.y), c * (d.y - d.x)};
    };
    // Measured again after turning, because the first bounds no longer fit a turned piece. The
    // tiny start value keeps the division below defined.
    float extent = 1e-6f;
    for (const engine::Shape& shape : attachment.shapes) {
        const float r = std::max(shape.radius, 0.5f * std::max(shape.width, shape.endWidth));
        for (engine::Vec2 p : shape.points) {
            const engine::Vec2 t = turn(p);
            extent = std::max({extent, std::fabs(t.x) + r, std::fabs(t.y) + r});
        }
    }
    const float half = 0.5f * static_cast<float>(GEAR_PICTURE_SIZE);
    // For the same capsule the extent is 2.83 + 1 = 3.83 and the scale about 10.97. Its end lands
    // near pixel (79,17), and with the scaled radius it reaches 90, exactly the margin.
    const float scale = (half - GEAR_MARGIN) / extent;
    auto toPixels = [&](engine::Vec2 p) {
        const engine::Vec2 t = turn(p);
        return engine::Vec2{half + t.x * scale, half - t.y * scale};
    };
    out.width = out.height = GEAR_PICTURE_SIZE;
    out.commands.clear();
    for (const engine::Shape& shape : attachment.shapes) {
        std::vector<engine::Vec2> points;
        for (engine::Vec2 p : shape.points) points.push_back(toPixels(p));
        engine::DrawCommand c;
        // Shapes with too few points for their kind are skipped, since the cases index or need
        // those points. Radii and widths take the same scale as the positions, or strokes would
        // not match the outline.
        switch (shape.kind) {
        case engine::ShapeKind::POLYGON:
            if (points.size() < 3) continue;
            c = engine::DrawList::Polygon(std::move(points), shape.color);
            c.pointColors = shape.pointColors;
            break;
        case engine::ShapeKind::CIRCLE:
            if (points.empty()) continue;
            c = engine::DrawList::Circle(points[0], shape.radius * scale, shape.color);
            break;
        case engine::ShapeKind::CAPSULE:
            if (points.size() < 2) continue;
            c = engine::DrawList::Capsule(points[0], points[1], shape.radius * scale, shape.color);
            break;
        case engine::ShapeKind::LINE:
            if (points.size() < 2) continue;
            c = engine::DrawList::Polyline(std::move(points), shape.width * scale, shape.endWidth * scale, shape.color,
                                           shape.endColor);
            break;
        }
        c.space = engine::DrawSpace::SCREEN;
        out.commands.push_back(std::move(c));
    }
    // False when every shape was skipped, so the caller does not list an attachment with an empty
    // picture.
    return !out.commands.empty();
}
} // namespace

void GamePool::InitWeaponsAndArmorSprites(engine::Engine& engine) {
    std::vector<std::string>& table = WeaponsAndArmorTable();
    table.clear();
    auto* render = engine.Get<engine::RenderSystem>();
    for (const char* name : {"Soldier", "Miner"}) {
        std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonLibrary::Of(engine).Find(name);
        if (!data) continue;
        for (const engine::Skin& skin : data->skins) {
            skin.ForEachAttachment([&](int, const engine::Attachment& attachment) {
                // The first drawable attachment of a name supplies the picture, and the same name
                // in later skins is ignored. The search is linear because the table is not sorted
                // until the end.
                if (std::find(table.begin(), table.end(), attachment.name) != table.end()) return;
                engine::SpriteDefinition picture;
                if (!GearPicture(attachment, picture)) return;
                table.push_back(attachment.name);
                // Without a render system the names are still listed, but no pictures are
                // registered.
                if (render) render->sprites().Register(GEAR_PREFIX + attachment.name, std::move(picture));
            });
        }
    }
    // GetWeaponAndArmorSprite uses a binary search, which needs this order.
    std::sort(table.begin(), table.end());
}

const std::vector<std::string>& GamePool::WeaponsAndArmorSprites() { return WeaponsAndArmorTable(); }

// Gives the sprite name under which the picture was registered, so a listed "Helmet" yields
// "Gear/Helmet". An empty or unlisted name yields an empty string, as does any name before the
// table is filled.
std::string GamePool::GetWeaponAndArmorSprite(std::string_view attachmentName) {
    const std::vector<std::string>& table = WeaponsAndArmorTable();
    if (attachmentName.empty() || !std::binary_search(table.begin(), table.end(), attachmentName)) return {};
    return GEAR_PREFIX + std::string(attachmentName);
}

} // namespace battle
