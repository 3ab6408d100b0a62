#pragma once
// Vertical and horizontal layout groups: they place their active children one after
// another inside the padding, with spacing between them, and align the row (or column) by
// childAlignment. With control of the child size on an axis, children fill the space across
// the row, and share the length along it equally; otherwise they keep their own size.
// Children are re-anchored to the group's top-left corner. The fields are set through
// setters, which mark the canvas for layout.
#include "engine/core/Component.h"
#include "engine/ui/UiEnums.h"

namespace engine {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component {
public:
    // Fields: padding ([left, right, top, bottom] or an object with those keys), spacing,
    // childAlignment ("UPPER_LEFT" ... "LOWER_RIGHT"), controlChildWidth, controlChildHeight.
    void Configure(const Fields& fields) override;
    // A group starting or stopping to place its children changes their layout.
    void OnEnable() override;
    void OnDisable() override;
    // Places the children now (the UI's layout pass calls it before laying out the children).
    void Arrange();

    const Padding& padding() const { return inset; }
    float spacing() const { return gap; }
    TextAnchor childAlignment() const { return alignment; }
    bool controlChildWidth() const { return controlWidth; }
    bool controlChildHeight() const { return controlHeight; }
    void SetPadding(Padding value);
    void SetSpacing(float value);
    void SetChildAlignment(TextAnchor value);
    void SetControlChildSize(bool width, bool height);

protected:
    virtual bool IsVertical() const = 0;

private:
    void Changed() const;

    Padding inset;
    float gap = 0.0f;
    TextAnchor alignment = TextAnchor::UPPER_LEFT;
    bool controlWidth = false;
    bool controlHeight = false;
};

class VerticalLayoutGroup : public LayoutGroup {
protected:
    bool IsVertical() const override { return true; }
};

class HorizontalLayoutGroup : public LayoutGroup {
protected:
    bool IsVertical() const override { return false; }
};

} // namespace engine
