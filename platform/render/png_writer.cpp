/*
 * Converts between SpriteImage pixels and picture files through short-lived SDL surfaces, with
 * 32-bit ARGB as the common layout. SaveScreenshot takes its pixels from the backend's ReadFrame
 * and passes them to WritePng, so with a window CaptureNextFrame has to come before the Draw that
 * is to be saved.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/render/renderer.h"

bool WritePng(const SpriteImage& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    // The surface borrows the pixels instead of copying them, so `image` must hold width * height
    // values and outlive it. A row is width * 4 bytes: 400 for 100 pixels.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return rc == 0;
}

bool ReadPng(const std::string& path, SpriteImage& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    // `out` is first touched here, so a failed load leaves it as it was.
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(size_t(s->w) * size_t(s->h));
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are `pitch` bytes apart, which may exceed width * 4, so each is found by byte
        // offset and packed without the padding.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            size_t(y) * size_t(s->pitch));
        std::copy(row, row + s->w, out.pixels.begin() + ptrdiff_t(size_t(y) * size_t(s->w)));
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    SpriteImage frame;
    if (!ReadFrame(frame)) {
        Log::Warn(std::string("screenshot: the ") + name() + " renderer keeps no pixels");
        return false;
    }
    if (!WritePng(frame, path)) {
        Log::Error("screenshot: cannot write " + path);
        return false;
    }
    Log::Info("screenshot written: " + path + " (" + std::to_string(frame.width) + "x" +
              std::to_string(frame.height) + ")");
    return true;
}
