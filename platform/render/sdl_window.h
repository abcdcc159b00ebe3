#pragma once
// Where the SDL backend draws: a resizable window (with its full screen and icon), or a surface
// with a software renderer for pictures without a display. Owns the SDL renderer, shows what was
// drawn and reads its pixels back.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/painter.h"
#include "platform/render/view_mapping.h"
#include "platform/render/window_placement.h"

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window (fitted to the display) and its renderer; false (logged) when it cannot.
    // `redrawChanges` tells whether the renderer keeps the window's pixels between frames.
    bool OpenWindow(WindowPlacement wanted, const std::string& title, bool& redrawChanges);
    // A picture of that size drawn in software; false (logged) when it cannot.
    bool OpenOffscreen(int width, int height);
    // A new offscreen picture of that size in place of the old one; false (logged, the old one
    // kept) when it cannot. `beforeSwap` runs once the new one exists and before the old renderer
    // goes, to drop what belongs to it.
    bool ResizeOffscreen(int width, int height, const std::function<void()>& beforeSwap);

    bool open() const { return window_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The renderer's output in pixels.
    void OutputSize(int& width, int& height) const;

    // Switches between the whole display and the window's own size and place; false when
    // nothing changed.
    bool ToggleFullscreen();
    void SetIcon(const SpriteImage& icon);
    bool CurrentPlacement(WindowPlacement& out) const;
    bool WaitForInput(int ms);
    void SetSize(int width, int height);

    // Shows the frame: the whole of it, or with `partial` only `rects` of the window's surface.
    void Present(bool partial, const std::vector<SDL_Rect>& rects);
    // The pixels of `view` as drawn so far, opaque; false when they cannot be read.
    bool ReadPixels(const RenderView& view, SpriteImage& out);

private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool fullscreen_ = false;
    WindowPlacement windowed_;  // where the window was before the full screen
};
