#pragma once
// The size the window system has really given a window, which can differ from SDL's idea of
// it: asked for the desktop's fullscreen with no window manager running (a bare X server),
// SDL records the display's size though nobody resizes the window.
struct SDL_Window;

namespace engine {

// False when the window system cannot be asked (then SDL's own size is all there is).
bool WindowSizeOnScreen(SDL_Window* window, int& width, int& height);

} // namespace engine
