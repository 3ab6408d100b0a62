#pragma once
// Battlefield input: the unit under direct control (at most one of the player's side), taken
// by a tap on or near it and released by a double tap on the background, the deselect
// button, its death or the end of the battle; taps told from horizontal swipes; the camera
// kept on the controlled unit; the star markers over both sides' controlled units; and, in
// developer runs only, a row of test keys.
//
// A touch is judged once, when it begins: one that began on a HUD element stays a HUD touch
// until it ends, so lifting it over the battlefield never selects a unit.
#include "engine/base/Vec.h"
#include "engine/render/Renderer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

#include <map>

namespace engine {
class Object;
class ScrollRect;
struct Touch;
} // namespace engine

namespace battle {
class GameController;
class Team;
} // namespace battle

namespace units {
class Unit;
}

namespace control {

class EffectButton;

class UserInterface : public engine::Component {
public:
    // Pointer within this many world units of an own unit takes control of it.
    static constexpr float SELECT_DISTANCE = 2.0f;
    // Faster than this (world units per second) sideways, a drag is a swipe.
    static constexpr float SWIPE_SPEED = 5.0f;
    // Two pointer-ups on the background closer than this (seconds) release control.
    static constexpr float SCROLL_DOUBLE_TAP_SECONDS = 0.6f;

    inline static UserInterface* instance = nullptr;
    // Developer shortcuts (the test keys) answer only when the game runs with --dev.
    inline static bool developerShortcuts = false;

    ~UserInterface() override;
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    units::Unit* UnitSelected() const;
    void SetUnitSelected(units::Unit* unit);
    void DeselectUnit() { SetUnitSelected(nullptr); }
    void PointerUpOnScrollView();
    // Whether the finger's touch is over a HUD element (the background button and the
    // battlefield scroll view do not count).
    bool WasJustADamnedButton(const engine::Touch& touch) const;
    bool IsOverHudElement(engine::Vec2 screenPoint) const;
    void TrySelectUnitAtPointer();
    void FollowControlledUnit();
    void HandleFieldTouches();
    void RefreshControlledUnit();
    void HandleDebugKeys();
    // Moves a side's star marker (a HUD object, in screen pixels) halfway toward the point
    // above the side's controlled unit; hides it while the side controls none.
    static void UpdateTeamMarker(engine::Object* marker, battle::Team* side);
    // World point the star marker of a controlled unit aims at: just above its head.
    static engine::Vec2 StarAnchor(const units::Unit& unit);
    // The battle camera as the renderer's view, for turning screen points into world points.
    static engine::CameraView BattleView(const battle::GameController& gc);
    // The current touch (or the mouse) is over the shown panel's joystick ring.
    bool PointerOnJoystick() const;
    // The background button's double click; it leaves alone a unit that the same tap has just
    // switched to through the background's pointer-up.
    void OnDoubleClickDeselect();

    bool isJoystickTouch = false;
    bool isControlTouch = false;
    bool isUnitSelectionEnabled = true;
    bool isCameraMovementEnabled = true;
    engine::Handle<EffectButton> ClickButton;
    engine::Handle<engine::ScrollRect> backgroundScroll;
    engine::Handle<engine::Object> playerStar, enemyStar;
    bool isSwipe = false;
    // No earlier tap yet: the first pointer-up can never make a double tap.
    float lastScrollTapTime = -1.0e9f;
    bool debugKeyLatch = false;
    bool isFieldTouch = false;

private:
    engine::Handle<units::Unit> controlledUnit;
    // Fingers whose touch began over a HUD element, until they end.
    std::map<int, bool> hudTouches;
    // A pointer-up was seen on the background since the last frame step.
    long switchedFrame = -1;
};

// The HUD's button with long press, double click and pointer-up events. The one named
// "ClickButton" lies behind the HUD over the whole battlefield.
class EffectButton : public engine::Button {
public:
    engine::UiEvent<> my_onLongPress;
    engine::UiEvent<> my_onDoubleClick;
    engine::UiEvent<> my_onUpClick;
    float longPressDelay = 0.6f;
    bool isPressed = false;
    float pressTime = 0.0f;
    bool longPressFired = false;
    float lastTapTime = 0.0f;

    void Configure(const engine::Fields& fields) override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void CheckLongPress();
    bool IsPointerOverClickButton(engine::Vec2 screenPoint) const;

    engine::UiEvent<>& OnLongPress() { return my_onLongPress; }
    engine::UiEvent<>& OnDoubleClick() { return my_onDoubleClick; }
    engine::UiEvent<>& OnUpClick() { return my_onUpClick; }
};

// Keeps the background scroll view and the battle camera in step: dragging the view moves
// the camera, and a camera moved by anything else moves the view. Sizes the content so that
// the view's travel is the camera's range.
class BattlefieldScroll : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

private:
    void FitContent();
    float fittedWidth = -1.0f;
};

} // namespace control
