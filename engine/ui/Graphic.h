#pragma once
// What a canvas draws and hit-tests: Image (a sprite or a shape, with fill amount) and Text
// (with a localised variant bound to a term key). Colours are multiplied by the tint a
// button or toggle gives its graphic and by the alpha of the canvas groups above.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEnums.h"

#include <cstdint>
#include <string>

namespace engine {

class Canvas;
class TextMeasure;

// Where and how one canvas's graphics go into the draw list.
struct UiDrawContext {
    DrawList& list;
    DrawSpace space = DrawSpace::SCREEN;
    int sortingLayer = 0;
    int orderInLayer = 0;
    float alpha = 1.0f;
    bool clipped = false;
    Rect clip; // world box (screen pixels, y up, for screen canvases)
    Vec2 screenSize;
    const TextMeasure* measure = nullptr;

    // Screen canvases: y up from the bottom-left to y down from the top-left.
    Vec2 ToDraw(Vec2 world) const { return space == DrawSpace::SCREEN ? Vec2{world.x, screenSize.y - world.y} : world; }
    // Fills layer, order and clip; the colour's alpha is multiplied by the group alpha.
    void Add(DrawCommand command) const;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Set by the selectable that drives this graphic (pressed, hover, disabled states).
    Color tint = Color::White();

    // Fields: color, raycastTarget.
    void Configure(const Fields& fields) override;
    RectTransform& rectTransform() const { return RectOf(object()); }
    Canvas* canvas() const;
    // Whether a world point (screen pixels for screen canvases) hits this graphic.
    virtual bool Raycast(Vec2 world) const { return rectTransform().ContainsWorldPoint(world); }
    virtual void Draw(const UiDrawContext& context) const = 0;

protected:
    Color DrawColor(Color base) const;
};

enum class ImageShape : std::uint8_t { RECTANGLE, ROUNDED_RECTANGLE, CIRCLE };
enum class FillMethod : std::uint8_t { NONE, HORIZONTAL, RADIAL_360 };
// HORIZONTAL: LEFT or RIGHT. RADIAL_360: the edge the fill starts from.
enum class FillOrigin : std::uint8_t { BOTTOM, RIGHT, TOP, LEFT };

class Image : public Graphic {
public:
    // A texture by name; empty draws the shape in the colour.
    std::string sprite;
    ImageShape shape = ImageShape::RECTANGLE;
    float cornerRadius = 8.0f; // ROUNDED_RECTANGLE, in the rectangle's units
    FillMethod fillMethod = FillMethod::NONE;
    FillOrigin fillOrigin = FillOrigin::LEFT;
    bool fillClockwise = true;

    // Fields: sprite, shape ("RECTANGLE", "ROUNDED_RECTANGLE", "CIRCLE"), cornerRadius,
    // fillMethod ("NONE", "HORIZONTAL", "RADIAL_360"), fillOrigin, fillClockwise, fillAmount.
    void Configure(const Fields& fields) override;

    float fillAmount() const { return fill; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    // The outline that is drawn, in the object's local space (empty when nothing shows).
    std::vector<Vec2> LocalOutline() const;
    void Draw(const UiDrawContext& context) const override;

private:
    std::vector<Vec2> ShapeOutline() const;
    float fill = 1.0f;
};

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 24.0f;
    TextAnchor alignment = TextAnchor::UPPER_LEFT;
    bool wrap = true;
    bool bold = false;

    // Fields: text, fontSize, alignment ("UPPER_LEFT" ... "LOWER_RIGHT"), wrap, bold.
    void Configure(const Fields& fields) override;
    void SetText(std::string value) { text = std::move(value); }
    // Width and height the text needs at this font size, wrapped to the rectangle's width
    // when wrap is on (the text measure of the UI system).
    Vec2 PreferredSize() const;
    void Draw(const UiDrawContext& context) const override;
};

// A text whose string is the translation of a term key; it follows language changes. When
// the language has no text for the key, the text the template gave stays (and when that is
// empty, the key itself shows, so a missing term is visible rather than blank).
class LocalizedText : public Text {
public:
    std::string termKey;

    // Fields: those of Text, plus termKey.
    void Configure(const Fields& fields) override;
    void SetTerm(std::string key);
    // Re-reads the translation now.
    void Refresh();
    void OnEnable() override { Refresh(); }
    // Picks up a language change.
    void LateUpdate() override;

private:
    std::string authoredText;
    long seenRevision = -1;
};

} // namespace engine
