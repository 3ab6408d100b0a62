#pragma once
// Text measurement with the game's fonts (SDL_ttf, which needs no window), the same in
// windowed and headless runs: the SDL back end lays out and draws text with these numbers,
// and the UI measures and wraps with them. Sizes are font sizes in pixels. Fonts open on
// first use; when none can be opened, measurements fall back to an estimate (logged once).
// Defined in the SDL part of the drawing facility (link engine_render_sdl).
#include "engine/base/Vec.h"
#include "engine/render/FontSettings.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontCache;

class TextMetrics {
public:
    explicit TextMetrics(FontSettings settings = FontSettings::Defaults());
    ~TextMetrics();
    TextMetrics(const TextMetrics&) = delete;
    TextMetrics& operator=(const TextMetrics&) = delete;

    // Distance between the tops of two lines.
    float LineHeight(float pixelSize, bool bold = false);
    // Width of one line (newlines are not treated specially).
    float LineWidth(std::string_view utf8, float pixelSize, bool bold = false);
    // Widest line and total height, breaking only at newlines.
    Vec2 Measure(std::string_view utf8, float pixelSize, bool bold = false);
    // Lines no wider than maxWidth: breaks at newlines, after spaces and between CJK
    // characters; a word longer than the width is broken between characters.
    std::vector<std::string> Wrap(std::string_view utf8, float pixelSize, float maxWidth, bool bold = false);
    Vec2 MeasureWrapped(std::string_view utf8, float pixelSize, float maxWidth, bool bold = false);
    // True when some font of the list has a glyph for every character (newlines aside).
    bool AllGlyphsProvided(std::string_view utf8);
    bool FontsAvailable();

    // For the SDL back end: the opened fonts.
    FontCache& fonts() { return *cache; }

private:
    std::unique_ptr<FontCache> cache;
};

} // namespace engine
