/*
 * Opens fonts on demand, picks a face for each character and splits text into runs that share a
 * face. Runs decodes with NextCodepoint and asks FaceFor, which probes the faces through Font at
 * one fixed size and remembers the answer. Font starts SDL_ttf when first needed and keeps what it
 * opens by face, size and boldness. The cache owns those fonts, so a pointer from Font must not be
 * used after the cache is destroyed.
 */
#include "engine/render/sdl/FontCache.h"

#include "engine/base/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {
// Glyph coverage does not depend on size; it is asked of fonts opened at this one.
constexpr int PROBE_SIZE = 16;
constexpr int MAXIMUM_PIXEL_SIZE = 512;
} // namespace

// Requires at to be inside s, and moves it on by at least one byte, so loops over a text end even
// on malformed input. The bytes E2 82 AC have extra 2: the first leaves 0x2, the second makes 0x82
// and the third 0x20AC, and at advances by 3.
char32_t NextCodepoint(std::string_view s, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(at);
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
    // A stray continuation byte, or a sequence cut off by the end of the text, yields the
    // replacement character.
    if (extra < 0 || at + static_cast<size_t>(extra) >= s.size()) {
        ++at;
        return 0xFFFD;
    }
    char32_t c = extra == 0 ? b0 : static_cast<char32_t>(b0 & (0x3F >> extra));
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(at + static_cast<size_t>(i));
        if ((b & 0xC0) != 0x80) {
            // Skips just the lead byte, so a good character right after a broken sequence is still
            // decoded.
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    at += static_cast<size_t>(extra) + 1;
    return c;
}

// An empty result means no preferred script, and FaceFor then skips its first pass.
std::string_view ScriptOf(char32_t c) {
    if (c >= 0x0E00 && c <= 0x0E7F) return "Thai";
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF))
        return "Arab";
    return {};
}

bool RightToLeft(std::string_view line) {
    // Any Arabic letter makes the line right to left: the game's Arabic texts embed key names
    // and numbers ("Esc: ...") that must not turn the line around.
    for (size_t at = 0; at < line.size();)
        if (ScriptOf(NextCodepoint(line, at)) == "Arab") return true;
    return false;
}

bool IsCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

FontCache::FontCache(FontSettings fontSettings) : settings(std::move(fontSettings)) {
    // One flag per configured face, indexed like settings.faces.
    faceFailed.assign(settings.faces.size(), false);
}

FontCache::~FontCache() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    fonts.clear();
    if (ttfStarted) TTF_Quit(); // counted: other users of SDL_ttf keep theirs open
}

int FontCache::PixelSize(float size) {
    // Rounds to whole pixels so that near sizes share one cached font: 15.6 gives 16, and 0.3 is
    // raised from 0 to 1.
    return std::clamp(static_cast<int>(std::lround(size)), 1, MAXIMUM_PIXEL_SIZE);
}

TTF_Font* FontCache::Font(int face, int pixelSize, bool bold) {
    if (face < 0 || face >= FaceCount() || faceFailed[static_cast<size_t>(face)]) return nullptr;
    auto key = std::make_tuple(face, pixelSize, bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    if (!ttfStarted) {
        if (TTF_Init() != 0) {
            LogError("render", Cat("SDL_ttf does not start: ", TTF_GetError()));
            // Marking all faces as failed makes later calls return at once instead of retrying and
            // logging again.
            std::fill(faceFailed.begin(), faceFailed.end(), true);
            return nullptr;
        }
        ttfStarted = true;
    }
    const FontFace& f = settings.faces[static_cast<size_t>(face)];
    bool boldFile = bold && !f.bold.empty();
    const std::string& path = boldFile ? f.bold : f.regular;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!font && boldFile) {
        font = TTF_OpenFontIndex(f.regular.c_str(), pixelSize, 0);
        // Makes the regular file that stands in for the bold one get the synthetic bold style
        // below.
        boldFile = false;
    }
    if (!font) {
        LogError("render", Cat("font '", f.name, "' does not open from ", path, ": ", TTF_GetError()));
        // Rules the face out at all sizes and weights, not just the one asked for.
        faceFailed[static_cast<size_t>(face)] = true;
        return nullptr;
    }
    if (bold && !boldFile) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // A font that refuses its script or direction is still cached and used; the failure costs a
    // warning.
    if (!f.script.empty() && TTF_SetFontScriptName(font, f.script.c_str()) != 0)
        LogWarning("render", Cat("font '", f.name, "' cannot shape script ", f.script, ": ", TTF_GetError()));
    if (f.rightToLeft && TTF_SetFontDirection(font, TTF_DIRECTION_RTL) != 0)
        LogWarning("render", Cat("font '", f.name, "' cannot lay out right to left: ", TTF_GetError()));
    fonts[key] = font;
    return font;
}

bool FontCache::Available() { return FaceCount() > 0 && Font(0, PROBE_SIZE, false) != nullptr; }

int FontCache::FaceFor(char32_t character) {
    auto it = faceOfCharacter.find(character);
    if (it != faceOfCharacter.end()) return it->second;
    int chosen = -1;
    // A face made for the character's script first, then the first face that has the glyph.
    const std::string_view script = ScriptOf(character);
    // Pass 0 tries faces whose script matches, and pass 1 tries all faces in list order. A Thai
    // letter thus gets a Thai face even when an earlier general face also has the glyph.
    for (int pass = script.empty() ? 1 : 0; pass < 2 && chosen < 0; ++pass)
        for (int face = 0; face < FaceCount() && chosen < 0; ++face) {
            if (pass == 0 && settings.faces[static_cast<size_t>(face)].script != script) continue;
            TTF_Font* font = Font(face, PROBE_SIZE, false);
            if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(character))) chosen = face;
        }
    // Stores -1 as well, so a character that no face has is not probed again.
    faceOfCharacter[character] = chosen;
    return chosen;
}

std::vector<TextRun> FontCache::Runs(std::string_view utf8) {
    std::vector<TextRun> runs;
    size_t at = 0;
    while (at < utf8.size()) {
        size_t start = at;
        char32_t c = NextCodepoint(utf8, at);
        int face = FaceFor(c);
        // Spaces and characters no face has stay with the run they are in, and so does
        // punctuation inside right-to-left text, which reads in that text's direction.
        const bool neutral = (c < 0x80 && std::ispunct(static_cast<int>(c))) || c == 0x00AB || c == 0x00BB || c == 0x00B7;
        // At the start of a text there is no run to join, so a character without a face falls back
        // to face 0. A colon after Arabic letters stays in their run, while after Latin ones it
        // goes by its own face.
        if (face < 0 || c == U' ' || (neutral && !runs.empty() && RightToLeftFace(runs.back().face)))
            face = runs.empty() ? std::max(face, 0) : runs.back().face;
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        // Copies the source bytes, malformed ones included, so the runs joined together give back
        // the input.
        runs.back().utf8.append(utf8.substr(start, at - start));
    }
    return runs;
}

} // namespace engine
