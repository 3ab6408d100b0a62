#pragma once
// The user-interface service: the event system, the layout pass, and the drawing of every
// canvas into a draw list. Install with CreateUiSystem; game code reaches it as
// engine.Get<UiSystem>() and the event system as engine.Get<EventSystem>().
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text size for layout; the render facility's font metrics plug in here.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width and height of the text at fontSize; wrapWidth > 0 wraps at that width.
    virtual Vec2 Measure(std::string_view text, float fontSize, bool bold, float wrapWidth) const = 0;
};

// A fixed-advance estimate (0.55 em a character, 1.2 em a line), for headless layout before
// real font metrics are installed.
class EstimatedTextMeasure : public TextMeasure {
public:
    Vec2 Measure(std::string_view text, float fontSize, bool bold, float wrapWidth) const override;
};

// Translations of term keys; the localisation facility plugs in here.
class TermSource {
public:
    virtual ~TermSource() = default;
    // Empty when the current language has no text for the key.
    virtual std::string Term(std::string_view key) const = 0;
    // Grows whenever the language (or the table) changes, so texts know to refresh.
    virtual long Revision() const = 0;
};

// Pointer input for a frame; the input facility plugs in here (tests feed the event system).
using PointerSource = std::function<void(std::vector<PointerEvent>& out)>;

// Draws through the render system: it registers itself as a draw source once the render
// system is in the engine (and stays registered for the life of the engine).
class UiSystem : public EngineSystem, public DrawSource {
public:
    explicit UiSystem(Engine& engine);

    EventSystem& events() { return eventSystem; }
    const EventSystem& events() const { return eventSystem; }

    // Forgets touches that ended last frame, then delivers this frame's pointer input: from
    // the pointer source when one is set, else from the input system's touches. Terms come
    // from the localisation service unless a term source was set. (Add the UI system after
    // the input system, so it sees the frame's touches.)
    void BeginFrame(Engine& engine) override;
    // Lays the canvases out, so positions read by game code in the next frame are current
    // (also when nothing draws, as in headless runs without a render system).
    void Draw(Engine& engine) override;
    // Lays out every canvas and adds its graphics (bottom canvas first).
    void CollectDraws(DrawList& list) override;

    void SetTextMeasure(std::shared_ptr<TextMeasure> measure);
    const TextMeasure& textMeasure() const { return *measure; }
    void SetTerms(std::shared_ptr<TermSource> source) { terms = std::move(source); }
    const TermSource* termSource() const { return terms.get(); }
    void SetPointerSource(PointerSource source) { pointerSource = std::move(source); }

private:
    Engine& owner;
    EventSystem eventSystem;
    std::shared_ptr<TextMeasure> measure;
    std::shared_ptr<TermSource> terms;
    PointerSource pointerSource;
    std::vector<PointerEvent> pending;
    RenderSystem* drawingWith = nullptr;
    long laidOutFrame = -1;
    // Reused frame to frame.
    std::vector<class Selectable*> selectables;
    std::vector<class Canvas*> canvases;
};

// Creates the service and stores it (and its event system) in the engine.
UiSystem* CreateUiSystem(Engine& engine);
// Registers the UI component types for templates; call once at start.
void RegisterUiComponents();

} // namespace engine
