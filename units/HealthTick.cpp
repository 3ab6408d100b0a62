/*
 * Carries one pooled floating number through repeated showings. Awake records the template's size,
 * weight and shadow colours; each init restores them and sets place, velocity, text and colour,
 * and the int overloads then size the number by its share. From there Step drives the motion and
 * the fade from age and displayType, which init has reset. The main text and its shadows are
 * written together so they keep the same wording and font. Placing and moving are both followed by
 * KeepBelowTopBand, which may also cancel the rise.
 */
#include "units/HealthTick.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderer.h"

#include <cstdlib>

namespace units {

namespace {
engine::Color Faded(engine::Color c, float t) {
    return engine::Color{c.r, c.g, c.b, engine::Lerp(c.a, 0.0f, t)};
}
} // namespace

void HealthTick::Configure(const engine::Fields& fields) {
    text = fields.ComponentRef<engine::TextRenderer>("text");
    if (fields.Has("shadowTexts") && fields.json()["shadowTexts"].is_array()) {
        std::vector<std::string> paths;
        fields.ReadList("shadowTexts", paths);
        for (const std::string& path : paths)
            if (engine::Object* o = object().Find(path))
                if (auto* t = o->GetComponent<engine::TextRenderer>()) shadowTexts.push_back(t);
    }
    fields.Read("normalColor", normalColor);
    fields.Read("healingColor", healingColor);
    fields.Read("initialUpSpeed", initialUpSpeed);
    fields.Read("minSize", minSize);
    fields.Read("maxSize", maxSize);
    fields.Read("maxPercent", maxPercent);
    int style = static_cast<int>(fontStyle);
    fields.Read("fontStyle", style);
    // A number outside 0 to 3 matches no FontStyle, so the current style is kept rather than cast
    // to a value the enum lacks.
    if (style >= 0 && style <= 3) fontStyle = static_cast<FontStyle>(style);
    fields.Read("lifeTime", lifeTime);
    fields.Read("mergeWindow", mergeWindow);
    fields.Read("fontSize", fontSize);
    fields.Read("worldUnitsPerPoint", worldUnitsPerPoint);
    fields.Read("clearOfScreenTop", clearOfScreenTop);
}

void HealthTick::Awake() {
    if (!text) text = object().GetComponent<engine::TextRenderer>();
    // One look per shadow text, in the same order: init reads both lists with one index, so
    // shadowTexts must not grow after this point.
    for (auto* s : shadowTexts) shadowLooks.push_back(Look{s->color});
    // The fields must already be read here, as this copy is the size that every later init goes
    // back to.
    templateFontSize = fontSize;
    templateBold = text && text->bold;
    bold = templateBold;
    ApplyFont();
}

std::string HealthTick::FormatAmount(int amount) {
    if (amount == 0) return "";
    // Widened before abs because the lowest int has no positive counterpart in int. The sign is
    // put back at the end, so -1250 gives "-1,250".
    std::string digits = std::to_string(std::abs(static_cast<long long>(amount)));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: for "1250" that is at i =
        // 1, with three left. The i > 0 test stops "250" from becoming ",250".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return amount < 0 ? "-" + out : out;
}

void HealthTick::init(int direction, engine::Vec3 position, const std::string& value, int kind, bool big, float share) {
    (void)big, (void)share;
    auto& looks = engine().cosmeticRandom();
    float r1 = looks.Value(), r2 = looks.Value();
    // With the default initialUpSpeed of 6, direction 1 and both random values 0.5, this gives 0.6
    // sideways and 5.2 upwards. It is set before KeepBelowTopBand runs, since that call may zero
    // the upward part.
    velocity = engine::Vec3{r1 * 1.5f * static_cast<float>(direction), initialUpSpeed + r2, 0.0f} * 0.8f;
    // In a melee every blow on one soldier started its number on the same point, and the
    // numbers piled into one red blot. Each starts a little aside and above instead (world
    // units: about a number's width across, half its height up), so they fan out readably.
    constexpr float SPREAD_X = 0.4f, SPREAD_UP = 0.3f;
    float dx = (looks.Value() - 0.5f) * SPREAD_X * 2.0f, dy = looks.Value() * SPREAD_UP;
    transform().SetPosition(engine::Vec3{position.x + dx, position.y + dy, position.z - 5.0f});
    KeepBelowTopBand();
    age = 0.0f;
    // A target's trail compares this count with the one it stored, so raising it here stops blows
    // meant for the earlier number from being added to the new one.
    ++showings;
    fontSize = templateFontSize;
    bold = templateBold;
    ApplyFont();
    for (size_t i = 0; i < shadowTexts.size(); ++i) shadowTexts[i]->color = shadowLooks[i].color;
    // The kind first: a heal's texts carry a "+".
    displayType = kind;
    ShowTotal(value);
    if (!text) return;
    // The main text gets its full colour here, which also undoes the previous fade. NORMAL has its
    // own red; normalColor serves only kinds outside the enum.
    switch (kind) {
    case static_cast<int>(TickKind::NORMAL): text->color = engine::Color{1.0f, 0.0f, 0.0f, 1.0f}; break;
    case static_cast<int>(TickKind::FIRE): text->color = engine::Color{1.0f, 0.64705884f, 0.0f, 1.0f}; break;
    case static_cast<int>(TickKind::POISON): text->color = engine::Color{0.0f, 1.0f, 0.0f, 1.0f}; break;
    case static_cast<int>(TickKind::CRIT): text->color = engine::Color{1.0f, 0.92f, 0.016f, 1.0f}; break;
    case static_cast<int>(TickKind::HEALING): text->color = healingColor; break;
    // An unknown kind is kept too (above), so such a number stays where it was placed rather
    // than moving the way the previous number of this pooled tick did.
    default: text->color = normalColor; break;
    }
}

// Leaves age and velocity alone, so a merged blow changes the wording but neither restarts the
// jump nor prolongs the number's life. The "+" depends on displayType, which must therefore be set
// before the call.
void HealthTick::ShowTotal(const std::string& value) {
    const bool heal = displayType == static_cast<int>(TickKind::HEALING);
    for (auto* s : shadowTexts) {
        s->text = value;
        if (heal) s->text.insert(0, 1, '+');
    }
    if (!text) return;
    text->text = value;
    if (heal) text->text.insert(0, 1, '+');
}

void HealthTick::init(int direction, engine::Vec3 position, const std::string& value, TickKind kind, bool big, float share) {
    (void)big;
    init(direction, position, value, static_cast<int>(kind), false, share);
}

void HealthTick::init(int direction, engine::Vec3 position, int amount, int kind, bool big, float share) {
    // Must come before the sizing: this call resets fontSize and bold to the template's and would
    // wipe out what ApplySizeAndStyle chose.
    init(direction, position, FormatAmount(amount), kind, big, share);
    ApplySizeAndStyle(amount, big, share);
}

void HealthTick::init(int direction, engine::Vec3 position, int amount, TickKind kind, bool big, float share) {
    init(direction, position, amount, static_cast<int>(kind), big, share);
}

// Picks the size from the share of health, and keeps the template's size when share is 0 or less.
// With the defaults, share 0.25 is halfway from 25 to 40, so 32.5; an amount of 150 adds 2 and the
// result is cut to 34. Above maxPercent the size is a flat 50 and the amount no longer counts. A
// big number gains 5 more in either case.
void HealthTick::ApplySizeAndStyle(int amount, bool big, float share) {
    if (share <= 0.0f) return;
    float s = engine::Lerp(minSize, static_cast<float>(maxSize), share / maxPercent);
    if (share > maxPercent) s = static_cast<float>(maxSize) + 10.0f;
    else s += static_cast<float>(amount / 75);
    if (big) {
        bold = true;
        s += 5.0f;
    } else {
        bold = fontStyle == FontStyle::BOLD || fontStyle == FontStyle::BOLD_AND_ITALIC;
    }
    fontSize = static_cast<int>(s);
    ApplyFont();
}

// Copies fontSize and bold to the renderers, so a change to either shows only after this call.
// Points become world units here: 30 * 0.012 = 0.36.
void HealthTick::ApplyFont() {
    float world = static_cast<float>(fontSize) * worldUnitsPerPoint;
    if (text) {
        text->fontSize = world;
        text->bold = bold;
    }
    for (auto* s : shadowTexts) {
        s->fontSize = world;
        s->bold = bold;
    }
}

void HealthTick::Update() { Step(engine().time().deltaTime); }

void HealthTick::Step(float dt) {
    age += dt;
    if (age >= 0.8f * lifeTime) {
        // Each step fades the colour left by the step before, so alpha shrinks by a fraction: a dt
        // of 0.02 removes 6% of what remains. With the default lifeTime of 0.7 this starts at 0.56
        // seconds.
        if (text) text->color = Faded(text->color, dt * 3.0f);
        for (auto* s : shadowTexts) s->color = Faded(s->color, dt * 3.0f);
    }
    float damping;
    // These are the damage kinds, NORMAL to CRIT, which are pulled down; a heal only slows. Other
    // kinds return before the move but have already been faded above.
    if (displayType >= 0 && displayType <= 3) {
        velocity += engine::Vec3{0.0f, -6.0f, 0.0f} * dt;
        damping = 0.98f;
    } else if (displayType == static_cast<int>(TickKind::HEALING)) {
        damping = 0.95f;
    } else {
        return;
    }
    velocity = velocity * damping;
    transform().SetPosition(transform().position() + velocity * dt);
    KeepBelowTopBand();
}

void HealthTick::KeepBelowTopBand() {
    auto* render = engine().Get<engine::RenderSystem>();
    engine::Camera* camera = render ? render->MainCamera() : nullptr;
    if (!camera) return;
    // A blow on a statue's head starts its number near the top of the view, and the jump
    // carried it over the unit buttons; it stops (and falls from) the band's lower edge.
    const engine::CameraView view = camera->View();
    // The view's size counts as half its height here. For a view centred at y 0 with size 5 and a
    // share of 0.25, the band's lower edge is 5 - 2.5 = 2.5, and a number 0.36 high may sit no
    // higher than 2.14.
    float top = view.position.y + view.size - 2.0f * view.size * clearOfScreenTop;
    float height = static_cast<float>(fontSize) * worldUnitsPerPoint;
    engine::Vec3 p = transform().position();
    if (p.y + height <= top) return;
    p.y = top - height;
    transform().SetPosition(p);
    // Only a rise is cancelled. A number already falling keeps its speed, and sideways motion goes
    // on along the edge.
    if (velocity.y > 0.0f) velocity.y = 0.0f;
}

} // namespace units
