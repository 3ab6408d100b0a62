/*
 * Keeps the pointer and on/off state of the widgets and fires their listeners on clicks. Pointer
 * events only set flags; the selection state is worked out from them on demand and reaches the
 * target graphic through ApplyTint. A click fires a button's listeners or flips a toggle, which
 * lets its group switch the others off or refuse the change. A group sees only registered toggles,
 * so toggles join when enabled and leave when disabled, destroyed or moved to another group.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

// ---- Selectable ---------------------------------------------------------------------------

void Selectable::Configure(const Fields& fields) {
    fields.Read("interactable", interactable);
    fields.Read("normalColor", normalColor);
    fields.Read("highlightedColor", highlightedColor);
    fields.Read("pressedColor", pressedColor);
    fields.Read("disabledColor", disabledColor);
    if (fields.Has("targetGraphic")) targetGraphic = fields.ComponentRef<Graphic>("targetGraphic");
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = object().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Cleared before tinting, so the widget is not left looking pressed or highlighted, nor comes
    // back that way if the up or exit event never arrives.
    pointerDown = false;
    pointerInside = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(object()); }

// The order is the priority: a disabled widget ignores the pointer. Held with the pointer moved
// off it reads as normal, and as pressed again once the pointer returns.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::DISABLED;
    if (pointerDown && pointerInside) return SelectionState::PRESSED;
    if (pointerInside) return SelectionState::HIGHLIGHTED;
    return SelectionState::NORMAL;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // An inactive widget gets the normal colour even when it is not interactable.
    switch (isActiveAndEnabled() ? CurrentSelectionState() : SelectionState::NORMAL) {
    case SelectionState::NORMAL: g->tint = normalColor; break;
    case SelectionState::HIGHLIGHTED: g->tint = highlightedColor; break;
    case SelectionState::PRESSED: g->tint = pressedColor; break;
    case SelectionState::DISABLED: g->tint = disabledColor; break;
    }
}

void Selectable::OnPointerDown(PointerEventData&) { pointerDown = true; }
void Selectable::OnPointerUp(PointerEventData&) { pointerDown = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside = false; }

// ---- Button -------------------------------------------------------------------------------

void Button::Configure(const Fields& fields) {
    Selectable::Configure(fields);
    onClick.SetPersistentCalls(ReadPersistentCalls(fields, "onClick", object()));
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

// ---- Toggle -------------------------------------------------------------------------------

void Toggle::Configure(const Fields& fields) {
    Selectable::Configure(fields);
    // Written directly, so the starting value fires no listener and does not touch the group.
    fields.Read("isOn", on);
    if (fields.Has("group")) toggleGroup = fields.ComponentRef<ToggleGroup>("group");
    if (fields.Has("graphic")) graphic = fields.ComponentRef<Graphic>("graphic");
    onValueChanged.SetPersistentCalls(ReadPersistentCalls(fields, "onValueChanged", object()));
}

// Joining does not switch other toggles off; that happens in Set and SetGroup. The registered flag
// pairs each joining with one leaving.
void Toggle::OnEnable() {
    if (ToggleGroup* g = toggleGroup.get(); g && !registered) {
        g->Register(*this);
        registered = true;
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = toggleGroup.get(); g && registered) g->Unregister(*this);
    registered = false;
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = toggleGroup.get(); g && registered) g->Unregister(*this);
    registered = false;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // The old group must be left before the handle is replaced, or it would keep listing this
    // toggle. An inactive toggle only stores the new group and joins it in OnEnable.
    if (ToggleGroup* g = toggleGroup.get(); g && registered) g->Unregister(*this);
    registered = false;
    toggleGroup = newGroup;
    if (newGroup && isActiveAndEnabled()) {
        newGroup->Register(*this);
        registered = true;
        if (on) newGroup->NotifyToggleOn(*this, true);
    }
}

// With A on, turning B on switches A off first, so A's listeners hear false before B's hear true.
// Turning the only active one off is undone by the group; the value then equals before, and
// nothing fires.
void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    bool before = on;
    // Assigned before asking the group, so AnyTogglesOn does not count this toggle's old value.
    on = value;
    ToggleGroup* g = toggleGroup.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (on) g->NotifyToggleOn(*this, notify);
        else if (!g->allowSwitchOff && !g->AnyTogglesOn()) on = true; // the group keeps one on
    }
    ShowGraphic();
    if (notify && on != before) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!on);
}

// ---- ToggleGroup --------------------------------------------------------------------------

void ToggleGroup::Configure(const Fields& fields) { fields.Read("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::Register(Toggle& toggle) {
    for (const auto& h : toggles)
        if (h.get() == &toggle) return;
    toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also sweeps out handles whose toggle is gone.
    std::erase_if(toggles, [&](const Handle<Toggle>& h) { return !h || h.get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& h : toggles)
        if (Toggle* t = h.get(); t && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles)
        if (Toggle* t = h.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Copy: listeners may change the group.
    std::vector<Handle<Toggle>> current = toggles;
    for (const auto& h : current) {
        Toggle* t = h.get();
        // Checked afresh for each toggle, since a listener called earlier in the loop may have
        // changed or removed it.
        if (!t || t == &toggle || !t->isOn()) continue;
        // Set directly, not through Set, so the group's rules are not run again for each toggle it
        // switches off.
        t->on = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool previous = allowSwitchOff;
    // Raised for the loop, since Set would otherwise refuse to turn the last toggle off.
    allowSwitchOff = true;
    std::vector<Handle<Toggle>> current = toggles;
    for (const auto& h : current)
        if (Toggle* t = h.get()) t->Set(false, notify);
    allowSwitchOff = previous;
}

// ---- EventTrigger -------------------------------------------------------------------------

void EventTrigger::Configure(const Fields& fields) {
    onPointerDown.SetPersistentCalls(ReadPersistentCalls(fields, "onPointerDown", object()));
    onPointerUp.SetPersistentCalls(ReadPersistentCalls(fields, "onPointerUp", object()));
    onPointerClick.SetPersistentCalls(ReadPersistentCalls(fields, "onPointerClick", object()));
}

} // namespace engine
