#pragma once
// The on-screen panel for the unit under direct control: a joystick in the lower-left
// quarter and two action buttons (attack, and block or the kind's special). It turns
// touches (the mouse is finger 0) and, on a keyboard, WASD, Space, Q and F into calls on the
// unit. The buttons' state is sampled in the physics step and acted on in the frame step.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Image;
class LocalizedText;
class Object;
struct Touch;
} // namespace engine

namespace units {
class Unit;
class Zorcanth;
class Giant;
} // namespace units

namespace control {

class Controls : public engine::Component {
public:
    // The knob stops this far (panel units) from its rest position.
    static constexpr float KNOB_RANGE = 75.0f;
    // Keyboard directions are scaled so that the unit's own force limit decides the speed.
    static constexpr float KEYBOARD_SCALE = 100.0f;
    // A gesture is a sweep from down-forward to forward within this many seconds.
    static constexpr float GESTURE_SECONDS = 0.7f;
    static constexpr float SECTOR_DEGREES = 15.0f;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

    virtual void PrimaryButton(bool pressed) { (void)pressed; }
    // The arrow the camera should follow (the archer's panel), or none.
    virtual engine::Object* ArrowToFollow() const { return nullptr; }
    virtual void SecondaryButton(bool pressed) { (void)pressed; }
    void RecordJoystickDirection(engine::Vec2 offset);
    bool CheckSpecialMotion();
    // The direction the keys point this step, normalised and scaled (zero when none is held).
    engine::Vec2 KeyboardDirection() const;
    // The force asked of the unit by the last physics step (zero when it did not run).
    engine::Vec2 lastRunForce;

    engine::Handle<engine::Object> joystick, attackButton, blockButton;
    engine::Vec3 joystickOrigin;
    engine::Vec3 joystickCurrentTouchOrigin;
    engine::Handle<engine::Image> primaryCooldown, sceondaryCooldown;
    engine::Handle<engine::Object> TipText;
    // The panel's key hint, and the term it shows while the second button is hidden (a plain
    // giant has no stomp, so its hint must not promise one); empty where the hint never changes.
    engine::Handle<engine::LocalizedText> hintText;
    std::string hintWithoutSecondTerm;
    bool attackPressed = false;
    bool specialPressed = false;
    bool joystickActive = false;
    float downRightTime = 0.0f, rightTime = 0.0f, downLeftTime = 0.0f, leftTime = 0.0f;

protected:
    units::Unit* ControlledUnit() const;
    float Now() const;
    void KeyboardActions(units::Unit& unit);
    void ButtonActions(units::Unit& unit);
    void SpecialMove(units::Unit& unit);
    // The second button or Q: summon, stomp (where the button shows), mine or block.
    void Special(units::Unit& unit);
    void UpdateCooldowns(units::Unit& unit);
    bool StompShown() const;
    // The controlled unit as a mage or a giant, looked up once per unit, not every step.
    units::Zorcanth* ControlledMage(units::Unit& unit);
    units::Giant* ControlledGiant(units::Unit& unit);
    void MoveKnob(const engine::Touch& touch);
    static bool Held(const engine::Handle<engine::Object>& button);

private:
    units::Unit* castFor = nullptr;
    units::Zorcanth* castMage = nullptr;
    units::Giant* castGiant = nullptr;
    std::string hintTerm; // the hint's own term, as the template gave it
};

} // namespace control
