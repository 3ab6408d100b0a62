/*
 * Copies a y position into z, repeatedly through CorrectDepth or once through SortingOrder.
 */
#include "battle/CorrectDepth.h"

#include "engine/render/RendererComponent.h"

namespace battle {

void SetRenderLayer(engine::Object& object, float z) {
    engine::Vec3 p = object.transform().position();
    object.transform().SetPosition(engine::Vec3{p.x, p.y, z});
}

void SetRenderLayer(engine::Object& object, const engine::Object* reference) {
    const engine::Object& from = reference ? *reference : object;
    SetRenderLayer(object, from.transform().position().y);
}

void CorrectDepth::Update() {
    // An empty target is filled with the component's own object, which later frames then keep
    // using.
    if (!target) target = &object();
    SetRenderLayer(object(), target.get());
}

void SortingOrder::Start() {
    if (auto* renderer = object().GetComponentInChildren<engine::RendererComponent>())
        renderer->SetSortingLayer("Stage");
    // Runs even when no renderer was found; at y = -2 the object gets z = -2.
    SetRenderLayer(object(), nullptr);
}

} // namespace battle
