#pragma once
// The panel of a directly controlled archer (all three archer kinds). The screen splits at
// 35 % of its width: on the left the joystick walks; on the right a slingshot drag aims,
// the pull's direction turning the bow and its length drawing it, while ten dots preview
// the flight; letting go shoots. With a mouse, holding the left button aims at the pointer
// and draws; releasing shoots. The eye button (or Shift) makes the camera follow the arrow.
#include "control/Controls.h"

#include <vector>

namespace units {
class Archer;
}

namespace control {

class ArcherControls : public Controls {
public:
    static constexpr float AIM_AREA_SPLIT = 0.35f;
    // Above this share of the screen's height a touch is not on the battlefield (the HUD row).
    static constexpr float AIM_AREA_TOP = 0.9f;
    // A pull shorter than this (pixels) aims without turning the archer.
    static constexpr float TURN_PIXELS = 10.0f;
    // Launch speed per unit of draw (the arrow's projectileSpeed); the dots cover one second.
    static constexpr float LAUNCH_SPEED = 15.0f;

    // What a slingshot pull means: the facing, the draw and the bow's angle (degrees, as the
    // archer's aimAngle wants it for that facing).
    struct Aim {
        float facing = 1.0f;
        float strength = 0.0f;
        float angle = 0.0f;
    };
    static Aim AimFromDrag(engine::Vec2 drag, float screenWidth, float facing);

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    engine::Object* ArrowToFollow() const override;

    void OnPointerDown() { followArrow = true; }
    void OnPointerUp() { followArrow = false; }
    // Places the dots along the flight from origin (world) and shows them.
    void ShowTrajectory(engine::Vec2 origin, engine::Vec2 direction, float power);
    void HideTrajectory();
    // The world point of dot i, as last placed.
    const std::vector<engine::Vec2>& TrajectoryPoints() const { return dotWorld; }

    engine::Handle<engine::Object> arrowCam, predictionPointsParent, arrow;
    std::vector<engine::Handle<engine::Object>> predictionPoints;
    int predictionBallCount = 10;
    engine::Vec3 attackButtonHome;
    engine::Vec2 aimTouchStart;
    bool followArrow = false;
    bool isAimDragging = false;

private:
    units::Archer* ControlledArcher() const;
    void TouchAim(units::Archer& archer);
    void MouseAim(units::Archer& archer);
    void AimAt(units::Archer& archer, float angle, float facing, float power);
    mutable units::Unit* castFor = nullptr;
    mutable units::Archer* castArcher = nullptr;
    int seenArrows = 0;
    bool shiftFollow = false;
    bool mouseAiming = false;
    std::vector<engine::Vec2> dotWorld;
};

} // namespace control
