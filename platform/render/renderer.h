#pragma once
// What draws a frame: the SDL2 backend (a window, or an offscreen picture for screenshots and
// headless runs) or the null backend. Backends only consume a DrawList and deliver window input;
// the game never asks them anything.
#include <functional>
#include <memory>
#include <string>

#include "platform/render/painter.h"
#include "platform/render/view_mapping.h"
#include "platform/render/window_placement.h"

struct DrawList;
class InputQueue;

// What the window said this frame besides pointer and key input.
struct WindowEvents {
    bool quit = false;
    int focus = 0;     // +1 gained, -1 lost, 0 no change
    int minimize = 0;  // +1 minimised, -1 restored
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual const char* name() const = 0;

    // Takes the window's events: pointers (in game-view pixels) and keys go to `input`.
    virtual WindowEvents PumpEvents(InputQueue& input) {
        (void)input;
        return {};
    }
    // Draws one frame (and shows it in a window).
    virtual void Draw(const DrawList& list) = 0;
    // The view in the window; changes when the window is resized.
    const RenderView& view() const { return view_; }
    // Called with the game view's pixel size at once and on every resize.
    void SetViewResizeHandler(std::function<void(int, int)> fn) {
        onResize_ = std::move(fn);
        if (onResize_) onResize_(view_.width, view_.height);
    }

    // Asks for a window of that size (settings, tests); the view follows once the window says
    // it changed, at the next PumpEvents. Backends without a window take the size at once.
    virtual void SetWindowSize(int width, int height) { SetView(RenderView::FullWindow(width, height)); }
    // How many Draw calls in a row found nothing changed (a window then shows its last frame).
    virtual int unchangedFrames() const { return 0; }
    // The share of the output's pixels the last Draw drew: 1 for the whole window, less when
    // only what changed was drawn again, 0 when nothing was.
    virtual double redrawnShare() const { return 1; }
    // Waits up to `ms` for a window event; true when one arrived. Backends without a window
    // return at once.
    virtual bool WaitForInput(int ms) {
        (void)ms;
        return false;
    }
    // Where the window is now and its size; false without a window.
    virtual bool CurrentPlacement(WindowPlacement& out) const {
        (void)out;
        return false;
    }
    // F11: the whole display, or back to the window's own size and place (kept for the next run
    // by CurrentPlacement). Backends without a window ignore it.
    virtual void ToggleFullscreen() {}
    // The window's icon; backends without a window ignore it.
    virtual void SetWindowIcon(const SpriteImage& icon) { (void)icon; }
    // A window keeps the pixels of the next Draw for ReadFrame (its buffer is gone once shown).
    virtual void CaptureNextFrame() {}
    // The game view (without the bars) as the last Draw left it; false when the backend draws
    // no pixels.
    virtual bool ReadFrame(SpriteImage& out) {
        (void)out;
        return false;
    }
    // Writes the last frame as a PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::string& path);

protected:
    void SetView(const RenderView& v) {
        bool changed = !(v == view_);
        view_ = v;
        if (changed && onResize_) onResize_(view_.width, view_.height);
    }

private:
    RenderView view_;
    std::function<void(int, int)> onResize_;
};

// Draws nothing; keeps the view of a window of that size.
std::unique_ptr<Renderer> MakeNullRenderer(int windowWidth, int windowHeight);
// A resizable window; null (logged) when no window can be opened.
std::unique_ptr<Renderer> MakeWindowRenderer(int windowWidth, int windowHeight, const std::string& title);
// A window placed where it was last time (fitted into the display's usable area).
std::unique_ptr<Renderer> MakeWindowRenderer(const WindowPlacement& wanted, const std::string& title);
// Software rendering into a picture of that size; needs no display. Every frame is drawn whole,
// or with `redrawChanges` only what differs from the frame before, as a software window does.
std::unique_ptr<Renderer> MakeOffscreenRenderer(int windowWidth, int windowHeight,
                                                bool redrawChanges = false);

// Writes straight-alpha pixels as a PNG file; false when the file cannot be written.
bool WritePng(const SpriteImage& image, const std::string& path);
// Reads a PNG (or any picture SDL_image knows) as straight-alpha pixels; false when it cannot.
bool ReadPng(const std::string& path, SpriteImage& out);
