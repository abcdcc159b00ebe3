#pragma once
// The textures the SDL backend draws from, all belonging to one SDL renderer: each sprite painted
// at the view's pixel scale (per size step), the laid-out texts, and pictures scaled whole to the
// size they are shown at, kept while a clip cuts them.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/draw_ops.h"
#include "platform/render/sdl_text.h"

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class SdlTextureCache {
public:
    SdlTextureCache() = default;
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Textures are made for `renderer` from now on.
    void Attach(SDL_Renderer* renderer);
    // Drops every texture, texts included, before the renderer goes.
    void Detach();
    // Drops the sprites and the scaled pictures (not the texts).
    void DropSprites();

    // The pixels per world unit sprites are painted at; a new scale drops the sprites painted at
    // the old one and returns true.
    bool SetSpriteScale(float scale);
    float spriteScale() const { return spriteScale_; }

    // The sprite painted at `level` half-octaves from the sprite scale; null when it has no
    // picture.
    const SpriteTexture* Sprite(const std::string& name, int level);
    // A laid-out text; null when it cannot be drawn.
    const TextTexture* Text(const TextLayoutKey& key, int frame);
    // The part `op.src` of the op's picture scaled to the op's size once, kept while used;
    // `clip` is put back on the renderer afterwards.
    SDL_Texture* Scaled(const drawops::DrawOp& op, int frame, const SDL_Rect& clip);
    // Drops the texts and scaled pictures gone unused a while.
    void Trim(int frame);

private:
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

    // Drops the scaled pictures gone unused a while, and those of texts when `texts`.
    void TrimScaled(int frame, bool texts);

    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextCache> text_;
    std::map<std::pair<std::string, int>, SpriteTexture> sprites_;  // (name, scale level)
    float spriteScale_ = 0;
    std::map<ScaledKey, ScaledTexture> scaled_;
};
