#pragma once
// The box a piece of background scenery covers, relative to its object (min and max corner
// in world units). The level merges these boxes into the layer bounds that place the screen
// edges and drive the parallax.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Templates.h"

namespace battle {

class LayerExtent : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override {
        fields.Read("min", min);
        fields.Read("max", max);
    }
    engine::Vec2 min, max;
};

} // namespace battle
