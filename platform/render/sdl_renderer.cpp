// The SDL2 backend: a resizable window, or a software renderer on a surface for headless
// pictures. Sprites are painted by their registered painters at the view's pixel scale and kept
// as textures; texts come from the text cache. The parts: the window (sdl_window), the textures
// (sdl_texture_cache), the quads worked out in window pixels (quad_resolver), the frame on show
// and what changed since (redraw_planner), and the drawing itself (op_drawer).
#include <SDL.h>

#include <algorithm>

#include "platform/input_queue.h"
#include "platform/render/draw_ops.h"
#include "platform/render/op_drawer.h"
#include "platform/render/quad_resolver.h"
#include "platform/render/redraw_planner.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_input.h"
#include "platform/render/sdl_texture_cache.h"
#include "platform/render/sdl_window.h"
#include "platform/render/sprite_registry.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/screen.h"

namespace {

class SdlRenderer : public Renderer {
public:
    SdlRenderer() : resolver_(textures_), drawer_(textures_) {}
    ~SdlRenderer() override;

    bool OpenWindow(const WindowPlacement& wanted, const std::string& title);
    bool OpenOffscreen(int w, int h, bool redrawChanges);

    const char* name() const override { return name_; }
    WindowEvents PumpEvents(InputQueue& input) override;
    void Draw(const DrawList& list) override;
    void ToggleFullscreen() override;
    void SetWindowIcon(const SpriteImage& icon) override { window_.SetIcon(icon); }
    void CaptureNextFrame() override { captureNext_ = true; }
    int unchangedFrames() const override { return unchanged_; }
    double redrawnShare() const override { return redrawnShare_; }
    bool CurrentPlacement(WindowPlacement& out) const override { return window_.CurrentPlacement(out); }
    bool WaitForInput(int ms) override { return window_.WaitForInput(ms); }
    void SetWindowSize(int width, int height) override;
    bool ReadFrame(SpriteImage& out) override;

private:
    void Finish();
    void UpdateView();
    void Capture() { captured_ = window_.ReadPixels(view(), lastFrame_); }

    const char* name_ = "sdl";
    SdlWindow window_;  // declared first: its renderer outlives the textures
    SdlTextureCache textures_;
    QuadResolver resolver_;
    OpDrawer drawer_;
    RedrawPlanner redraw_;
    RenderView drawnView_;
    double redrawnShare_ = 0;
    int frame_ = 0;
    SpriteImage lastFrame_;
    bool captured_ = false;
    bool captureNext_ = false;
    bool stale_ = true;  // the window needs drawing whatever the list
    int unchanged_ = 0;  // Draw calls in a row that changed nothing
    bool drawn_ = false;
};

SdlRenderer::~SdlRenderer() {
    textures_.Detach();
}

bool SdlRenderer::OpenWindow(const WindowPlacement& wanted, const std::string& title) {
    bool redrawChanges = false;
    if (!window_.OpenWindow(wanted, title, redrawChanges)) return false;
    redraw_.SetRedrawChanges(redrawChanges);
    name_ = "window";
    Finish();
    if (wanted.fullscreen) ToggleFullscreen();
    return true;
}

bool SdlRenderer::OpenOffscreen(int w, int h, bool redrawChanges) {
    redraw_.SetRedrawChanges(redrawChanges);
    if (!window_.OpenOffscreen(w, h)) return false;
    name_ = "offscreen";
    Finish();
    return true;
}

void SdlRenderer::ToggleFullscreen() {
    if (!window_.ToggleFullscreen()) return;
    UpdateView();
    stale_ = true;
}

WindowEvents SdlRenderer::PumpEvents(InputQueue& input) {
    WindowEvents out;
    if (!window_.open()) return out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateView();
                    stale_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    stale_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.focus = 1;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.focus = -1;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.minimize = 1;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    out.minimize = -1;
                    stale_ = true;
                    break;
                default:
                    break;
            }
            continue;
        }
        if (e.type == SDL_QUIT) out.quit = true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            ToggleFullscreen();
            continue;
        }
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_.window(), &ww, &wh);
        TranslateSdlEvent(e, view(), ww, wh, input);
    }
    return out;
}

void SdlRenderer::Draw(const DrawList& list) {
    // An idle table costs nothing: the window keeps showing the last frame until something
    // moves, the window is uncovered or resized, or a picture of it is asked for.
    if (window_.open() && drawn_ && !stale_ && !captureNext_ && redraw_.Shows(list)) {
        ++unchanged_;
        redrawnShare_ = 0;
        return;
    }
    unchanged_ = 0;
    const bool stale = stale_ || !drawn_ || captureNext_;
    stale_ = false;
    ++frame_;
    // The game may have turned its layout (another reference) since the last frame.
    if (view().scale != Screen::ScaleFor(view().width, view().height)) UpdateView();
    const RenderView& v = view();
    bool whole = stale || !(v == drawnView_);
    // Every sprite is painted again for a new size, so cards stay sharp.
    if (textures_.SetSpriteScale(SpriteRegistry::QuantizeScale(v.scale))) whole = true;
    int outW = 0, outH = 0;
    window_.OutputSize(outW, outH);
    resolver_.Begin(v, outW, outH, list);
    std::vector<drawops::DrawOp>& ops = redraw_.StartOps(list.quads.size());
    for (const DrawQuad& q : list.quads) ops.push_back(resolver_.Resolve(q, frame_));

    const bool partial = redraw_.Plan(list, whole, {0, 0, outW, outH});
    drawer_.Begin(window_.renderer(), frame_);
    if (partial) {
        // Only the damaged rectangles: each cleared, then everything that reaches into it drawn
        // again in the list's order, cut to it.
        const long area = drawer_.DrawIn(ops, redraw_.damage());
        redrawnShare_ = double(area) / std::max(1.0, double(outW) * outH);
    } else {
        drawer_.DrawAll(ops);
        redrawnShare_ = 1;
    }
    if (frame_ % 60 == 0) textures_.Trim(frame_);
    if (window_.open() || redraw_.redrawChanges()) redraw_.Keep(list);
    drawnView_ = v;
    if (window_.open()) {
        // The back buffer is undefined after presenting, so keep the frame first.
        captured_ = false;
        if (captureNext_) Capture();
        captureNext_ = false;
        window_.Present(partial, redraw_.damage());
    }
    drawn_ = true;
}

void SdlRenderer::SetWindowSize(int width, int height) {
    if (window_.open()) {
        window_.SetSize(width, height);
        return;
    }
    // Offscreen: a new picture of that size. Textures belong to their renderer.
    if (!window_.ResizeOffscreen(width, height, [this] { textures_.Detach(); })) return;
    drawn_ = false;
    Finish();
}

bool SdlRenderer::ReadFrame(SpriteImage& out) {
    // The offscreen surface still holds the last frame.
    if (!window_.open() && drawn_) Capture();
    if (!captured_) return false;
    out = lastFrame_;
    return true;
}

void SdlRenderer::Finish() {
    textures_.Attach(window_.renderer());
    SDL_SetRenderDrawBlendMode(window_.renderer(), SDL_BLENDMODE_BLEND);
    UpdateView();
}

void SdlRenderer::UpdateView() {
    int w = 0, h = 0;
    window_.OutputSize(w, h);
    SetView(RenderView::FullWindow(w, h));
}

}  // namespace

std::unique_ptr<Renderer> MakeWindowRenderer(const WindowPlacement& wanted, const std::string& title) {
    auto r = std::make_unique<SdlRenderer>();
    if (!r->OpenWindow(wanted, title)) return nullptr;
    return r;
}

std::unique_ptr<Renderer> MakeWindowRenderer(int windowWidth, int windowHeight, const std::string& title) {
    WindowPlacement wanted;
    wanted.width = windowWidth;
    wanted.height = windowHeight;
    return MakeWindowRenderer(wanted, title);
}

std::unique_ptr<Renderer> MakeOffscreenRenderer(int windowWidth, int windowHeight, bool redrawChanges) {
    auto r = std::make_unique<SdlRenderer>();
    if (!r->OpenOffscreen(windowWidth, windowHeight, redrawChanges)) return nullptr;
    return r;
}
