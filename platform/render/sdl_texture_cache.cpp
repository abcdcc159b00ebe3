#include "platform/render/sdl_texture_cache.h"

#include <cmath>

#include "platform/frame_probe.h"
#include "platform/render/sprite_registry.h"

SdlTextureCache::~SdlTextureCache() {
    Detach();
}

void SdlTextureCache::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    text_ = std::make_unique<SdlTextCache>(renderer);
}

void SdlTextureCache::Detach() {
    DropSprites();
    text_.reset();
    renderer_ = nullptr;
}

void SdlTextureCache::DropSprites() {
    for (auto& [n, t] : sprites_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    sprites_.clear();
    for (auto& [k, t] : scaled_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    scaled_.clear();
}

bool SdlTextureCache::SetSpriteScale(float scale) {
    if (scale == spriteScale_) return false;
    // Repaint every sprite for the new size, so cards stay sharp.
    DropSprites();
    spriteScale_ = scale;
    return true;
}

const SpriteTexture* SdlTextureCache::Sprite(const std::string& name, int level) {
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

const TextTexture* SdlTextureCache::Text(const TextLayoutKey& key, int frame) {
    return text_ ? text_->Get(key, frame) : nullptr;
}

SDL_Texture* SdlTextureCache::Scaled(const drawops::DrawOp& op, int frame, const SDL_Rect& clip) {
    ScaledKey key{op.texture, op.src.x, op.src.y, op.src.w, op.src.h, op.dst.w, op.dst.h};
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    frame_probe::Scope probe("scaled copy");
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, op.dst.w, op.dst.h);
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
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    scaled_[key] = {t, op.fromText, frame};
    return t;
}

void SdlTextureCache::Trim(int frame) {
    if (text_) text_->Trim(frame, 300);
    // A text's texture may be gone, and its address taken by another.
    TrimScaled(frame, true);
}

void SdlTextureCache::TrimScaled(int frame, bool texts) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if ((texts && it->second.fromText) || frame - it->second.lastUsed > 300) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}
