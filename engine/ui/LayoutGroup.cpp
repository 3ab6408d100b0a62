#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine {

void LayoutGroup::Configure(const Fields& fields) {
    if (fields.Has("padding")) {
        const Json& p = fields.json()["padding"];
        if (p.is_array() && p.size() == 4 && std::all_of(p.begin(), p.end(), [](const Json& v) { return v.is_number(); })) {
            padding = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()};
        } else if (p.is_object()) {
            ReadField(p, "left", padding.left);
            ReadField(p, "right", padding.right);
            ReadField(p, "top", padding.top);
            ReadField(p, "bottom", padding.bottom);
        } else {
            LogWarning("ui", Cat(fields.source(), ": field 'padding': [left, right, top, bottom] expected"));
        }
    }
    fields.Read("spacing", spacing);
    fields.Read("controlChildWidth", controlChildWidth);
    fields.Read("controlChildHeight", controlChildHeight);
    std::string a;
    fields.Read("childAlignment", a);
    if (!a.empty()) childAlignment = ParseTextAnchor(a, childAlignment, fields.source(), "childAlignment");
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
    Vec2 area = own->size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    float mainArea = vertical ? area.y : area.x;
    float crossArea = vertical ? area.x : area.y;
    bool controlMain = vertical ? controlChildHeight : controlChildWidth;
    bool controlCross = vertical ? controlChildWidth : controlChildHeight;
    float n = static_cast<float>(children.size());
    float share = std::max(0.0f, (mainArea - spacing * (n - 1.0f)) / n);

    std::vector<Vec2> sizes;
    float total = 0.0f;
    for (RectTransform* r : children) {
        Vec2 s = r->size();
        float mainSize = controlMain ? share : (vertical ? s.y : s.x);
        float crossSize = controlCross ? crossArea : (vertical ? s.x : s.y);
        sizes.push_back(vertical ? Vec2{crossSize, mainSize} : Vec2{mainSize, crossSize});
        total += mainSize;
    }
    total += spacing * (n - 1.0f);

    // Alignment fraction along each axis: 0 at the left/top, 1 at the right/bottom.
    float alignMain = vertical ? AnchorRow(childAlignment) : AnchorColumn(childAlignment);
    float alignCross = vertical ? AnchorColumn(childAlignment) : AnchorRow(childAlignment);
    float cursor = (mainArea - total) * alignMain;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* r = children[i];
        Vec2 s = sizes[i];
        float mainSize = vertical ? s.y : s.x;
        float crossSize = vertical ? s.x : s.y;
        float crossOffset = (crossArea - crossSize) * alignCross;
        // Top-left corner of the child, from the group's top-left corner (y down is negative).
        Vec2 corner = vertical ? Vec2{padding.left + crossOffset, -(padding.top + cursor)}
                               : Vec2{padding.left + cursor, -(padding.top + crossOffset)};
        r->anchorMin = {0.0f, 1.0f};
        r->anchorMax = {0.0f, 1.0f};
        r->sizeDelta = s;
        r->SetAnchoredPosition({corner.x + r->pivot.x * s.x, corner.y - (1.0f - r->pivot.y) * s.y});
        cursor += mainSize + spacing;
    }
}

} // namespace engine
