/*
 * Sizes and positions a group's active children in one row or column. Configure and the setters
 * only store the inputs, and moving the children is left to Arrange. It first reads the sizes and
 * adds up their length, then walks the children with a cursor and writes anchors, size and
 * position into their RectTransforms. Both directions share that code by treating lengths as main
 * axis and cross axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine {

void LayoutGroup::Configure(const Fields& fields) {
    if (fields.Has("padding")) {
        const Json& p = fields.json()["padding"];
        // All four elements are checked before one is read, so a malformed array leaves the old
        // padding whole and only earns the warning.
        if (p.is_array() && p.size() == 4 && std::all_of(p.begin(), p.end(), [](const Json& v) { return v.is_number(); })) {
            inset = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()};
        } else if (p.is_object()) {
            ReadField(p, "left", inset.left);
            ReadField(p, "right", inset.right);
            ReadField(p, "top", inset.top);
            ReadField(p, "bottom", inset.bottom);
        } else {
            LogWarning("ui", Cat(fields.source(), ": field 'padding': [left, right, top, bottom] expected"));
        }
    }
    fields.Read("spacing", gap);
    fields.Read("controlChildWidth", controlWidth);
    fields.Read("controlChildHeight", controlHeight);
    std::string a;
    fields.Read("childAlignment", a);
    if (!a.empty()) alignment = ParseTextAnchor(a, alignment, fields.source(), "childAlignment");
}

void LayoutGroup::OnEnable() { Changed(); }

void LayoutGroup::OnDisable() { Changed(); }

void LayoutGroup::Changed() const { MarkCanvasLayoutDirty(object()); }

void LayoutGroup::SetPadding(Padding value) {
    if (ChangeLayoutInput(inset, value)) Changed();
}

void LayoutGroup::SetSpacing(float value) {
    if (ChangeLayoutInput(gap, value)) Changed();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    if (ChangeLayoutInput(alignment, value)) Changed();
}

void LayoutGroup::SetControlChildSize(bool width, bool height) {
    // The first result is kept in a variable so that both values are stored; chaining the two
    // calls with || alone would skip the height whenever the width changed.
    bool changed = ChangeLayoutInput(controlWidth, width);
    if (ChangeLayoutInput(controlHeight, height) || changed) Changed();
}

void LayoutGroup::Arrange() {
    auto* own = object().GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> children;
    for (Object* child : object().children())
        if (child->activeInHierarchy())
            if (auto* r = child->GetComponent<RectTransform>()) children.push_back(r);
    if (children.empty()) return;

    bool vertical = IsVertical();
    Vec2 area = own->size() - Vec2{inset.left + inset.right, inset.top + inset.bottom};
    float mainArea = vertical ? area.y : area.x;
    float crossArea = vertical ? area.x : area.y;
    bool controlMain = vertical ? controlHeight : controlWidth;
    bool controlCross = vertical ? controlWidth : controlHeight;
    float n = static_cast<float>(children.size());
    // With three children, a gap of 10 and 320 units of length, each gets (320 - 20) / 3 = 100.
    // Gaps longer than the space give zero, not a negative size.
    float share = std::max(0.0f, (mainArea - gap * (n - 1.0f)) / n);

    // Sizes are read before the children are re-anchored, because size() depends on the anchors
    // that the second loop replaces.
    std::vector<Vec2> sizes;
    float total = 0.0f;
    for (RectTransform* r : children) {
        Vec2 s = r->size();
        float mainSize = controlMain ? share : (vertical ? s.y : s.x);
        float crossSize = controlCross ? crossArea : (vertical ? s.x : s.y);
        sizes.push_back(vertical ? Vec2{crossSize, mainSize} : Vec2{mainSize, crossSize});
        total += mainSize;
    }
    total += gap * (n - 1.0f);

    // Alignment fraction along each axis: 0 at the left/top, 1 at the right/bottom.
    float alignMain = vertical ? AnchorRow(alignment) : AnchorColumn(alignment);
    float alignCross = vertical ? AnchorColumn(alignment) : AnchorRow(alignment);
    // Overflow makes this negative: 140 units of children in 100, at a fraction of 0.5, start at
    // -20 and stick out equally at both ends.
    float cursor = (mainArea - total) * alignMain;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* r = children[i];
        Vec2 s = sizes[i];
        float mainSize = vertical ? s.y : s.x;
        float crossSize = vertical ? s.x : s.y;
        float crossOffset = (crossArea - crossSize) * alignCross;
        // Top-left corner of the child, from the group's top-left corner (y down is negative).
        Vec2 corner = vertical ? Vec2{inset.left + crossOffset, -(inset.top + cursor)}
                               : Vec2{inset.left + cursor, -(inset.top + crossOffset)};
        // With both anchors on one point the parent adds nothing to the size, so the size delta
        // below is the child's whole size.
        r->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        r->SetSizeDelta(s);
        Vec2 pivot = r->pivot();
        // The anchored position locates the pivot, not the corner: a 100 x 40 child with a central
        // pivot and its corner at (10, -10) goes to (60, -30).
        r->SetAnchoredPosition({corner.x + pivot.x * s.x, corner.y - (1.0f - pivot.y) * s.y});
        cursor += mainSize + gap;
    }
}

} // namespace engine
