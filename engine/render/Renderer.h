#pragma once
// The drawing back end: turns a sorted draw list into pixels (SdlRenderer) or keeps it for
// tests to look at (NullRenderer). Every back end has the same 1280 x 720 screen.
#include "engine/base/Vec.h"
#include "engine/render/DrawList.h"

#include <string>

namespace engine {

class SpriteLibrary;

// The reference resolution, in screen pixels, whatever the window size.
constexpr float SCREEN_WIDTH = 1280.0f;
constexpr float SCREEN_HEIGHT = 720.0f;

// What an orthographic camera sees this frame. Screen points here are in screen pixels with
// y UP from the bottom-left (as input reports them); "draw" points are the DrawSpace::SCREEN
// convention, y DOWN from the top-left.
struct CameraView {
    Vec2 position;
    float size = 5.0f; // half the visible height, world units
    float aspect = SCREEN_WIDTH / SCREEN_HEIGHT;
    Color clearColor{0.19f, 0.3f, 0.47f, 1.0f};

    float ScreenWidth() const { return 2.0f * size * aspect; }
    float PixelsPerUnitX() const { return SCREEN_WIDTH / ScreenWidth(); }
    float PixelsPerUnitY() const { return SCREEN_HEIGHT / (2.0f * size); }
    Vec2 WorldToScreen(Vec2 world) const {
        return {(world.x - position.x) * PixelsPerUnitX() + SCREEN_WIDTH * 0.5f,
                (world.y - position.y) * PixelsPerUnitY() + SCREEN_HEIGHT * 0.5f};
    }
    Vec2 ScreenToWorld(Vec2 screen) const {
        return {(screen.x - SCREEN_WIDTH * 0.5f) / PixelsPerUnitX() + position.x,
                (screen.y - SCREEN_HEIGHT * 0.5f) / PixelsPerUnitY() + position.y};
    }
    Vec2 WorldToDraw(Vec2 world) const {
        Vec2 s = WorldToScreen(world);
        return {s.x, SCREEN_HEIGHT - s.y};
    }
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Frame order: BeginFrame, Render, (ScreenshotPNG), Present.
    virtual void BeginFrame() = 0;
    // `commands` is already sorted (RenderSystem::Sort); drawn in list order.
    virtual void Render(const DrawList& commands, const CameraView& view) = 0;
    virtual void Present() = 0;
    // Writes the frame drawn since BeginFrame as a PNG. False when this back end has no
    // pixels or the file cannot be written (nothing is left half-written under `path`).
    virtual bool ScreenshotPNG(const std::string& path) = 0;

    Vec2 ScreenSize() const { return {SCREEN_WIDTH, SCREEN_HEIGHT}; }
    // The window fills the desktop (true) or is a window again. False when this back end has
    // no window to change.
    virtual bool SetFullscreen(bool on) {
        (void)on;
        return false;
    }
    virtual bool IsFullscreen() const { return false; }
    // Present waits for the display's refresh (vsync), so it paces the frames by itself.
    virtual bool PresentWaitsForDisplay() const { return false; }
    // Seconds between the display's refreshes; 0 when unknown or without a display.
    virtual double RefreshSeconds() const { return 0.0; }
    // Where SPRITE commands find their definitions. Not owned; must outlive the renderer's use.
    void SetSprites(SpriteLibrary* library) { sprites = library; }

protected:
    SpriteLibrary* sprites = nullptr;
};

} // namespace engine
