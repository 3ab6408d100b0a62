#pragma once
// Keeps an object's drawing depth right on the battlefield: lower on screen draws in front,
// so z follows y.
#include "engine/core/Engine.h"

namespace battle {

// Keeps its own object's x and y and sets its z (drawing depth) to z.
void SetRenderLayer(engine::Object& object, float z);
// Sets the object's z to the reference's y, or to its own y when the reference is null.
void SetRenderLayer(engine::Object& object, const engine::Object* reference);

// Every frame the object's z follows `target`'s y (none: its own), so a part such as a
// shadow or a carried item sorts with another object.
class CorrectDepth : public engine::Component {
public:
    engine::Handle<engine::Object> target;

    void Configure(const engine::Fields& fields) override { target = fields.ObjectRef("target"); }
    void Update() override;
};

// For static scenery placed on the battlefield: once, at start, the first renderer below the
// object draws on the "Stage" layer and the object's z follows its own y.
class SortingOrder : public engine::Component {
public:
    void Start() override;
};

} // namespace battle
