#include <SDL.h>
#include <SDL_image.h>

#include "platform/log.h"
#include "platform/render/renderer.h"

bool WritePng(const SpriteImage& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return rc == 0;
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
