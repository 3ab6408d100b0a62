#pragma once
// The floating number of a hit or a heal: it jumps up and sideways, falls back (heals float
// up without falling), and fades over the last fifth of its life. Pooled as the effect
// "HealthTick"; its template deactivates it after a while.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class TextRenderer;
}

namespace units {

enum class TickKind { NORMAL = 0, FIRE = 1, POISON = 2, CRIT = 3, HEALING = 4 };

class HealthTick : public engine::Component {
public:
    enum class FontStyle { NORMAL = 0, BOLD = 1, ITALIC = 2, BOLD_AND_ITALIC = 3 };

    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void Update() override;

    // The core: motion, place (5 nearer to the camera), text and colour by kind. big and
    // share are not used by it.
    void init(int direction, engine::Vec3 position, const std::string& text, int kind, bool big, float share);
    void init(int direction, engine::Vec3 position, const std::string& text, TickKind kind, bool big, float share);
    // The amount grouped by thousands ("1,250"; 0 gives no text), then sized by the share.
    void init(int direction, engine::Vec3 position, int amount, int kind, bool big, float share);
    void init(int direction, engine::Vec3 position, int amount, TickKind kind, bool big, float share);
    void ApplySizeAndStyle(int amount, bool big, float share);
    // Advances the motion and the fade by seconds (the frame step with the frame's time).
    void Step(float seconds);

    static std::string FormatAmount(int amount);

    // Blows on one target that land within mergeWindow seconds of its number's first showing
    // add up in that number rather than each starting its own.
    bool TakesMore() const { return age < mergeWindow; }
    // Shows a new total in the number, as it is moving (a heal keeps its "+").
    void ShowTotal(const std::string& total);
    // Counts the showings of this pooled tick, so a target's record of it can tell whether
    // the tick has since been given to another number.
    int Showing() const { return showings; }

    engine::TextRenderer* text = nullptr;
    std::vector<engine::TextRenderer*> shadowTexts;
    engine::Vec3 velocity;
    engine::Color normalColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color healingColor{0.0f, 1.0f, 0.0f, 1.0f};
    int displayType = 0;
    float initialUpSpeed = 6.0f;
    float minSize = 25.0f;
    int maxSize = 40;
    float maxPercent = 0.5f;
    FontStyle fontStyle = FontStyle::ITALIC;
    float lifeTime = 0.7f;
    float age = 0.0f;
    float mergeWindow = 0.3f;
    // The font size in points, and the world size of a point for the text renderers.
    int fontSize = 30;
    float worldUnitsPerPoint = 0.012f;
    // The share of the screen's height at its top that a number never rises into: the battle
    // HUD's band of unit buttons, cancel crosses and stance buttons lives there.
    float clearOfScreenTop = 0.25f;
    bool bold = false;

private:
    void ApplyFont();
    // Keeps the number under the screen's top band (no camera: as it is).
    void KeepBelowTopBand();
    // Template looks, restored for every number (a pooled tick faded its texts last time).
    struct Look {
        engine::Color color;
    };
    std::vector<Look> shadowLooks;
    int templateFontSize = 30;
    bool templateBold = false;
    int showings = 0;
};

} // namespace units
