// Line breaking: greedy, measuring the candidate line each time a character is added, so
// the widths are exactly what the renderer will draw (kerning included). Lines are short;
// the quadratic cost does not matter at UI sizes.
#include "engine/render/TextMetrics.h"

#include "engine/base/Log.h"
#include "engine/render/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>

namespace engine {

namespace {
// Without any font, text is estimated at this share of the size per character, so layouts
// keep their shape.
constexpr float ESTIMATED_ADVANCE = 0.6f;
constexpr float ESTIMATED_LINE = 1.2f;

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

size_t CountCodepoints(std::string_view s) {
    size_t n = 0;
    for (size_t at = 0; at < s.size(); ++n) NextCodepoint(s, at);
    return n;
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Chinese and Japanese never start a line with a comma, a full stop, a closing bracket or a
// mark that belongs to the character before it: such a character stays on the line it ends.
bool MayNotStartLine(char32_t c) {
    constexpr std::u32string_view MARKS = U"、。々〉》」』】・ー！），．：；？";
    return MARKS.find(c) != std::u32string_view::npos;
}

char32_t CodepointAt(std::string_view s, size_t at) { return at < s.size() ? NextCodepoint(s, at) : U'\0'; }
} // namespace

TextMetrics::TextMetrics(FontSettings settings) : cache(std::make_unique<FontCache>(std::move(settings))) {}
TextMetrics::~TextMetrics() = default;

bool TextMetrics::FontsAvailable() { return cache->Available(); }

float TextMetrics::LineHeight(float pixelSize, bool bold) {
    TTF_Font* font = cache->Font(0, FontCache::PixelSize(pixelSize), bold);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : pixelSize * ESTIMATED_LINE;
}

float TextMetrics::LineWidth(std::string_view utf8, float pixelSize, bool bold) {
    if (utf8.empty()) return 0.0f;
    int size = FontCache::PixelSize(pixelSize);
    if (!cache->Available()) return static_cast<float>(CountCodepoints(utf8)) * pixelSize * ESTIMATED_ADVANCE;
    int total = 0;
    for (const TextRun& run : cache->Runs(utf8)) {
        TTF_Font* font = cache->Font(run.face, size, bold);
        int w = 0, h = 0;
        if (font && TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) == 0) total += w;
        else total += static_cast<int>(static_cast<float>(CountCodepoints(run.utf8)) * pixelSize * ESTIMATED_ADVANCE);
    }
    return static_cast<float>(total);
}

Vec2 TextMetrics::Measure(std::string_view utf8, float pixelSize, bool bold) {
    std::vector<std::string_view> lines = SplitLines(utf8);
    float widest = 0.0f;
    for (std::string_view line : lines) widest = std::max(widest, LineWidth(line, pixelSize, bold));
    return {widest, LineHeight(pixelSize, bold) * static_cast<float>(lines.size())};
}

std::vector<std::string> TextMetrics::Wrap(std::string_view utf8, float pixelSize, float maxWidth, bool bold) {
    std::vector<std::string> out;
    for (std::string_view paragraph : SplitLines(utf8)) {
        // A paragraph that fits is one line: measuring it once spares a measure per letter,
        // which every label drawn each frame would pay.
        if (LineWidth(paragraph, pixelSize, bold) <= maxWidth) {
            out.emplace_back(TrimSpaces(paragraph));
            continue;
        }
        size_t lineStart = 0;
        size_t lastBreak = std::string_view::npos; // a line may end before this byte
        size_t letterStart = 0; // where the letter the next marks sit on starts
        size_t at = 0;
        while (at < paragraph.size()) {
            size_t charStart = at;
            char32_t c = NextCodepoint(paragraph, at);
            const bool mark = IsCombiningMark(c);
            if (!mark) letterStart = charStart;
            if (c == U' ') {
                lastBreak = charStart;
                continue; // trailing spaces never push a line over
            }
            if (IsCjk(c) && charStart > lineStart && !MayNotStartLine(c)) lastBreak = charStart;
            std::string_view candidate = paragraph.substr(lineStart, at - lineStart);
            if (LineWidth(candidate, pixelSize, bold) <= maxWidth || charStart == lineStart) {
                if (IsCjk(c) && !MayNotStartLine(CodepointAt(paragraph, at))) lastBreak = at;
                continue;
            }
            // Without a space to break at (a long word, or Thai, written without spaces between
            // words) the line breaks between letters, keeping each letter with its marks.
            size_t cut = lastBreak != std::string_view::npos && lastBreak > lineStart ? lastBreak
                         : mark && letterStart > lineStart                           ? letterStart
                                                                                     : charStart;
            if (mark && cut == charStart) continue; // a lone letter with its marks is wider than the line
            out.emplace_back(TrimSpaces(paragraph.substr(lineStart, cut - lineStart)));
            lineStart = cut;
            while (lineStart < paragraph.size() && paragraph[lineStart] == ' ') ++lineStart;
            lastBreak = std::string_view::npos;
            at = lineStart;
        }
        out.emplace_back(TrimSpaces(paragraph.substr(std::min(lineStart, paragraph.size()))));
    }
    return out;
}

Vec2 TextMetrics::MeasureWrapped(std::string_view utf8, float pixelSize, float maxWidth, bool bold) {
    std::vector<std::string> lines = Wrap(utf8, pixelSize, maxWidth, bold);
    float widest = 0.0f;
    for (const std::string& line : lines) widest = std::max(widest, LineWidth(line, pixelSize, bold));
    return {widest, LineHeight(pixelSize, bold) * static_cast<float>(lines.size())};
}

bool TextMetrics::AllGlyphsProvided(std::string_view utf8) {
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = NextCodepoint(utf8, at);
        if (c != U'\n' && cache->FaceFor(c) < 0) return false;
    }
    return true;
}

} // namespace engine
