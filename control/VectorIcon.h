#pragma once
// A HUD picture drawn from vector shapes (no textures): the unit kinds of the build buttons,
// the read-outs, the stances and the small buttons. The shapes are laid out in a square of
// side 2 centred on the rectangle, fitted to its shorter side, with a soft drop shadow.
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace control {

class VectorIcon : public engine::Graphic {
public:
    // "MINER", "BRANTOR", "ARCHER", "PIKOVAR", "ZORCANTH", "GIANT", "GOLD", "POPULATION",
    // "GARRISON", "DEFEND", "ATTACK", "PAUSE", "CLOSE", "MUSIC", "SOUND", "SPECIAL", "BLOCK",
    // "RESTART", "PLAY", "CROWN", "MOON".
    std::string icon;
    // Second colour (handles, wood, details); the Graphic's colour is the main one.
    engine::Color accent{0.55f, 0.36f, 0.2f, 1.0f};
    bool shadow = true;

    // Fields: those of Graphic, plus icon, accent, shadow.
    void Configure(const engine::Fields& fields) override;
    void Draw(const engine::UiDrawContext& context) const override;

    struct Shape {
        enum class Kind { POLYGON, CIRCLE, LINE } kind = Kind::POLYGON;
        std::vector<engine::Vec2> points; // in the icon's square, y up
        float radius = 0.0f;              // CIRCLE
        float width = 0.0f;               // LINE
        int paint = 0;                    // 0 main colour, 1 accent, 2 dark detail, 3 light detail
    };
    // The shapes of an icon by name; empty for an unknown name.
    static std::vector<Shape> Shapes(const std::string& name);
};

} // namespace control
