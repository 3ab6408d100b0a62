#pragma once
// Builds user-interface trees in code for the tests: one engine with the UI system and a
// screen canvas that takes hits.
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <string>

namespace engine::testing {

struct RectSpec {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 anchoredPosition;
};

class UiWorld {
public:
    Engine engine;
    ScriptedInputSource* script = nullptr; // with real input only
    UiSystem* ui = nullptr;
    Object* canvas = nullptr;

    // With input, the input system (on a script) comes first, as the runtime installs it.
    explicit UiWorld(bool withInput = false) {
        if (withInput) {
            auto input = CreateInputSystem(true);
            script = dynamic_cast<ScriptedInputSource*>(&input->Source());
            engine.Set<InputSystem>(input);
        }
        ui = CreateUiSystem(engine);
        canvas = MakeCanvas("Canvas");
    }

    Object* MakeCanvas(const std::string& name, const std::string& layer = "UI", int order = 0) {
        Object* o = engine.CreateObject(name);
        o->AddComponent<RectTransform>();
        Canvas* c = o->AddComponent<Canvas>();
        c->SetSortingLayer(layer);
        c->sortingOrder = order;
        o->AddComponent<GraphicRaycaster>();
        return o;
    }
    Object* MakeRect(const std::string& name, Object* parent, const RectSpec& spec = {}) {
        Object* o = engine.CreateObject(name, parent);
        auto* r = o->AddComponent<RectTransform>();
        r->SetAnchors(spec.anchorMin, spec.anchorMax);
        r->SetPivot(spec.pivot);
        r->SetSizeDelta(spec.sizeDelta);
        r->SetAnchoredPosition(spec.anchoredPosition);
        return o;
    }
    // A centred image of the given size at an offset from the parent's centre.
    Object* MakeImage(const std::string& name, Object* parent, Vec2 size, Vec2 offset = {}) {
        Object* o = MakeRect(name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, offset});
        o->AddComponent<Image>();
        return o;
    }
    void Layout() { LayoutCanvases(engine); }
    Rect WorldRect(Object* o) {
        Layout();
        return o->GetComponent<RectTransform>()->WorldBounds();
    }

    void Feed(int finger, PointerPhase phase, Vec2 at, bool mouse = false) {
        ui->events().Feed({finger, phase, at, mouse});
    }
    void Tap(Vec2 at, int finger = 1) {
        Feed(finger, PointerPhase::DOWN, at);
        Feed(finger, PointerPhase::UP, at);
    }
    void Frame(float seconds = 1.0f / 60.0f) { engine.Frame(seconds); }
};

// The screen centre, where MakeImage puts things by default.
inline constexpr Vec2 CENTRE{640.0f, 360.0f};

} // namespace engine::testing
