#include "platform/render/sdl_window.h"

#include <algorithm>
#include <cstdlib>

#include "platform/log.h"

namespace {

// Whether an OpenGL renderer runs on Mesa's CPU rasterisers rather than a graphics card.
bool EmulatedGpu(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const unsigned char* name = getString(0x1F01);  // GL_RENDERER
    if (!name) return false;
    std::string n(reinterpret_cast<const char*>(name));
    return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
           n.find("Software Rasterizer") != std::string::npos;
}

}  // namespace

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::OpenWindow(WindowPlacement wanted, const std::string& title, bool& redrawChanges) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot start the video system: ") + SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A laptop screen may be lower than the window asked for: the whole window must be seen.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        WindowPlacement fitted = FitWindow(wanted, {usable.x, usable.y, usable.w, usable.h}, 120, 200);
        if (fitted.height != wanted.height)
            Log::Info("window fitted to the display: " + std::to_string(fitted.width) + " x " +
                      std::to_string(fitted.height));
        wanted = fitted;
    }
    const int x = wanted.positioned ? wanted.x : int(SDL_WINDOWPOS_CENTERED);
    const int y = wanted.positioned ? wanted.y : int(SDL_WINDOWPOS_CENTERED);
    // Drawn for the display's real pixels: on a HiDPI screen the renderer's output is larger
    // than the window's size in points, and the view follows the output.
    window_ = SDL_CreateWindow(title.c_str(), x, y, wanted.width, wanted.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 120, 200);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ && !std::getenv("SDL_RENDER_DRIVER") && EmulatedGpu(renderer_)) {
        // OpenGL emulated on the CPU (no graphics card) costs ten times SDL's own software
        // renderer for this game's few quads; draw in software straight to the window instead.
        Log::Info("no graphics card: drawing in software");
        SDL_DestroyRenderer(renderer_);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        Log::Info(std::string("renderer: ") + info.name);
        // Software draws into the window's own surface, which keeps its pixels between
        // frames: a frame draws again only what changed. A graphics card's back buffer is
        // undefined after it is shown, so there every frame is drawn whole.
        redrawChanges = std::string(info.name) == "software";
    }
    return true;
}

bool SdlWindow::OpenOffscreen(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A software renderer on a surface needs no video system and no display.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("cannot create an offscreen picture: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("cannot create an offscreen renderer: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlWindow::ResizeOffscreen(int width, int height, const std::function<void()>& beforeSwap) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        Log::Error(std::string("cannot resize the offscreen picture: ") + SDL_GetError());
        return false;
    }
    beforeSwap();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    return true;
}

void SdlWindow::OutputSize(int& width, int& height) const {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
}

bool SdlWindow::ToggleFullscreen() {
    if (!window_) return false;
    const bool on = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
        windowed_.positioned = true;
    }
    if (SDL_SetWindowFullscreen(window_, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warn(std::string("cannot change full screen: ") + SDL_GetError());
        return false;
    }
    fullscreen_ = !on;
    if (on && windowed_.width > 0) {
        // Back to the window as it was, whatever the window manager restores by itself.
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    return true;
}

void SdlWindow::SetIcon(const SpriteImage& icon) {
    if (!window_ || icon.width <= 0 || icon.height <= 0) return;
    // SpriteImage holds straight-alpha 0xAARRGGBB, which is SDL's ARGB8888.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.pixels.data()), icon.width, icon.height,
                                           32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

bool SdlWindow::CurrentPlacement(WindowPlacement& out) const {
    if (!window_) return false;
    if (fullscreen_ && windowed_.width > 0) {
        // The window's own size and place, to come back to after the full screen.
        out = windowed_;
        out.fullscreen = true;
        return true;
    }
    SDL_GetWindowPosition(window_, &out.x, &out.y);
    SDL_GetWindowSize(window_, &out.width, &out.height);
    out.positioned = true;
    out.fullscreen = false;
    return true;
}

bool SdlWindow::WaitForInput(int ms) {
    if (!window_) return false;
    // Leaves the event queued for the next PumpEvents.
    return SDL_WaitEventTimeout(nullptr, std::max(0, ms)) == 1;
}

void SdlWindow::SetSize(int width, int height) {
    if (window_) SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
}

void SdlWindow::Present(bool partial, const std::vector<SDL_Rect>& rects) {
    if (partial) {
        // The software renderer draws straight into the window's surface: send only the
        // rectangles drawn.
        SDL_RenderFlush(renderer_);
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
}

bool SdlWindow::ReadPixels(const RenderView& view, SpriteImage& out) {
    SDL_Rect r{view.x, view.y, view.width, view.height};
    out.width = view.width;
    out.height = view.height;
    out.pixels.resize(size_t(view.width) * size_t(view.height));
    const bool read =
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), view.width * 4) == 0;
    // The window is opaque; anti-aliased edges can leave the target's alpha short of full.
    for (auto& p : out.pixels) p |= 0xFF000000u;
    return read;
}
