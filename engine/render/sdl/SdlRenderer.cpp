// Everything is drawn as triangles through SDL_RenderGeometry (shapes batched until the
// texture or clip changes; sprites and text as textured quads), so the accelerated and the
// software renderer draw the same picture.
#include "engine/render/sdl/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Geometry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/sdl/FontCache.h"
#include "engine/render/sdl/WindowGeometry.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <tuple>

namespace engine {

namespace {
constexpr int REFERENCE_WIDTH = static_cast<int>(SCREEN_WIDTH);
constexpr int REFERENCE_HEIGHT = static_cast<int>(SCREEN_HEIGHT);
constexpr int MIN_WINDOW_WIDTH = REFERENCE_WIDTH * 3 / 4;
constexpr int MIN_WINDOW_HEIGHT = REFERENCE_HEIGHT * 3 / 4;
// Text textures not drawn for this many frames are freed (checked every TEXT_SWEEP_FRAMES).
constexpr long TEXT_KEEP_FRAMES = 300;
// Layouts are cheap to make again (a measure and a wrap) and go sooner; never later than
// their textures.
constexpr long TEXT_LAYOUT_KEEP_FRAMES = 60;
static_assert(TEXT_LAYOUT_KEEP_FRAMES <= TEXT_KEEP_FRAMES);
// A one-line label shrinks to fit its box no further than this share of its size.
constexpr float MINIMUM_FIT_SCALE = 0.7f;
constexpr long TEXT_SWEEP_FRAMES = 60;
// Layouts kept at most (a screen shows a few hundred labels); see BeginFrame.
constexpr size_t MAXIMUM_TEXT_LAYOUTS = 2048;

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// The software rasteriser walks every pixel of a triangle's bounding box: a sliver across
// the screen (a concave hill's ear) costs as much as filling the screen. Edges longer than
// LONG_EDGE pixels are halved until none is. The rule looks at the edge alone, so the two
// triangles on either side of an edge cut it at the same points and no crack opens.
constexpr float LONG_EDGE = 128.0f;
constexpr int LONG_EDGE_MAX_DEPTH = 10;

bool IsLongEdge(const SDL_Vertex& a, const SDL_Vertex& b) {
    float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
    return dx * dx + dy * dy > LONG_EDGE * LONG_EDGE;
}

// Symmetric in a and b, bit for bit: both sides of an edge make the same vertex.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((static_cast<int>(x) + static_cast<int>(y) + 1) / 2); };
    return {{0.5f * (a.position.x + b.position.x), 0.5f * (a.position.y + b.position.y)},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
            {0.0f, 0.0f}};
}

// Appends triangle (i0, i1, i2) of `vertices` cut along its long edges. New vertices go to
// the end of `vertices`. SDL's software path takes two consecutive triangles with a common
// edge and axis-aligned sides for a rectangle, and cut pieces often look like that without
// being one: each piece comes after an empty triangle, and the last is followed by one, so
// no piece is ever paired with another triangle.
void AppendWithShortEdges(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int i0, int i1, int i2,
                          int depth) {
    auto at = [&](int i) -> const SDL_Vertex& { return vertices[static_cast<size_t>(i)]; };
    const bool long01 = IsLongEdge(at(i0), at(i1)), long12 = IsLongEdge(at(i1), at(i2)), long20 = IsLongEdge(at(i2), at(i0));
    const int cuts = int(long01) + int(long12) + int(long20);
    if (cuts == 0 || depth >= LONG_EDGE_MAX_DEPTH) {
        if (depth > 0) indices.insert(indices.end(), {i0, i0, i0});
        indices.insert(indices.end(), {i0, i1, i2});
        return;
    }
    if (depth == 0) {
        AppendWithShortEdges(vertices, indices, i0, i1, i2, 1);
        indices.insert(indices.end(), {i0, i0, i0});
        return;
    }
    auto middle = [&](int a, int b) {
        SDL_Vertex m = Midpoint(at(a), at(b));
        vertices.push_back(m);
        return static_cast<int>(vertices.size()) - 1;
    };
    const int next = depth + 1;
    if (cuts == 3) {
        int m01 = middle(i0, i1), m12 = middle(i1, i2), m20 = middle(i2, i0);
        AppendWithShortEdges(vertices, indices, i0, m01, m20, next);
        AppendWithShortEdges(vertices, indices, m01, i1, m12, next);
        AppendWithShortEdges(vertices, indices, m20, m12, i2, next);
        AppendWithShortEdges(vertices, indices, m01, m12, m20, next);
        return;
    }
    // Turn the triangle (keeping its winding) so that the cut edges come first: a-b, then b-c.
    int a = i0, b = i1, c = i2;
    if (cuts == 1) {
        if (long12) std::tie(a, b, c) = std::make_tuple(i1, i2, i0);
        else if (long20) std::tie(a, b, c) = std::make_tuple(i2, i0, i1);
        int m = middle(a, b);
        AppendWithShortEdges(vertices, indices, a, m, c, next);
        AppendWithShortEdges(vertices, indices, m, b, c, next);
        return;
    }
    if (!long01) std::tie(a, b, c) = std::make_tuple(i1, i2, i0);      // cut: 1-2 and 2-0
    else if (!long12) std::tie(a, b, c) = std::make_tuple(i2, i0, i1); // cut: 2-0 and 0-1
    int mab = middle(a, b), mbc = middle(b, c);
    AppendWithShortEdges(vertices, indices, mab, b, mbc, next);
    AppendWithShortEdges(vertices, indices, a, mab, mbc, next);
    AppendWithShortEdges(vertices, indices, a, mbc, c, next);
}

// An axis-aligned rectangle of one colour, as four vertices and two triangles.
bool IsFlatRectangle(const SDL_Vertex* v, size_t vertexCount, size_t indexCount, SDL_FRect& out) {
    if (vertexCount != 4 || indexCount != 6) return false;
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (size_t i = 0; i < 4; ++i) {
        const SDL_Color& c = v[i].color;
        if (c.r != v[0].color.r || c.g != v[0].color.g || c.b != v[0].color.b || c.a != v[0].color.a) return false;
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    for (size_t i = 0; i < 4; ++i) {
        bool onX = v[i].position.x == x0 || v[i].position.x == x1;
        bool onY = v[i].position.y == y0 || v[i].position.y == y1;
        if (!onX || !onY) return false;
    }
    // Each corner once: the four are the rectangle's corners, not a folded triangle.
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j)
            if (v[i].position.x == v[j].position.x && v[i].position.y == v[j].position.y) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return out.w > 0.0f && out.h > 0.0f;
}

// Whether a shape lies wholly outside the reference screen, by the box of its points grown
// by its radius or line width (a mitred corner reaches at most the full width out). Units
// off camera are most of a full battle's shapes; building and sending their triangles costs
// as much as drawing them.
bool OutsideScreen(const DrawCommand& c, const CameraView* view) {
    if (c.points.empty()) return false;
    Vec2 low = c.points[0], high = c.points[0];
    for (Vec2 p : c.points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const float reach = std::max({c.radius, c.width, c.endWidth});
    low = {low.x - reach, low.y - reach};
    high = {high.x + reach, high.y + reach};
    if (view) {
        Vec2 a = view->WorldToDraw(low), b = view->WorldToDraw(high);
        low = {std::min(a.x, b.x), std::min(a.y, b.y)};
        high = {std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // A pixel of margin: a triangle's edge pixels may reach just past its points.
    constexpr float MARGIN = 1.0f;
    return high.x < -MARGIN || high.y < -MARGIN || low.x > SCREEN_WIDTH + MARGIN || low.y > SCREEN_HEIGHT + MARGIN;
}

bool WantsSoftware(const SdlRendererSettings& settings) {
    if (settings.software) return true;
    const char* driver = std::getenv("SDL_RENDER_DRIVER");
    return driver && std::strcmp(driver, "software") == 0;
}
} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const SdlRendererSettings& settings,
                                                 std::shared_ptr<TextMetrics> textMetrics) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->metrics = std::move(textMetrics);
    r->scratchMesh = std::make_unique<Mesh>();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer's window otherwise reaches the screen through a GL texture: with
    // a software GL that doubles the cost of a frame and adds the GL start-up to the first.
    if (!settings.offscreen && WantsSoftware(settings)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (settings.offscreen) {
        r->surface = SDL_CreateRGBSurfaceWithFormat(0, REFERENCE_WIDTH, REFERENCE_HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        if (r->surface) r->renderer = SDL_CreateSoftwareRenderer(r->surface);
        if (!r->renderer) {
            LogError("render", Cat("no offscreen software renderer: ", SDL_GetError()));
            return nullptr;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            LogError("render", Cat("SDL video does not start: ", SDL_GetError()));
            return nullptr;
        }
        r->videoStarted = true;
        r->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings.windowWidth, settings.windowHeight, SDL_WINDOW_RESIZABLE);
        if (!r->window) {
            LogError("render", Cat("no window: ", SDL_GetError()));
            return nullptr;
        }
        // Below three quarters of the reference screen the smallest labels shrink past what
        // reads comfortably (12 pt text at 0.75 is 9 px); the window does not go smaller.
        SDL_SetWindowMinimumSize(r->window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
        if (!WantsSoftware(settings)) {
            Uint32 flags = SDL_RENDERER_ACCELERATED;
            if (settings.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
            r->renderer = SDL_CreateRenderer(r->window, -1, flags);
            if (!r->renderer) LogWarning("render", Cat("no accelerated renderer (", SDL_GetError(), "), using software"));
        }
        if (!r->renderer) r->renderer = SDL_CreateRenderer(r->window, -1, SDL_RENDERER_SOFTWARE);
        if (!r->renderer) {
            LogError("render", Cat("no renderer at all: ", SDL_GetError()));
            return nullptr;
        }
        SDL_RenderSetLogicalSize(r->renderer, REFERENCE_WIDTH, REFERENCE_HEIGHT);
    }
    SDL_SetRenderDrawBlendMode(r->renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    const bool haveInfo = SDL_GetRendererInfo(r->renderer, &info) == 0;
    r->softwareRaster = haveInfo && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    r->vsyncPresent = haveInfo && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    LogInfo("render", Cat("drawing with SDL renderer '", r->DriverName(), "'"));
    return r;
}

bool SdlRenderer::SetFullscreen(bool on) {
    if (!window) return false;
    if (!on && ownFullscreen) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowedRect[2], windowedRect[3]);
        SDL_SetWindowPosition(window, windowedRect[0], windowedRect[1]);
        ownFullscreen = false;
        return true;
    }
    if (on && IsFullscreen()) return true;
    if (on) {
        SDL_GetWindowPosition(window, &windowedRect[0], &windowedRect[1]);
        SDL_GetWindowSize(window, &windowedRect[2], &windowedRect[3]);
    }
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        LogWarning("render", Cat("fullscreen could not be ", on ? "entered: " : "left: ", SDL_GetError()));
        return false;
    }
    if (on && !WindowTookSdlSize()) {
        // Nobody made the window fill the desktop (no window manager), yet SDL lays the
        // picture out for the display's size: it would be drawn shifted and cut off. Back to
        // the window SDL and the screen agree on, and then the window itself is made to
        // cover the display, which a bare window system does at once.
        SDL_SetWindowFullscreen(window, 0);
        SDL_Rect bounds{0, 0, 0, 0};
        const int display = SDL_GetWindowDisplayIndex(window);
        if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
            LogWarning("render", Cat("fullscreen could not be entered: ", SDL_GetError()));
            return false;
        }
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        ownFullscreen = true;
        if (!WindowTookSdlSize()) LogWarning("render", "the window system did not give the window the display's size");
    }
    return true;
}

bool SdlRenderer::WindowTookSdlSize() const {
    // A window manager takes a moment to resize the window; give it a few frames' time.
    constexpr Uint32 PATIENCE_MS = 300;
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        SDL_PumpEvents();
        int wanted[2] = {0, 0}, real[2] = {0, 0};
        SDL_GetWindowSize(window, &wanted[0], &wanted[1]);
        if (!WindowSizeOnScreen(window, real[0], real[1])) return true; // the window system cannot say
        if (real[0] == wanted[0] && real[1] == wanted[1]) return true;
        if (SDL_GetTicks() - start >= PATIENCE_MS) return false;
        SDL_Delay(10);
    }
}

bool SdlRenderer::IsFullscreen() const {
    return window && (ownFullscreen || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                           SDL_WINDOW_FULLSCREEN_DESKTOP);
}

SdlRenderer::~SdlRenderer() {
    textLayouts.clear();
    for (auto& [key, t] : textTextures) SDL_DestroyTexture(t.texture);
    for (auto& [key, s] : spriteTextures) SDL_DestroyTexture(s.texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double SdlRenderer::RefreshSeconds() const {
    if (!window) return 0.0;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 0.0;
    return 1.0 / static_cast<double>(mode.refresh_rate);
}

std::string SdlRenderer::DriverName() const {
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) return info.name;
    return "";
}

void SdlRenderer::BeginFrame() {
    ++frame;
    if (frame % TEXT_SWEEP_FRAMES == 0) {
        DropTextLayouts(TEXT_LAYOUT_KEEP_FRAMES);
        DropTextTextures();
    } else if (textLayouts.size() > MAXIMUM_TEXT_LAYOUTS) {
        // Text whose size changes every frame (world text while the camera zooms) adds a
        // layout a frame; past the bound only what the last frame drew stays.
        DropTextLayouts(1);
    }
}

void SdlRenderer::DropTextLayouts(long keepFrames) {
    for (auto it = textLayouts.begin(); it != textLayouts.end();)
        it = frame - it->second.lastUsedFrame > keepFrames ? textLayouts.erase(it) : std::next(it);
}

void SdlRenderer::DropTextTextures() {
    // A layout touches its lines' textures whenever it is drawn, so none of them is older
    // than it and, layouts being kept for less long, no layout left points at a texture
    // dropped here.
    for (auto it = textTextures.begin(); it != textTextures.end();) {
        if (frame - it->second.lastUsedFrame > TEXT_KEEP_FRAMES) {
            SDL_DestroyTexture(it->second.texture);
            it = textTextures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::Render(const DrawList& commands, const CameraView& view) {
    frameCommands = &commands;
    frameView = view;
    DrawFrame(commands, view);
}

void SdlRenderer::Present() {
    frameCommands = nullptr;
    SDL_RenderPresent(renderer);
}

bool SdlRenderer::HasLetterbox() const {
    int outWidth = 0, outHeight = 0;
    if (SDL_GetRendererOutputSize(renderer, &outWidth, &outHeight) != 0) return true;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    return std::abs(static_cast<float>(outWidth) - SCREEN_WIDTH * scaleX) > 0.5f ||
           std::abs(static_cast<float>(outHeight) - SCREEN_HEIGHT * scaleY) > 0.5f;
}

void SdlRenderer::DrawFrame(const DrawList& commands, const CameraView& view) {
    // The letterbox bars are black; the camera's colour fills the reference screen only.
    // Without bars the clear itself is the camera's colour: a rectangle over the whole
    // screen would cost a software GL (llvmpipe) a full pass of pixels every frame.
    SDL_RenderSetClipRect(renderer, nullptr);
    clipOn = false;
    SDL_Color clear = ToSdl(view.clearColor);
    if (HasLetterbox()) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
        SDL_Rect screen{0, 0, REFERENCE_WIDTH, REFERENCE_HEIGHT};
        SDL_RenderFillRect(renderer, &screen);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer);
    }
    DrawCommands(commands.Commands(), &view, true);
    Flush();
    SDL_RenderSetClipRect(renderer, nullptr);
    clipOn = false;
}

void SdlRenderer::DrawCommands(const std::vector<DrawCommand>& commands, const CameraView* view, bool onScreen) {
    for (const DrawCommand& c : commands) {
        // World commands need the camera; inside a sprite texture there is none.
        const CameraView* space = c.space == DrawSpace::WORLD ? view : nullptr;
        switch (c.kind) {
        case DrawKind::POLYGON:
        case DrawKind::CIRCLE:
        case DrawKind::CAPSULE:
        case DrawKind::POLYLINE:
            if (onScreen && OutsideScreen(c, space)) break;
            ApplyClip(c);
            AddShape(c, space);
            break;
        case DrawKind::SPRITE:
            DrawSprite(c, space);
            break;
        case DrawKind::TEXT:
            DrawText(c, space);
            break;
        }
    }
}

void SdlRenderer::ApplyClip(const DrawCommand& c) {
    bool wanted = c.clip[2] > 0.0f && c.clip[3] > 0.0f;
    if (wanted == clipOn && (!wanted || std::equal(c.clip, c.clip + 4, clipRect))) return;
    Flush();
    clipOn = wanted;
    std::copy(c.clip, c.clip + 4, clipRect);
    if (!wanted) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    SDL_Rect rect{static_cast<int>(std::floor(c.clip[0])), static_cast<int>(std::floor(c.clip[1])),
                  static_cast<int>(std::ceil(c.clip[2])), static_cast<int>(std::ceil(c.clip[3]))};
    SDL_RenderSetClipRect(renderer, &rect);
}

void SdlRenderer::AddShape(const DrawCommand& c, const CameraView* view) {
    Mesh& mesh = *scratchMesh;
    mesh.Clear();
    AppendShapeMesh(c, view ? view->PixelsPerUnitY() : 1.0f, mesh);
    if (mesh.indices.empty()) return;
    // Opaque shapes go in runs drawn without blending: the same pixels, and the software
    // renderer then fills them in place instead of through a blended scratch surface.
    bool opaque = true;
    for (const MeshVertex& v : mesh.vertices) opaque = opaque && Channel(v.color.a) == 255;
    if (opaque != batchOpaque) {
        Flush();
        batchOpaque = opaque;
    }
    const size_t first = batchVertices.size();
    const int base = static_cast<int>(first);
    for (const MeshVertex& v : mesh.vertices) {
        Vec2 p = view ? view->WorldToDraw(v.position) : v.position;
        batchVertices.push_back({{p.x, p.y}, ToSdl(v.color), {0.0f, 0.0f}});
    }
    if (!softwareRaster) {
        for (int index : mesh.indices) batchIndices.push_back(base + index);
        return;
    }
    // The software rasteriser: a flat rectangle is a rectangle fill (SDL blends those in
    // place, where a blended triangle goes through a scratch surface of its box), and
    // opaque slivers are cut down so that it does not walk empty boxes. Translucent shapes
    // stay whole: SDL's rasteriser lets the cut pieces overlap by a pixel here and there
    // where they meet, which an opaque fill hides and a blended one shows as a darker dot.
    SDL_FRect rect;
    if (IsFlatRectangle(batchVertices.data() + first, mesh.vertices.size(), mesh.indices.size(), rect)) {
        SDL_Color color = batchVertices[first].color;
        batchVertices.resize(first);
        Flush();
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &rect);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    if (!opaque) {
        for (int index : mesh.indices) batchIndices.push_back(base + index);
        return;
    }
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        AppendWithShortEdges(batchVertices, batchIndices, base + mesh.indices[t], base + mesh.indices[t + 1],
                             base + mesh.indices[t + 2], 0);
}

void SdlRenderer::Flush() {
    if (batchIndices.empty()) {
        batchVertices.clear();
        return;
    }
    if (batchOpaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, batchVertices.data(), static_cast<int>(batchVertices.size()),
                       batchIndices.data(), static_cast<int>(batchIndices.size()));
    if (batchOpaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    batchVertices.clear();
    batchIndices.clear();
}

void SdlRenderer::DrawQuad(SDL_Texture* texture, const Vec2 corners[4], Color color) {
    Flush();
    SDL_Color tint = ToSdl(color);
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {{corners[i].x, corners[i].y}, tint, {uv[i][0], uv[i][1]}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, quad, 4, indices, 6);
}

void SdlRenderer::DrawSprite(const DrawCommand& c, const CameraView* view) {
    if (c.points.size() < 4) return;
    SDL_Texture* texture = SpriteTexture(c.text);
    if (!texture) return;
    ApplyClip(c);
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = view ? view->WorldToDraw(c.points[static_cast<size_t>(i)]) : c.points[static_cast<size_t>(i)];
    DrawQuad(texture, corners, c.color);
}

SDL_Texture* SdlRenderer::SpriteTexture(const std::string& name) {
    if (!sprites) return nullptr;
    const SpriteDefinition* def = sprites->Find(name);
    if (!def) return nullptr;
    long version = sprites->Version(name);
    CachedSprite& cached = spriteTextures[name];
    if (cached.texture && cached.version == version) return cached.texture;
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached = {};
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, def->width, def->height);
    if (!texture) {
        LogWarning("render", Cat("sprite '", name, "' has no texture: ", SDL_GetError()));
        spriteTextures.erase(name);
        return nullptr;
    }
    Flush();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    SDL_RenderSetClipRect(renderer, nullptr);
    clipOn = false;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::vector<DrawCommand> inside;
    for (const DrawCommand& c : def->commands)
        if (c.kind != DrawKind::SPRITE) inside.push_back(c); // no sprite inside a sprite: no cycles
    DrawCommands(inside, nullptr, false);
    Flush();
    SDL_SetRenderTarget(renderer, previous);
    // SDL brings back the outer target's clip; start from none so that ApplyClip's idea of
    // the clip matches SDL's.
    SDL_RenderSetClipRect(renderer, nullptr);
    clipOn = false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    cached = {texture, version};
    return texture;
}

SdlRenderer::CachedText* SdlRenderer::TextTexture(const std::string& line, float pixelSize, bool bold) {
    int size = FontCache::PixelSize(pixelSize);
    std::string key = Cat(size, bold ? "b|" : "|", line);
    auto it = textTextures.find(key);
    if (it != textTextures.end()) {
        it->second.lastUsedFrame = frame;
        return &it->second;
    }
    FontCache& fonts = metrics->fonts();
    struct Piece {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Piece> pieces;
    int ascent = 0, width = 0, height = 0;
    std::vector<TextRun> runs = fonts.Runs(line);
    if (RightToLeft(line)) {
        // Right to left: the runs go from the right, and a left-to-right run's trailing spaces
        // and punctuation ("Esc: "), which read after it, move to its left side, mirrored.
        std::reverse(runs.begin(), runs.end());
        for (TextRun& run : runs) {
            if (fonts.RightToLeftFace(run.face)) continue;
            size_t kept = run.utf8.find_last_not_of(" .,:;!?");
            if (kept == std::string::npos || kept + 1 == run.utf8.size()) continue;
            std::string tail = run.utf8.substr(kept + 1);
            std::reverse(tail.begin(), tail.end());
            run.utf8 = tail + run.utf8.substr(0, kept + 1);
        }
    }
    for (const TextRun& run : runs) {
        TTF_Font* font = fonts.Font(run.face, size, bold);
        if (!font) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        pieces.push_back({s, TTF_FontAscent(font)});
        ascent = std::max(ascent, TTF_FontAscent(font));
        width += s->w;
    }
    for (const Piece& p : pieces) height = std::max(height, ascent - p.ascent + p.surface->h);
    CachedText cached;
    if (width > 0 && height > 0) {
        SDL_Surface* composed = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (composed) {
            SDL_FillRect(composed, nullptr, SDL_MapRGBA(composed->format, 255, 255, 255, 0));
            int x = 0;
            for (const Piece& p : pieces) {
                SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
                SDL_Rect at{x, ascent - p.ascent, p.surface->w, p.surface->h};
                SDL_BlitSurface(p.surface, nullptr, composed, &at);
                x += p.surface->w;
            }
            cached.texture = SDL_CreateTextureFromSurface(renderer, composed);
            if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            cached.width = width;
            cached.height = height;
            SDL_FreeSurface(composed);
        }
    }
    for (const Piece& p : pieces) SDL_FreeSurface(p.surface);
    cached.lastUsedFrame = frame;
    return &(textTextures[key] = cached);
}

size_t SdlRenderer::TextLayoutHash::operator()(const TextLayoutKeyView& k) const {
    auto bits = [](float f) {
        std::uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return static_cast<size_t>(u);
    };
    size_t h = std::hash<std::string_view>{}(k.text);
    const TextLayoutShape& s = k.shape;
    for (size_t part : {bits(s.pixelSize), bits(s.boxWidth), bits(s.boxHeight), static_cast<size_t>(s.style)})
        h ^= part + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

const SdlRenderer::TextLayout& SdlRenderer::LayoutText(const DrawCommand& c, float pixelSize, Vec2 box) {
    const std::uint32_t style = static_cast<std::uint32_t>(c.bold) | static_cast<std::uint32_t>(c.wrap) << 1 |
                                static_cast<std::uint32_t>(c.align) << 2 | static_cast<std::uint32_t>(c.valign) << 4;
    const TextLayoutKeyView key{c.text, {pixelSize, box.x, box.y, style}};
    auto found = textLayouts.find(key);
    if (found != textLayouts.end()) {
        found->second.lastUsedFrame = frame;
        return found->second;
    }
    if (!c.wrap && box.x > 0.0f) {
        // A one-line label wider than its box (a long word in some language) shrinks to fit, down
        // to a size that stays readable.
        float widest = metrics->Measure(c.text, pixelSize, c.bold).x;
        if (widest > box.x) pixelSize = std::max(pixelSize * box.x / widest, pixelSize * MINIMUM_FIT_SCALE);
    }
    std::vector<std::string> lines = c.wrap && box.x > 0.0f ? metrics->Wrap(c.text, pixelSize, box.x, c.bold)
                                                            : metrics->Wrap(c.text, pixelSize, 1e9f, c.bold);
    TextLayout layout;
    layout.lastUsedFrame = frame;
    layout.lineHeight = metrics->LineHeight(pixelSize, c.bold);
    float total = layout.lineHeight * static_cast<float>(lines.size());
    if (c.valign == TextVAlign::MIDDLE) layout.offsetY = 0.5f * (box.y - total);
    if (c.valign == TextVAlign::BOTTOM) layout.offsetY = box.y - total;
    // A right-to-left text mirrors its alignment: it starts at the right edge of its box.
    TextAlign align = c.align;
    if (align != TextAlign::CENTER && RightToLeft(c.text))
        align = align == TextAlign::LEFT ? TextAlign::RIGHT : TextAlign::LEFT;
    layout.lines.reserve(lines.size());
    for (const std::string& line : lines) {
        TextLayoutLine laid;
        laid.texture = line.empty() ? nullptr : TextTexture(line, pixelSize, c.bold);
        if (laid.texture && laid.texture->texture) {
            float w = metrics->LineWidth(line, pixelSize, c.bold);
            if (align == TextAlign::CENTER) laid.offsetX = 0.5f * (box.x - w);
            if (align == TextAlign::RIGHT) laid.offsetX = box.x - w;
        }
        layout.lines.push_back(laid);
    }
    TextLayoutKey stored{c.text, key.shape};
    return textLayouts.emplace(std::move(stored), std::move(layout)).first->second;
}

void SdlRenderer::DrawText(const DrawCommand& c, const CameraView* view) {
    if (!metrics || c.text.empty() || c.points.empty()) return;
    float scale = view ? view->PixelsPerUnitY() : 1.0f;
    float pixelSize = c.fontSize * scale;
    if (FontCache::PixelSize(pixelSize) < 2) return; // too small to read
    Vec2 topLeft = view ? view->WorldToDraw(c.points[0]) : c.points[0];
    Vec2 box{std::fabs(c.boxSize.x) * scale, std::fabs(c.boxSize.y) * scale};
    const TextLayout& layout = LayoutText(c, pixelSize, box);
    ApplyClip(c);
    float y = topLeft.y + layout.offsetY;
    for (const TextLayoutLine& line : layout.lines) {
        if (line.texture) line.texture->lastUsedFrame = frame; // kept as long as the layout is
        if (line.texture && line.texture->texture) {
            float x = std::round(topLeft.x + line.offsetX);
            float top = std::round(y);
            float wt = static_cast<float>(line.texture->width), ht = static_cast<float>(line.texture->height);
            Vec2 corners[4] = {{x, top}, {x + wt, top}, {x + wt, top + ht}, {x, top + ht}};
            DrawQuad(line.texture->texture, corners, c.color);
        }
        y += layout.lineHeight;
    }
}

bool SdlRenderer::ScreenshotPNG(const std::string& path) {
    if (!frameCommands) {
        LogWarning("render", "a screenshot needs a frame drawn since BeginFrame");
        return false;
    }
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            REFERENCE_WIDTH, REFERENCE_HEIGHT);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, REFERENCE_WIDTH, REFERENCE_HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = target && shot;
    if (ok) {
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, target);
        DrawFrame(*frameCommands, frameView);
        ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
        SDL_SetRenderTarget(renderer, previous);
    }
    // Written beside the target and renamed, so a failed write never leaves half a file.
    std::string partial = path + ".partial";
    if (ok) ok = IMG_SavePNG(shot, partial.c_str()) == 0;
    if (!ok) LogWarning("render", Cat("screenshot ", path, " not written: ", SDL_GetError()));
    std::error_code error;
    if (ok) {
        std::filesystem::rename(partial, path, error);
        ok = !error;
        if (!ok) LogWarning("render", Cat("screenshot ", path, " not written: ", error.message()));
    }
    if (!ok) std::filesystem::remove(partial, error);
    if (shot) SDL_FreeSurface(shot);
    if (target) SDL_DestroyTexture(target);
    return ok;
}

bool SdlRenderer::ReadPixel(int x, int y, Color& out) {
    if (!surface || x < 0 || y < 0 || x >= REFERENCE_WIDTH || y >= REFERENCE_HEIGHT) return false;
    Uint32 pixel = 0;
    SDL_Rect one{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return false;
    out = {static_cast<float>((pixel >> 16) & 0xFF) / 255.0f, static_cast<float>((pixel >> 8) & 0xFF) / 255.0f,
           static_cast<float>(pixel & 0xFF) / 255.0f, static_cast<float>((pixel >> 24) & 0xFF) / 255.0f};
    return true;
}

} // namespace engine
