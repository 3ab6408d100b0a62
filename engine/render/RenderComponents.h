#pragma once
// Registers the drawing components with the component registry: "Camera", "ShapeRenderer",
// "SpriteRenderer", "LineRenderer", "TextRenderer", "ParticleSystem". Called once at start.
namespace engine {
void RegisterRenderComponents();
}
