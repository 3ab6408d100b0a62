#pragma once
// Plugs the drawing facility's font metrics into the UI's layout:
//   ui->SetTextMeasure(std::make_shared<TextMetricsMeasure>(*render->textMetrics()));
// Header only, because TextMetrics lives in the SDL part of the drawing facility: include it
// where that part is linked (the runtime), so the UI library itself stays free of it.
#include "engine/render/TextMetrics.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class TextMetricsMeasure : public TextMeasure {
public:
    // The metrics must outlive this measure (the render system owns them).
    explicit TextMetricsMeasure(TextMetrics& textMetrics) : metrics(textMetrics) {}
    Vec2 Measure(std::string_view text, float fontSize, bool bold, float wrapWidth) const override {
        return wrapWidth > 0.0f ? metrics.MeasureWrapped(text, fontSize, wrapWidth, bold)
                                : metrics.Measure(text, fontSize, bold);
    }

private:
    TextMetrics& metrics;
};

} // namespace engine
