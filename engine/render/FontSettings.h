#pragma once
// Which fonts draw text, from content "Settings/Fonts":
//   { "fonts": [ { "name": "DejaVu Sans", "regular": "/usr/share/...ttf", "bold": "...",
//                  "script": "Thai" }, ... ] }
// Each character is drawn with the first font in the list that has a glyph for it, so the
// list goes from the main font to the fallbacks (CJK last). A relative path is taken from the
// content folder. A missing "bold" makes the regular face bold by synthesis. "script" (an ISO
// 15924 code) tells the shaper which script the face's text is in, so marks that sit above or
// below a letter (Thai) are placed on it, and letters join in their forms (Arabic). A face with
// a script draws that script's characters even when a face above it has their glyphs.
#include <string>
#include <vector>

namespace engine {

class ContentStore;

struct FontFace {
    std::string name;
    std::string regular;
    std::string bold;
    std::string script;
    // "direction": "rtl" — the face's script is written right to left (Arabic).
    bool rightToLeft = false;
};

struct FontSettings {
    std::vector<FontFace> faces;

    // DejaVu Sans, Loma for Thai, then WenQuanYi Micro Hei for CJK.
    static FontSettings Defaults();
    // The content file, or the defaults when it is missing or unusable (logged).
    static FontSettings Load(const ContentStore& content);
};

} // namespace engine
