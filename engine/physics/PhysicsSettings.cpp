// Settings file, the factory the runtime calls and the template registration.
#include "engine/physics/PhysicsInternal.h"

#include "engine/base/Log.h"
#include "engine/core/Templates.h"

namespace engine {

void ReadPhysicsSettings(const Json& json, PhysicsSettings& settings, std::string_view source) {
    if (!json.is_object()) {
        LogWarning("physics", Cat(source, ": physics settings are not an object"));
        return;
    }
    // A missing gravity is passed over silently; a bad one is logged, and the layers are still
    // read.
    if (json.contains("gravity") && !TryReadVec2(json["gravity"], settings.gravity))
        LogWarning("physics", Cat(source, ": gravity is not a 2D vector"));
    // Takes the whole object, since "layers" and "ignoredPairs" sit beside "gravity" at the top
    // level.
    settings.layers.Read(json, source);
}

// Always ends in a world: without a settings file the defaults are used silently, and text that
// does not parse costs one warning.
std::shared_ptr<PhysicsWorld> CreatePhysicsWorld(Engine& engine) {
    PhysicsSettings settings;
    constexpr std::string_view name = "Settings/Physics";
    if (std::optional<std::string> text = engine.content().ReadText(name)) {
        Json json;
        std::string error;
        if (TryParseJson(*text, json, &error)) {
            ReadPhysicsSettings(json, settings, name);
        } else {
            LogWarning("physics", Cat(name, ".json does not parse (", error, "); using the built-in settings"));
        }
    }
    return std::make_shared<PhysicsWorld>(std::move(settings));
}

// The strings are separate from the class names, so renaming a class need not change the name it
// is registered under.
void RegisterPhysicsComponents() {
    ComponentRegistry& registry = ComponentRegistry::Global();
    registry.Register<Rigidbody2D>("Rigidbody2D");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<CapsuleCollider2D>("CapsuleCollider2D");
    registry.Register<PolygonCollider2D>("PolygonCollider2D");
}

} // namespace engine
