#pragma once
// The SDL2 back end. In a window ("Statue Wars", resizable) it draws at the 1280 x 720
// reference size and SDL letterboxes it to the window (SDL_RenderSetLogicalSize, which also
// maps mouse coordinates). The accelerated renderer with vsync is tried first and the
// software renderer is the fallback (or the choice, with `software` or
// SDL_RENDER_DRIVER=software). Offscreen, it draws with the software renderer into a
// 1280 x 720 surface and needs no window or display: headless screenshots and pixel tests.
#include "engine/render/Renderer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class TextMetrics;
struct Mesh;

struct SdlRendererSettings {
    std::string title = "Statue Wars";
    int windowWidth = 1280;
    int windowHeight = 720;
    bool offscreen = false;
    bool software = false;
    bool vsync = true;
};

class SdlRenderer final : public Renderer {
public:
    // nullptr (logged) when SDL cannot give a window or any renderer.
    static std::unique_ptr<SdlRenderer> Create(const SdlRendererSettings& settings,
                                               std::shared_ptr<TextMetrics> textMetrics);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame() override;
    void Render(const DrawList& commands, const CameraView& view) override;
    void Present() override;
    // Draws the frame again into a 1280 x 720 texture and saves that, so the picture is at
    // the reference size whatever the window size. Call between Render and Present.
    bool ScreenshotPNG(const std::string& path) override;
    bool SetFullscreen(bool on) override;
    bool IsFullscreen() const override;
    bool PresentWaitsForDisplay() const override { return vsyncPresent; }
    double RefreshSeconds() const override;

    // Offscreen only: the colour at a reference pixel (y down) of the last frame drawn.
    bool ReadPixel(int x, int y, Color& out);
    // The SDL render driver in use ("software", "opengl", ...).
    std::string DriverName() const;
    size_t CachedTextCount() const { return textTextures.size(); }
    size_t CachedTextLayoutCount() const { return textLayouts.size(); }
    size_t CachedSpriteCount() const { return spriteTextures.size(); }

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long lastUsedFrame = 0;
    };
    // A label laid out as DrawText draws it: the texture of each line and where the line sits
    // in the label's box. A label that did not change is a lookup, not a measure, a wrap and a
    // shaping of its lines every frame. The lines point into textTextures; a layout is
    // dropped no later than its textures (see BeginFrame).
    struct TextLayoutLine {
        CachedText* texture = nullptr; // null for an empty line
        float offsetX = 0.0f;          // from the box's left edge to the line's, before rounding
    };
    struct TextLayout {
        std::vector<TextLayoutLine> lines;
        float lineHeight = 0.0f;
        float offsetY = 0.0f; // from the box's top to the first line's
        long lastUsedFrame = 0;
    };
    // Everything the layout depends on: the string, the size in pixels before any shrinking to
    // fit, the box in pixels and the style (bold, wrap, alignments).
    struct TextLayoutShape {
        float pixelSize = 0.0f;
        float boxWidth = 0.0f;
        float boxHeight = 0.0f;
        std::uint32_t style = 0;
        bool operator==(const TextLayoutShape&) const = default;
    };
    struct TextLayoutKeyView {
        std::string_view text;
        TextLayoutShape shape;
    };
    struct TextLayoutKey {
        std::string text;
        TextLayoutShape shape;
    };
    // Looked up by view, so a lookup copies no string.
    struct TextLayoutHash {
        using is_transparent = void;
        size_t operator()(const TextLayoutKeyView& k) const;
        size_t operator()(const TextLayoutKey& k) const { return (*this)(TextLayoutKeyView{k.text, k.shape}); }
    };
    struct TextLayoutEqual {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return a.shape == b.shape && std::string_view(a.text) == std::string_view(b.text);
        }
    };
    struct CachedSprite {
        SDL_Texture* texture = nullptr;
        long version = 0;
    };

    SdlRenderer() = default;
    void DrawFrame(const DrawList& commands, const CameraView& view);
    // onScreen: the target is the reference screen, so shapes wholly outside it are skipped.
    // The window's shape differs from the reference screen's, so black bars frame it.
    bool HasLetterbox() const;
    // Whether the window system has given the window the size SDL lays the picture out for
    // (waiting a moment for a window manager to resize it).
    bool WindowTookSdlSize() const;
    void DrawCommands(const std::vector<DrawCommand>& commands, const CameraView* view, bool onScreen);
    void AddShape(const DrawCommand& command, const CameraView* view);
    void DrawSprite(const DrawCommand& command, const CameraView* view);
    void DrawText(const DrawCommand& command, const CameraView* view);
    const TextLayout& LayoutText(const DrawCommand& command, float pixelSize, Vec2 box);
    void DropTextLayouts(long keepFrames);
    void DropTextTextures();
    void DrawQuad(SDL_Texture* texture, const Vec2 corners[4], Color color);
    void ApplyClip(const DrawCommand& command);
    void Flush();
    SDL_Texture* SpriteTexture(const std::string& name);
    CachedText* TextTexture(const std::string& line, float pixelSize, bool bold);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr; // offscreen target
    bool videoStarted = false;
    // Fullscreen made by hand (a borderless window over the display) where the desktop did not
    // make the window fullscreen; windowedRect (x, y, w, h) is where it goes back to.
    bool ownFullscreen = false;
    int windowedRect[4] = {0, 0, 0, 0};
    std::shared_ptr<TextMetrics> metrics;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
    bool batchOpaque = false;    // the batch's shapes are all fully opaque
    bool softwareRaster = false; // SDL's software renderer draws the pixels
    bool vsyncPresent = false;   // SDL_RenderPresent waits for the display's refresh
    std::unique_ptr<Mesh> scratchMesh;
    std::map<std::string, CachedText> textTextures;
    std::unordered_map<TextLayoutKey, TextLayout, TextLayoutHash, TextLayoutEqual> textLayouts;
    std::map<std::string, CachedSprite> spriteTextures;
    const DrawList* frameCommands = nullptr; // valid from Render to Present
    CameraView frameView;
    bool clipOn = false;
    float clipRect[4] = {0, 0, 0, 0};
    long frame = 0;
};

} // namespace engine
