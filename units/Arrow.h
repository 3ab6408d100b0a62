#pragma once
// Every flying projectile: arrows, the thrown spear, the arrow rain. A launcher takes one
// from the pool by effect name, fills damage, side and launch height and calls Init; it flies
// as a body, hits the first suitable enemy whose box it enters and sticks or vanishes.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "units/UnitBody.h"

#include <string>

namespace battle {
class Team;
}

namespace units {

class Unit;

class Arrow : public engine::Component, public TriggerReceiver {
public:
    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnTriggerBody(UnitBody& other) override;

    void Init(engine::Vec2 direction, float power, Unit* shooter);
    void SetInActive();
    void AlignToVelocity();
    void Land(engine::Object* hitTransform, Unit* hitUnit, bool stick);

    float launchY = 0.0f;
    UnitBody* body = nullptr;
    float damage = 0.0f;
    battle::Team* team = nullptr;
    bool hasLanded = false;
    Unit* shooter = nullptr;
    float projectileSpeed = 15.0f;
    bool hasEffect = false;
    engine::Object* ArrowEffect = nullptr;
    engine::Vec3 baseScale{0.0f, 0.0f, 0.0f};
    bool doesStickIn = true;
    bool causesHeadShotAnimation = true;
    int poisonAmount = 0;
    bool hasReducedDamageToStatue = false;
    float statueDamageFactor = 0.3f;
    // Pooled burst placed at the tip when an arrow with a trail lands.
    std::string impactEffect = "ArrowImpact";
    // Gravity on the flight, in units per second squared (downward): the battle's one value
    // (BodyWorld::gravity), taken when the arrow is launched.
    float gravity = 9.81f;
};

} // namespace units
