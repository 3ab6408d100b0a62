#pragma once
// Widgets that react to the pointer: Button, Toggle (with ToggleGroup), and EventTrigger
// (listener lists for raw pointer events). A Selectable tints its target graphic by state:
// disabled when not interactable (own flag or a canvas group above), pressed while held
// with the pointer inside, highlighted while the pointer is over it, else normal.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <vector>

namespace engine {

class Graphic;
class ToggleGroup;

enum class SelectionState : std::uint8_t { NORMAL, HIGHLIGHTED, PRESSED, DISABLED };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic; // default: the graphic on the same object
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Fields: interactable, targetGraphic (object path), normalColor, highlightedColor,
    // pressedColor, disabledColor.
    void Configure(const Fields& fields) override;
    void Awake() override;
    void OnDisable() override;

    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    SelectionState CurrentSelectionState() const;
    // Writes the state's colour into the target graphic's tint (the UI does this before drawing).
    void ApplyTint();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    bool pointerDown = false;
    bool pointerInside = false;
};

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    // Fields: those of Selectable, plus onClick (template-bound calls).
    void Configure(const Fields& fields) override;
    // A click with any click count presses the button.
    void OnPointerClick(PointerEventData& data) override;
    // Fires onClick when active and interactable.
    void Press();
};

class Toggle : public Selectable, public PointerClickHandler {
public:
    // Shown while on (the check mark); optional.
    Handle<Graphic> graphic;
    // Fires with the new value on every change, both on and off (also when a group turns
    // this one off because another was turned on).
    UiEvent<bool> onValueChanged;

    // Fields: those of Selectable, plus isOn, group (object with a ToggleGroup), graphic
    // (object path), onValueChanged.
    void Configure(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isOn() const { return on; }
    // In a group that allows no "all off", turning the only toggle that is on off is refused
    // and fires nothing.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return toggleGroup.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool on = false;
    Handle<ToggleGroup> toggleGroup;
    bool registered = false;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Fields: allowSwitchOff.
    void Configure(const Fields& fields) override;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);
    std::vector<Handle<Toggle>> toggles;
};

// Listener lists for pointer events on an object (a scroll view's pointer-up, a button's
// down and up). Like any handler it takes those events from objects above it.
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
public:
    UiEvent<const PointerEventData&> onPointerDown;
    UiEvent<const PointerEventData&> onPointerUp;
    UiEvent<const PointerEventData&> onPointerClick;

    // Fields: onPointerDown, onPointerUp, onPointerClick (template-bound calls).
    void Configure(const Fields& fields) override;
    void OnPointerDown(PointerEventData& data) override { onPointerDown.Invoke(data); }
    void OnPointerUp(PointerEventData& data) override { onPointerUp.Invoke(data); }
    void OnPointerClick(PointerEventData& data) override { onPointerClick.Invoke(data); }
};

} // namespace engine
