#pragma once
// Vertical and horizontal layout groups: they place their active children one after
// another inside the padding, with spacing between them, and align the row (or column) by
// childAlignment. With control of the child size on an axis, children fill the space across
// the row, and share the length along it equally; otherwise they keep their own size.
// Children are re-anchored to the group's top-left corner.
#include "engine/core/Component.h"
#include "engine/ui/UiEnums.h"

namespace engine {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UPPER_LEFT;
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    // Fields: padding ([left, right, top, bottom] or an object with those keys), spacing,
    // childAlignment ("UPPER_LEFT" ... "LOWER_RIGHT"), controlChildWidth, controlChildHeight.
    void Configure(const Fields& fields) override;
    // Places the children now (the UI's layout pass calls it before laying out the children).
    void Arrange();

protected:
    virtual bool IsVertical() const = 0;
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
