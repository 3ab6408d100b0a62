/*
 * Enters the drawing component types in the global registry, each under a string equal to its
 * class name. Those strings are the registry keys, so renaming a class here need not change its
 * key, but changing a string does.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry& registry = ComponentRegistry::Global();
    registry.Register<Camera>("Camera");
    registry.Register<ShapeRenderer>("ShapeRenderer");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<TextRenderer>("TextRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
}

} // namespace engine
