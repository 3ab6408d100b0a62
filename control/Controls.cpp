/*
 * Drives the selected unit from an on-screen joystick and two buttons, or from the keyboard.
 * Update runs per frame: it moves the knob, records its direction for the sweep gesture, triggers
 * the button actions and refreshes the cooldown images. FixedUpdate samples the buttons and turns
 * the joystick offset or the keys into a run. The two halves share state: Update acts on the
 * button flags of the latest FixedUpdate, and FixedUpdate on the joystickActive flag of the latest
 * Update.
 */
#include "control/Controls.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "control/HudController.h"
#include "control/UserInterface.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ai/MinerAI.h"
#include "units/Brantor.h"
#include "units/Giant.h"
#include "units/Miner.h"
#include "units/Pikovar.h"
#include "units/Unit.h"
#include "units/Zorcanth.h"

#include <cmath>

namespace control {

namespace {

using Type = units::Unit::Type;

bool IsSpearKind(Type t) { return t == Type::PIKOVAR || t == Type::PIKOVAR_KASTREL; }

// The mine the miner's AI holds a spot at; direct control mines that one.
units::Mine* WorkedMine(units::Unit& unit) {
    auto* brain = dynamic_cast<ai::MinerAI*>(unit.ai.get());
    return brain ? brain->mine.get() : nullptr;
}

// False means nothing was mined, because the unit is no miner or its AI holds no mine. Callers
// then fall back to another action: Special blocks and the space key attacks.
bool MineGold(units::Unit& unit) {
    auto* miner = dynamic_cast<units::Miner*>(&unit);
    units::Mine* mine = miner ? WorkedMine(unit) : nullptr;
    if (!mine) return false;
    miner->MineGold(mine);
    return true;
}

// Does not wrap around: -179 and 180 are 359 apart here, which is why the left sector is tested
// against both 180 and -180.
bool Near(float angle, float target) { return std::fabs(angle - target) < Controls::SECTOR_DEGREES; }

bool IsGiantKind(Type t) { return t == Type::GIANT || t == Type::GIANT_LEADER; }

void SetFill(const engine::Handle<engine::Image>& image, float amount) {
    if (engine::Image* i = image.get()) i->SetFillAmount(engine::Clamp01(amount));
}

} // namespace

void Controls::Configure(const engine::Fields& fields) {
    joystick = engine::Handle<engine::Object>(fields.ObjectRef("joystick"));
    attackButton = engine::Handle<engine::Object>(fields.ObjectRef("attackButton"));
    blockButton = engine::Handle<engine::Object>(fields.ObjectRef("blockButton"));
    primaryCooldown = engine::Handle<engine::Image>(fields.ComponentRef<engine::Image>("primaryCooldown"));
    sceondaryCooldown = engine::Handle<engine::Image>(fields.ComponentRef<engine::Image>("sceondaryCooldown"));
    TipText = engine::Handle<engine::Object>(fields.ObjectRef("TipText"));
    hintText = engine::Handle<engine::LocalizedText>(fields.ComponentRef<engine::LocalizedText>("hintText"));
    fields.Read("hintWithoutSecondTerm", hintWithoutSecondTerm);
}

void Controls::Start() {
    // The knob's rest point is where the layout puts it; lay it out before reading it.
    if (joystick) {
        engine::RectOf(*joystick).WorldCorners();
        joystickOrigin = joystick->transform().localPosition;
    }
    joystickCurrentTouchOrigin = joystickOrigin;
}

void Controls::OnEnable() {
    // Update may run before FixedUpdate has sampled the buttons; flags left from earlier use would
    // then trigger an action for the new unit.
    attackPressed = false;
    specialPressed = false;
    units::Unit* unit = ControlledUnit();
    if (!unit || !blockButton) return;
    // The stomp button is the giant leader's, or a giant's whose skin unlocks it.
    if (unit->type == Type::GIANT_LEADER) blockButton->SetActive(true);
    else if (unit->type == Type::GIANT) blockButton->SetActive(unit->GetCurrentSkin().doesUnlockExtraSpell);
    if (engine::LocalizedText* hint = hintText.get(); hint && !hintWithoutSecondTerm.empty()) {
        // The original term is saved once, before it is ever replaced. Reading it again on a later
        // enable could save the replacement as the original.
        if (hintTerm.empty()) hintTerm = hint->termKey;
        hint->SetTerm(blockButton->activeSelf() ? hintTerm : hintWithoutSecondTerm);
    }
}

// The type is tested first, so other units cost no cast. The cast itself is repeated only when the
// unit changes.
units::Zorcanth* Controls::ControlledMage(units::Unit& unit) {
    if (unit.type != Type::ZORCANTH) return nullptr;
    if (&unit != castFor) {
        castFor = &unit;
        castMage = dynamic_cast<units::Zorcanth*>(&unit);
        // castFor vouches for both cached pointers, so the other one is cleared rather than left
        // pointing at the previous unit.
        castGiant = nullptr;
    }
    return castMage;
}

units::Giant* Controls::ControlledGiant(units::Unit& unit) {
    if (!IsGiantKind(unit.type)) return nullptr;
    if (&unit != castFor) {
        castFor = &unit;
        castGiant = dynamic_cast<units::Giant*>(&unit);
        castMage = nullptr;
    }
    return castGiant;
}

// Asks for activeInHierarchy, so a button that is switched on inside a hidden panel does not count
// as shown.
bool Controls::StompShown() const { return blockButton && blockButton->activeInHierarchy(); }

// The first matching kind decides. A giant without a visible stomp button therefore does nothing
// instead of blocking, while a miner without a mine does block.
void Controls::Special(units::Unit& unit) {
    if (units::Zorcanth* mage = ControlledMage(unit)) {
        mage->CastSummon();
    } else if (units::Giant* giant = ControlledGiant(unit)) {
        // Only where the panel shows the stomp: the keyboard follows the touch rule.
        if (StompShown()) giant->CastStun();
    } else if (!(unit.type == Type::MINER && MineGold(unit))) {
        unit.Block();
    }
}

// Null without a user interface or a selection, so callers must check it.
units::Unit* Controls::ControlledUnit() const {
    return UserInterface::instance ? UserInterface::instance->UnitSelected() : nullptr;
}

float Controls::Now() const { return engine().time().time; }

// A button counts as held while its animator plays "Pressed", or, without an animator,
// while the pointer holds it down.
bool Controls::Held(const engine::Handle<engine::Object>& button) {
    if (!button || !button->activeInHierarchy()) return false;
    // An animator that has no "Pressed" state cannot tell, so the selectable is asked in that case
    // too.
    if (auto* animator = button->GetComponent<engine::Animator>(); animator && animator->HasState("Pressed"))
        return animator->IsInState("Pressed");
    auto* selectable = button->GetComponent<engine::Selectable>();
    return selectable && selectable->CurrentSelectionState() == engine::SelectionState::PRESSED;
}

// Opposite keys do not cancel out: D overrides A, and W overrides S. Normalizing keeps diagonals
// from being faster, as D with W gives (0.71, 0.71) before scaling; the zero check comes first
// because a zero vector has no direction.
engine::Vec2 Controls::KeyboardDirection() const {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return {};
    using engine::Key;
    engine::Vec2 v;
    if (input->GetKey(Key::A)) v.x = -1.0f;
    if (input->GetKey(Key::D)) v.x = 1.0f;
    if (input->GetKey(Key::S)) v.y = -1.0f;
    if (input->GetKey(Key::W)) v.y = 1.0f;
    if (v.x == 0.0f && v.y == 0.0f) return {};
    return v.Normalized() * KEYBOARD_SCALE;
}

void Controls::SpecialMove(units::Unit& unit) {
    if (unit.type == Type::BRANTOR) {
        if (auto* sword = dynamic_cast<units::Brantor*>(&unit)) sword->JumpAttack();
    } else if (IsSpearKind(unit.type)) {
        if (auto* spear = dynamic_cast<units::Pikovar*>(&unit)) spear->ThrowSpear();
    }
}

void Controls::KeyboardActions(units::Unit& unit) {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    using engine::Key;
    // GetKey reports a key for as long as it is held, so the action is requested again on each
    // fixed step.
    if (input->GetKey(Key::Q)) {
        // Mirrors the swapped buttons of the miner's panel: Q attacks, while space mines and
        // attacks only when there is no mine.
        if (unit.type == Type::MINER) unit.Attack();
        else Special(unit);
    }
    if (input->GetKey(Key::SPACE) && !(unit.type == Type::MINER && MineGold(unit))) unit.Attack();
    if (input->GetKey(Key::F)) SpecialMove(unit);
}

void Controls::FixedUpdate() {
    units::Unit* unit = ControlledUnit();
    // Cleared before the early returns, so a missing, dead or standing unit leaves no old force
    // behind.
    lastRunForce = {};
    if (!unit || unit->IsDead()) return;
    // On the miner's panel the big button mines and the other one attacks.
    bool miner = unit->type == Type::MINER;
    bool bigHeld = Held(attackButton), otherHeld = Held(blockButton);
    attackPressed = miner ? otherHeld : bigHeld;
    specialPressed = miner ? bigHeld : otherHeld;
    units::Zorcanth* mage = ControlledMage(*unit);
    bool atLimit = mage && mage->GetMaxMinion();
    if (TipText && TipText->activeSelf() != atLimit) TipText->SetActive(atLimit);
    // Interactable should be the opposite of atLimit, so equal values mean the button is out of
    // date; it is touched only then.
    if (mage && blockButton)
        if (auto* b = blockButton->GetComponent<engine::Selectable>(); b && b->IsInteractable() == atLimit) b->SetInteractable(!atLimit);

    auto* input = engine().Get<engine::InputSystem>();
    engine::Vec2 v;
    if (joystickActive) {
        HudController* hud = HudController::instance;
        // The knob that was moved belongs to the HUD's current panel, which need not be this
        // object; its offset must be taken from that panel's own rest point.
        const Controls* panel = hud && hud->currentControls ? hud->currentControls.get() : this;
        if (panel->joystick) {
            engine::Vec3 d = panel->joystick->transform().localPosition - panel->joystickOrigin;
            v = engine::Vec2{d.x, d.y};
            if (v.Length() > 1.0f) v = v.Normalized();
        }
    }
    if (input && input->isKeyboardBuild()) {
        KeyboardActions(*unit);
        // The joystick wins over the movement keys, while the action keys work alongside it.
        if (!joystickActive) v = KeyboardDirection();
    }
    battle::Team* side = unit->team;
    if (side && side->wall) {
        float d = static_cast<float>(side->direction);
        // Multiplying by the direction lets one comparison serve both sides. With direction -1, a
        // wall at 20 and a unit at 22, -22 < -20 holds, so a unit behind its own wall gets no run
        // order. The button flags and key actions were already handled above.
        if (unit->X() * d < side->wall->transform().position().x * d) return;
    }
    if (v.x == 0.0f && v.y == 0.0f) return;
    lastRunForce = engine::Vec2{v.x * unit->runPower, v.y * unit->runPower};
    unit->Run(lastRunForce.x, lastRunForce.y, true);
}

void Controls::ButtonActions(units::Unit& unit) {
    // With both buttons held the attack wins and the special action is not requested.
    if (attackPressed) {
        unit.Attack();
        return;
    }
    if (specialPressed) Special(unit);
}

// The fill is the inverse of the cooldown value: 0.25 left shows as 0.75 filled. A giant has one
// such value and leaves the primary image alone.
void Controls::UpdateCooldowns(units::Unit& unit) {
    if (units::Zorcanth* mage = ControlledMage(unit)) {
        SetFill(primaryCooldown, 1.0f - mage->StunCooldown());
        SetFill(sceondaryCooldown, 1.0f - mage->SummonCooldown());
    } else if (units::Giant* giant = ControlledGiant(unit)) {
        SetFill(sceondaryCooldown, 1.0f - giant->StunCooldown());
    }
}

void Controls::MoveKnob(const engine::Touch& touch) {
    if (!joystick) return;
    if (touch.phase == engine::TouchPhase::BEGAN) joystickCurrentTouchOrigin = engine::Vec3{touch.position, 0.0f};
    engine::Vec2 local = touch.position;
    // The knob moves in its parent's space, so the screen position is converted first; without a
    // parent it is used unchanged.
    if (engine::Object* parent = joystick->parent()) local = parent->transform().InverseTransformPoint(touch.position);
    engine::Vec3 knob{local.x, local.y, joystickOrigin.z};
    engine::Vec3 offset = knob - joystickOrigin;
    engine::Vec2 flat{offset.x, offset.y};
    // Beyond KNOB_RANGE the knob stays on the rim in the direction of the finger, so the touch may
    // wander further without losing control.
    if (flat.Length() > KNOB_RANGE) {
        flat = flat.Normalized() * KNOB_RANGE;
        knob = engine::Vec3{joystickOrigin.x + flat.x, joystickOrigin.y + flat.y, joystickOrigin.z};
    }
    joystick->transform().localPosition = knob;
    RecordJoystickDirection(flat);
    // Tells the next FixedUpdate to read the knob. Update clears the flag before going through the
    // touches, so it holds only while a finger steers.
    joystickActive = true;
}

void Controls::Update() {
    if (engine().time().timeScale == 0.0f || !UserInterface::instance) return;
    units::Unit* unit = ControlledUnit();
    HudController* hud = HudController::instance;
    if (!unit || !hud || !hud->currentControls) return;
    UpdateCooldowns(*unit);
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    // The mouse is a touch too, so the on-screen panel works on a desktop as on a phone.
    joystickActive = false;
    engine::Vec2 screen{engine::SCREEN_WIDTH_PIXELS, engine::SCREEN_HEIGHT_PIXELS};
    for (const engine::Touch& t : input->Touches()) {
        // Runs once per touch, so without a touch neither the gesture nor the buttons act here.
        // The gesture goes before the button actions, and recognising it uses it up, so a second
        // finger in the same frame does not repeat it.
        if (CheckSpecialMotion()) SpecialMove(*unit);
        ButtonActions(*unit);
        bool ended = t.phase == engine::TouchPhase::ENDED || t.phase == engine::TouchPhase::CANCELED;
        // Only the lower left quarter of the screen steers; touches elsewhere leave the knob
        // alone.
        if (!ended && t.position.x < screen.x / 2.0f && t.position.y < screen.y / 2.0f) MoveKnob(t);
    }
}

// Stamps the current time on the sector the knob is in, for CheckSpecialMotion to compare. The
// first sector that matches wins, so the order of the tests settles any overlap.
void Controls::RecordJoystickDirection(engine::Vec2 offset) {
    float angle = std::atan2(offset.y, offset.x) * 57.29578f;
    float now = Now();
    // Straight down stamps nothing, so a sweep from below starts its clock at the diagonal.
    if (Near(angle, -90.0f)) return;
    if (Near(angle, -45.0f)) downRightTime = now;
    else if (Near(angle, -135.0f)) downLeftTime = now;
    else if (Near(angle, 180.0f) || Near(angle, -180.0f)) leftTime = now;
    else if (Near(angle, 15.0f) || Near(angle, 45.0f)) return;
    else if (std::fabs(angle) < SECTOR_DEGREES) rightTime = now;
}

// Recognises a sweep from a lower diagonal to the same side while attack is held. With
// downRightTime 10.0 and rightTime 10.2 the order is right, and at 10.3 the 0.3 s since the
// diagonal must be less than GESTURE_SECONDS. The time runs from the diagonal, not from reaching
// the side.
bool Controls::CheckSpecialMotion() {
    if (!attackPressed) return false;
    float now = Now();
    if (downRightTime < rightTime && now - downRightTime < GESTURE_SECONDS) {
        // Clearing both stamps makes one sweep give one move: 0 < 0 is false, so the test fails
        // until the knob has passed both sectors again.
        downRightTime = rightTime = 0.0f;
        return true;
    }
    if (downLeftTime < leftTime && now - downLeftTime < GESTURE_SECONDS) {
        downLeftTime = leftTime = 0.0f;
        return true;
    }
    return false;
}

} // namespace control
