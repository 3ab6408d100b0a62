/*
 * Runs the user interface through each engine frame. BeginFrame connects to the render and
 * localisation services once they exist, feeds pointer events to the event system and lays the
 * canvases out again if there were any. Draw lays them out after the frame's game code has run and
 * notes the frame number. CollectDraws, called as a draw source, uses that layout and lets each
 * visible graphic add its commands. The functions at the end install the service and register the
 * component types.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Localization.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiServices.h"

#include <algorithm>

namespace engine {

// Average advance of a glyph and the line height, in em, for the estimate.
constexpr float ESTIMATED_ADVANCE_EM = 0.55f;
constexpr float ESTIMATED_LINE_EM = 1.2f;

// Breaks fall between any two characters, not at words. "Hello" at size 20 has an advance of 11,
// so it measures 55 by 24; with wrapWidth 30 it becomes "He", "ll", "o" and measures 22 by 72.
// Empty text is 0 by 0.
Vec2 EstimatedTextMeasure::Measure(std::string_view text, float fontSize, bool bold, float wrapWidth) const {
    float advance = fontSize * ESTIMATED_ADVANCE_EM * (bold ? 1.05f : 1.0f);
    float widest = 0.0f, line = 0.0f;
    int lines = text.empty() ? 0 : 1;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        if ((ch & 0xC0) == 0x80) continue; // UTF-8 continuation byte: same character
        // The check for line > 0 lets a character wider than wrapWidth stay on its line instead of
        // leaving an empty one before it. A newline always adds a line, even at the end of the
        // text.
        if (ch == '\n' || (wrapWidth > 0.0f && line + advance > wrapWidth && line > 0.0f)) {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            if (ch == '\n') continue;
        }
        line += advance;
    }
    widest = std::max(widest, line);
    return {widest, static_cast<float>(lines) * fontSize * ESTIMATED_LINE_EM};
}

UiSystem::UiSystem(Engine& engine)
    : owner(engine), eventSystem(engine), measure(std::make_shared<EstimatedTextMeasure>()) {}

void UiSystem::SetTextMeasure(std::shared_ptr<TextMeasure> newMeasure) {
    // Null brings the estimate back, so measure is never empty and textMeasure() can dereference
    // it.
    measure = newMeasure ? std::move(newMeasure) : std::make_shared<EstimatedTextMeasure>();
}

void UiSystem::BeginFrame(Engine&) {
    eventSystem.NewFrame();
    // Comparing with drawingWith keeps this to one registration per render system; otherwise the
    // UI would be added as a source again every frame.
    if (RenderSystem* render = owner.Get<RenderSystem>(); render && render != drawingWith) {
        render->AddDrawSource(this);
        drawingWith = render;
        eventSystem.SetScreenToWorld([render](Vec2 screen) { return render->MainView().ScreenToWorld(screen); });
    }
    // The services may be installed after the UI: pick them up when they appear.
    if (!terms)
        if (Localization* localization = owner.Get<Localization>())
            terms = std::make_shared<LocalizationTermSource>(*localization);
    // PointerEventsFromInput appends, so last frame's events must go first or they would be
    // delivered twice.
    pending.clear();
    // A pointer source replaces the input system's touches entirely; the two are never mixed.
    if (pointerSource) pointerSource(pending);
    else if (const InputSystem* input = owner.Get<InputSystem>()) PointerEventsFromInput(*input, pending);
    for (const PointerEvent& e : pending) eventSystem.Feed(e);
    // What the handlers changed is laid out before the frame's game code reads it.
    if (!pending.empty()) LayoutCanvases(owner);
}

void UiSystem::Draw(Engine&) {
    LayoutCanvases(owner);
    // Lets CollectDraws skip a second layout pass in the same frame.
    laidOutFrame = owner.time().frameCount;
}

void UiSystem::CollectDraws(DrawList& list) {
    // Within the frame's drawing the layout of the UI system's own Draw phase is current;
    // a collection from outside a frame (a tool, a test) lays out first.
    if (!owner.InFrame() || laidOutFrame != owner.time().frameCount) LayoutCanvases(owner);
    owner.FindObjectsOfType(selectables);
    // Tints are applied before any graphic draws, so this frame's commands can carry them.
    for (Selectable* s : selectables) s->ApplyTint();
    // The order matters because commands are added canvas by canvas, the bottom one first.
    DrawingCanvasesBottomFirst(owner, canvases);
    for (Canvas* canvas : canvases) {
        // A fresh context for each canvas. Alpha and clip are then overwritten for each entry, so
        // one graphic's fade or clip rectangle does not carry over to the next.
        UiDrawContext context{list, DrawSpace::SCREEN, 0, 0, 1.0f, false, {}, UI_SCREEN_SIZE, nullptr};
        context.space = canvas->renderMode == RenderMode::SCREEN_SPACE ? DrawSpace::SCREEN : DrawSpace::WORLD;
        context.sortingLayer = canvas->sortingLayerIndex();
        context.orderInLayer = canvas->sortingOrder;
        context.screenSize = UI_SCREEN_SIZE;
        context.measure = measure.get();
        for (const Canvas::Entry& e : canvas->CollectGraphics()) {
            context.alpha = e.alpha;
            context.clipped = e.clipped;
            context.clip = e.clip;
            e.graphic->Draw(context);
        }
    }
}

UiSystem* CreateUiSystem(Engine& engine) {
    auto system = std::make_shared<UiSystem>(engine);
    UiSystem* raw = engine.Set<UiSystem>(system);
    // The event system lives inside the UI system; the engine keeps the UI system alive.
    engine.Set<EventSystem>(std::shared_ptr<EventSystem>(system, &system->events()));
    return raw;
}

void RegisterUiComponents() {
    // Each string is the name a template uses for the type, so changing one breaks the templates
    // that use it. A new component type needs its own entry here before templates can create it.
    ComponentRegistry& r = ComponentRegistry::Global();
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    r.Register<GraphicRaycaster>("GraphicRaycaster");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<RectMask2D>("RectMask2D");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<LocalizedText>("LocalizedText");
    r.Register<Button>("Button");
    r.Register<Toggle>("Toggle");
    r.Register<ToggleGroup>("ToggleGroup");
    r.Register<EventTrigger>("EventTrigger");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<ListView>("ListView");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<Animator>("Animator");
    r.Register<TweenRunner>("TweenRunner");
    r.Register<SkeletonGraphic>("SkeletonGraphic");
}

} // namespace engine
