#pragma once
// The bar above a unit: a fill that shows the health share in the side's colour, and a status
// icon (slow before burn before poison). The unit decides when the bar shows and how full it
// is (Unit::UpdateHealthBar); the bar shows that state each frame after the units' updates.
// Made from "Prefab/HealthBarCanvas" by Unit::CreateHealthBar.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

namespace units {

class Unit;

// A horizontal fill: the object's x scale is the share (its drawing grows from its left end).
void SetBarFill(engine::Object* bar, float fill);

class HealthBar : public engine::Component {
public:
    enum class Status { NONE, SLOW, BURN, POISON };

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

    // fill <- lerp(fill, share, rate).
    void SetBarAmount(float share, float rate);
    void SetFill(float share);
    void UpdateStatus(Unit& unit);
    void Show(bool shown);
    bool IsShown() const { return shown; }
    float Fill() const { return fill; }
    Status CurrentStatus() const { return status; }
    void SetColor(engine::Color color);

    engine::Object* bar = nullptr;
    engine::Color goodColor{0.2f, 0.85f, 0.25f, 1.0f};
    engine::Color badColor{0.9f, 0.15f, 0.1f, 1.0f};
    engine::Object* statusIndicator = nullptr;
    // The status icon's colours (the icon is one shape tinted per status).
    engine::Color poison{0.45f, 0.9f, 0.2f, 1.0f};
    engine::Color slow{0.45f, 0.75f, 1.0f, 1.0f};
    engine::Color burn{1.0f, 0.55f, 0.1f, 1.0f};
    // Barricades always take the bad colour.
    bool alwaysBadColor = false;

private:
    bool shown = true;
    float fill = 1.0f;
    Status status = Status::NONE;
    engine::Handle<Unit> owner;
    const engine::Object* unitParent = nullptr; // compared only, never followed
};

} // namespace units
