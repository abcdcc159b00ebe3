// The SDL2 backend: a resizable window, or a software renderer on a surface for headless
// pictures. Sprites are painted by their registered painters at the view's pixel scale and kept
// as textures; texts come from the text cache.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "platform/frame_probe.h"
#include "platform/input_queue.h"
#include "platform/log.h"
#include "platform/render/draw_ops.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_input.h"
#include "platform/render/sdl_text.h"
#include "platform/render/sprite_registry.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/screen.h"

namespace {

using namespace drawops;

SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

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

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override {
        DropSprites();
        text_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool OpenWindow(WindowPlacement wanted, const std::string& title) {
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
            redrawChanges_ = std::string(info.name) == "software";
        }
        name_ = "window";
        Finish();
        if (wanted.fullscreen) ToggleFullscreen();
        return true;
    }

    void ToggleFullscreen() override {
        if (!window_) return;
        const bool on = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (!on) {
            SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
            windowed_.positioned = true;
        }
        if (SDL_SetWindowFullscreen(window_, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            Log::Warn(std::string("cannot change full screen: ") + SDL_GetError());
            return;
        }
        fullscreen_ = !on;
        if (on && windowed_.width > 0) {
            // Back to the window as it was, whatever the window manager restores by itself.
            SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        }
        UpdateView();
        stale_ = true;
    }

    void SetWindowIcon(const SpriteImage& icon) override {
        if (!window_ || icon.width <= 0 || icon.height <= 0) return;
        // SpriteImage holds straight-alpha 0xAARRGGBB, which is SDL's ARGB8888.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.pixels.data()), icon.width,
                                               icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) return;
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }

    bool OpenOffscreen(int w, int h, bool redrawChanges) {
        redrawChanges_ = redrawChanges;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // A software renderer on a surface needs no video system and no display.
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) {
            Log::Error(std::string("cannot create an offscreen picture: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            Log::Error(std::string("cannot create an offscreen renderer: ") + SDL_GetError());
            return false;
        }
        name_ = "offscreen";
        Finish();
        return true;
    }

    const char* name() const override { return name_; }

    WindowEvents PumpEvents(InputQueue& input) override {
        WindowEvents out;
        if (!window_) return out;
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
            SDL_GetWindowSize(window_, &ww, &wh);
            TranslateSdlEvent(e, view(), ww, wh, input);
        }
        return out;
    }

    void Draw(const DrawList& list) override {
        // An idle table costs nothing: the window keeps showing the last frame until something
        // moves, the window is uncovered or resized, or a picture of it is asked for.
        if (window_ && drawn_ && !stale_ && !captureNext_ && list == shown_) {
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
        float spriteScale = SpriteRegistry::QuantizeScale(v.scale);
        bool whole = stale || !(v == drawnView_);
        if (spriteScale != spriteScale_) {
            // Repaint every sprite for the new size, so cards stay sharp.
            DropSprites();
            spriteScale_ = spriteScale;
            whole = true;
        }
        SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
        worldToWindow_ = v.WorldToWindow();
        viewClip_ = {v.x, v.y, v.width, v.height};
        ResolveClips(list);
        ops_.clear();
        ops_.reserve(list.quads.size());
        for (const DrawQuad& q : list.quads) ops_.push_back(Resolve(q));

        damage_.clear();
        const bool partial =
            redrawChanges_ && !whole &&
            FindDamage(shown_.quads, shownOps_, list.quads, ops_, {0, 0, outW_, outH_}, damage_);
        currentClip_ = {-1, -1, -1, -1};
        if (partial) {
            // Only the damaged rectangles: each cleared, then everything that reaches into it
            // drawn again in the list's order, cut to it.
            long area = 0;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            for (const SDL_Rect& r : damage_) {
                SetClip(r);
                SDL_RenderFillRect(renderer_, &r);
                area += long(r.w) * r.h;
            }
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            for (const SDL_Rect& r : damage_)
                for (const DrawOp& op : ops_) Execute(op, &r);
            redrawnShare_ = double(area) / std::max(1.0, double(outW_) * outH_);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            for (const DrawOp& op : ops_) Execute(op, nullptr);
            redrawnShare_ = 1;
        }
        if (frame_ % 60 == 0) {
            text_->Trim(frame_, 300);
            // A text's texture may be gone, and its address taken by another.
            TrimScaled(true);
        }
        if (window_ || redrawChanges_) {
            shown_ = list;
            shownOps_.swap(ops_);
        }
        drawnView_ = v;
        if (window_) {
            // The back buffer is undefined after presenting, so keep the frame first.
            captured_ = false;
            if (captureNext_) Capture();
            captureNext_ = false;
            if (partial) {
                // The software renderer draws straight into the window's surface: send only
                // the rectangles drawn.
                SDL_RenderFlush(renderer_);
                if (!damage_.empty())
                    SDL_UpdateWindowSurfaceRects(window_, damage_.data(), int(damage_.size()));
            } else {
                SDL_RenderPresent(renderer_);
            }
        }
        drawn_ = true;
    }

    void CaptureNextFrame() override { captureNext_ = true; }

    int unchangedFrames() const override { return unchanged_; }
    double redrawnShare() const override { return redrawnShare_; }

    bool CurrentPlacement(WindowPlacement& out) const override {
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

    bool WaitForInput(int ms) override {
        if (!window_) return false;
        // Leaves the event queued for the next PumpEvents.
        return SDL_WaitEventTimeout(nullptr, std::max(0, ms)) == 1;
    }

    void SetWindowSize(int width, int height) override {
        if (window_) {
            SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
            return;
        }
        // Offscreen: a new picture of that size.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                              SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) {
            if (surface) SDL_FreeSurface(surface);
            Log::Error(std::string("cannot resize the offscreen picture: ") + SDL_GetError());
            return;
        }
        // Textures belong to their renderer.
        DropSprites();
        text_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        surface_ = surface;
        renderer_ = renderer;
        drawn_ = false;
        Finish();
    }

    bool ReadFrame(SpriteImage& out) override {
        // The offscreen surface still holds the last frame.
        if (!window_ && drawn_) Capture();
        if (!captured_) return false;
        out = lastFrame_;
        return true;
    }

private:
    void Finish() {
        text_ = std::make_unique<SdlTextCache>(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        UpdateView();
    }

    void UpdateView() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SetView(RenderView::FullWindow(w, h));
    }

    void Capture() {
        const RenderView& v = view();
        SDL_Rect r{v.x, v.y, v.width, v.height};
        lastFrame_.width = v.width;
        lastFrame_.height = v.height;
        lastFrame_.pixels.resize(size_t(v.width) * size_t(v.height));
        captured_ = SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, lastFrame_.pixels.data(),
                                         v.width * 4) == 0;
        // The window is opaque; anti-aliased edges can leave the target's alpha short of full.
        for (auto& p : lastFrame_.pixels) p |= 0xFF000000u;
    }

    void DropSprites() {
        for (auto& [n, t] : sprites_)
            if (t.texture) SDL_DestroyTexture(t.texture);
        sprites_.clear();
        for (auto& [k, t] : scaled_)
            if (t.texture) SDL_DestroyTexture(t.texture);
        scaled_.clear();
    }

    // The window rectangle of each of the list's clips, cut to the view.
    void ResolveClips(const DrawList& list) {
        clipRects_.resize(list.clips.size());
        for (size_t i = 0; i < list.clips.size(); ++i) {
            const auto& c = list.clips[i];
            Vector2 a = worldToWindow_.Apply({c.x, c.y});
            Vector2 b = worldToWindow_.Apply({c.x + c.width, c.y + c.height});
            int x0 = int(std::floor(std::min(a.x, b.x))), x1 = int(std::ceil(std::max(a.x, b.x)));
            int y0 = int(std::floor(std::min(a.y, b.y))), y1 = int(std::ceil(std::max(a.y, b.y)));
            SDL_Rect cr{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            clipRects_[i] = Cut(viewClip_, cr);
        }
    }

    SDL_Rect ClipOf(int clip) const {
        if (clip >= 0 && clip < int(clipRects_.size())) return clipRects_[size_t(clip)];
        return viewClip_;
    }

    void SetClip(const SDL_Rect& r) {
        if (SameRect(r, currentClip_)) return;
        currentClip_ = r;
        SDL_RenderSetClipRect(renderer_, &r);
    }

    // Draws `op`, only inside `region` when given.
    void Execute(const DrawOp& op, const SDL_Rect* region) {
        if (op.kind == DrawOp::Kind::None || Empty(op.bounds)) return;
        SDL_Rect clip = op.clip;
        if (region) {
            if (!SDL_HasIntersection(&op.bounds, region)) return;
            clip = Cut(clip, *region);
            if (Empty(clip)) return;
        }
        SetClip(clip);
        switch (op.kind) {
            case DrawOp::Kind::None:
                break;
            case DrawOp::Kind::Fill:
                SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
                SDL_RenderFillRect(renderer_, &op.dst);
                break;
            case DrawOp::Kind::Copy: {
                SDL_Texture* tex = op.texture;
                const SDL_Rect* src = &op.src;
                SDL_Rect whole{0, 0, op.dst.w, op.dst.h};
                if ((op.src.w != op.dst.w || op.src.h != op.dst.h) && !Inside(op.dst, clip)) {
                    // SDL scales a cut picture from the cut part of its source, which lands a
                    // pixel off the uncut one at the cut; scaled whole first, it is copied
                    // pixel for pixel and cut alike wherever the cut falls.
                    if (SDL_Texture* scaled = Scaled(op)) {
                        tex = scaled;
                        src = &whole;
                    }
                }
                SDL_SetTextureColorMod(tex, op.color.r, op.color.g, op.color.b);
                SDL_SetTextureAlphaMod(tex, op.color.a);
                SDL_RenderCopy(renderer_, tex, src, &op.dst);
                break;
            }
            case DrawOp::Kind::Turned:
                SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
                SDL_SetTextureAlphaMod(op.texture, op.color.a);
                SDL_RenderCopyExF(renderer_, op.texture, &op.src, &op.turnedDst, op.angle, nullptr,
                                  SDL_RendererFlip(op.flip));
                break;
            case DrawOp::Kind::Triangles: {
                std::vector<int> indices;
                for (int i = 1; i + 1 < int(op.vertices.size()); ++i)
                    indices.insert(indices.end(), {0, i, i + 1});
                if (op.texture) {
                    SDL_SetTextureColorMod(op.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(op.texture, 255);
                }
                SDL_RenderGeometry(renderer_, op.texture, op.vertices.data(), int(op.vertices.size()),
                                   indices.data(), int(indices.size()));
                break;
            }
        }
    }

    struct ScaledKey {
        SDL_Texture* texture;
        int x, y, w, h, dw, dh;
        auto operator<=>(const ScaledKey&) const = default;
    };
    struct ScaledTexture {
        SDL_Texture* texture = nullptr;
        bool fromText = false;
        int lastUsed = 0;
    };

    // The part `op.src` of the op's picture scaled to the op's size once, kept while used.
    SDL_Texture* Scaled(const DrawOp& op) {
        ScaledKey key{op.texture, op.src.x, op.src.y, op.src.w, op.src.h, op.dst.w, op.dst.h};
        auto it = scaled_.find(key);
        if (it != scaled_.end()) {
            it->second.lastUsed = frame_;
            return it->second.texture;
        }
        frame_probe::Scope probe("scaled copy");
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           op.dst.w, op.dst.h);
        if (t) {
            SDL_SetRenderTarget(renderer_, t);
            SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(op.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(op.texture, 255);
            SDL_RenderCopy(renderer_, op.texture, &op.src, nullptr);
            SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            // The window's clip came back with it.
            SDL_RenderSetClipRect(renderer_, &currentClip_);
        }
        scaled_[key] = {t, op.fromText, frame_};
        return t;
    }

    // Drops the scaled pictures gone unused a while, and those of texts when `texts`.
    void TrimScaled(bool texts) {
        for (auto it = scaled_.begin(); it != scaled_.end();) {
            if ((texts && it->second.fromText) || frame_ - it->second.lastUsed > 300) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = scaled_.erase(it);
            } else {
                ++it;
            }
        }
    }

    DrawOp Geometry(const Affine2& m, const ::Rect& local, SDL_Texture* tex, float u0, float v0, float u1,
                    float v1, SDL_Color col, const SDL_Rect& clip) const {
        return QuadOp(worldToWindow_ * m, local, tex, u0, v0, u1, v1, col, clip, {0, 0, outW_, outH_});
    }

    DrawOp Resolve(const DrawQuad& q) {
        const SDL_Rect clip = ClipOf(q.clip);
        SDL_Color col = ToSdl(q.color);
        if (col.a == 0 || Empty(clip)) return {};
        switch (q.kind) {
            case DrawQuad::Kind::Solid:
                return Geometry(q.matrix, q.local, nullptr, 0, 0, 1, 1, col, clip);
            case DrawQuad::Kind::Sprite: {
                const SpriteTexture* t = q.name.empty() ? nullptr : SpriteFor(q.name, ScaleLevel(q));
                // A missing picture shows as its colour, as an image without a sprite would.
                if (!t) return Geometry(q.matrix, q.local, nullptr, 0, 0, 1, 1, col, clip);
                return Geometry(q.matrix, q.local, t->texture, q.u0, q.v0, q.u1, q.v1, col, clip);
            }
            case DrawQuad::Kind::Text:
                return ResolveText(q, col, clip);
        }
        return {};
    }

    // The picture's pixel scale follows the size it is shown at, in half-octave steps around the
    // view's scale: a card shown at its own size is painted pixel for pixel, a card blown up in
    // an animation gets a larger picture instead of a blurred one.
    int ScaleLevel(const DrawQuad& q) const {
        Vector2 native;
        if (!SpriteRegistry::NativeSize(q.name, native)) return 0;
        Affine2 w = worldToWindow_ * q.matrix;
        float sx = std::sqrt(w.a * w.a + w.b * w.b) * std::fabs(q.local.width * (q.u1 - q.u0)) / native.x;
        float sy = std::sqrt(w.c * w.c + w.d * w.d) * std::fabs(q.local.height * (q.v1 - q.v0)) / native.y;
        float e = std::max(sx, sy);
        if (!(e > 0)) return 0;
        return std::clamp(int(std::lround(2 * std::log2(e / spriteScale_))), -4, 4);
    }

    const SpriteTexture* SpriteFor(const std::string& name, int level) {
        auto key = std::make_pair(name, level);
        auto it = sprites_.find(key);
        if (it != sprites_.end()) return it->second.texture ? &it->second : nullptr;
        frame_probe::Scope probe("sprite texture");
        SpriteTexture t;
        if (auto img = SpriteRegistry::Get(name, spriteScale_ * std::exp2(float(level) / 2))) {
            t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          img->width, img->height);
            if (t.texture) {
                SDL_UpdateTexture(t.texture, nullptr, img->pixels.data(), img->width * 4);
                SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
                t.width = img->width;
                t.height = img->height;
            }
        }
        auto& slot = sprites_[key] = t;
        return slot.texture ? &slot : nullptr;
    }

    DrawOp ResolveText(const DrawQuad& q, SDL_Color col, const SDL_Rect& clip) {
        if (q.name.empty() || q.fontSize <= 0) return {};
        Affine2 w = worldToWindow_ * q.matrix;
        float sx = std::sqrt(w.a * w.a + w.b * w.b), sy = std::sqrt(w.c * w.c + w.d * w.d);
        if (sx <= 0 || sy <= 0) return {};
        TextLayoutKey key;
        key.text = q.name;
        key.file = DejaVuFontFile(q.font, q.bold);
        key.pixelSize = std::clamp(int(std::lround(q.fontSize * sy)), 4, 512);
        key.wrapWidth = q.wrap ? std::max(1, int(std::floor(q.local.width * sx + 0.5f))) : 0;
        if (q.wrap && sy < 1) {
            key.layoutPixelSize = std::clamp(int(std::lround(q.fontSize)), 4, 512);
            key.layoutWrapWidth = std::max(1, int(std::floor(q.local.width + 0.5f)));
        }
        int col3 = int(q.alignment) % 3, row3 = int(q.alignment) / 3;
        key.align = col3;
        key.lineSpacing = int(std::lround(std::clamp(q.lineSpacing, 0.1f, 10.f) * 100));
        const TextTexture* t = text_->Get(key, frame_);
        if (!t) return {};
        // The block in local units, placed in the rectangle by the alignment.
        float bw = float(t->width) / sx, bh = float(t->height) / sy;
        ::Rect r = q.local;
        float x = col3 == 0 ? r.x : col3 == 1 ? r.x + (r.width - bw) / 2 : r.xMax() - bw;
        float y = row3 == 0 ? r.yMax() - bh : row3 == 1 ? r.y + (r.height - bh) / 2 : r.y;
        DrawOp op = Geometry(q.matrix, ::Rect{x, y, bw, bh}, t->texture, 0, 0, 1, 1, col, clip);
        op.fromText = true;
        return op;
    }

    const char* name_ = "sdl";
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextCache> text_;
    std::map<std::pair<std::string, int>, SpriteTexture> sprites_;  // (name, scale level)
    float spriteScale_ = 0;
    Affine2 worldToWindow_;
    SDL_Rect viewClip_{};
    SDL_Rect currentClip_{};
    std::vector<SDL_Rect> clipRects_;  // the list's clips in window pixels
    int outW_ = 0, outH_ = 0;
    bool redrawChanges_ = false;          // draw again only what changed since the last frame
    std::vector<DrawOp> ops_, shownOps_;  // this frame's, and the frame on screen's
    std::vector<SDL_Rect> damage_;        // what this frame draws again; empty for all
    RenderView drawnView_;
    double redrawnShare_ = 0;
    std::map<ScaledKey, ScaledTexture> scaled_;
    int frame_ = 0;
    SpriteImage lastFrame_;
    bool captured_ = false;
    bool captureNext_ = false;
    bool stale_ = true;  // the window needs drawing whatever the list
    DrawList shown_;     // what the window shows now
    int unchanged_ = 0;  // Draw calls in a row that changed nothing
    bool drawn_ = false;
    bool fullscreen_ = false;
    WindowPlacement windowed_;  // where the window was before the full screen
};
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
