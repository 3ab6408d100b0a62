#pragma once
// The opened TTF fonts behind TextMetrics and the SDL back end: one TTF_Font per face, style
// and whole pixel size, opened on first use, and the choice of face per character.
#include "engine/render/FontSettings.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A piece of a line drawn with one face.
struct TextRun {
    int face = 0;
    std::string utf8;
};

class FontCache {
public:
    explicit FontCache(FontSettings settings);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // At least the first face opens.
    bool Available();
    // nullptr when that face cannot be opened (logged once per face).
    TTF_Font* Font(int face, int pixelSize, bool bold);
    // The first face with a glyph for the character; -1 when none has one.
    int FaceFor(char32_t character);
    // Splits a line into runs of one face each (characters no face has go to the first face).
    std::vector<TextRun> Runs(std::string_view utf8);
    int FaceCount() const { return static_cast<int>(settings.faces.size()); }
    bool RightToLeftFace(int face) const {
        return face >= 0 && face < FaceCount() && settings.faces[static_cast<size_t>(face)].rightToLeft;
    }

    static int PixelSize(float size);

private:
    FontSettings settings;
    bool ttfStarted = false;
    std::map<std::tuple<int, int, bool>, TTF_Font*> fonts;
    std::vector<bool> faceFailed;
    std::unordered_map<char32_t, int> faceOfCharacter;
};

// Decodes one character at `at` and moves past it; a malformed byte reads as U+FFFD.
char32_t NextCodepoint(std::string_view utf8, size_t& at);
// A mark drawn on the letter before it (Thai vowel and tone marks, combining accents): a line
// never breaks just before one.
bool IsCombiningMark(char32_t c);
// The ISO 15924 code of the scripts a face may be set for ("Thai", "Arab"); empty for the rest.
std::string_view ScriptOf(char32_t c);
// The line reads right to left: it has Arabic letters. Its runs are then placed from right to
// left (each run is laid out in its own direction by the shaper) and its alignment mirrors.
bool RightToLeft(std::string_view line);
// Broken lines may start or end at a CJK character without a space.
bool IsCjk(char32_t c);

} // namespace engine
