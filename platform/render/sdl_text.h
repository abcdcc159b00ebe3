#pragma once
// Texts of the SDL backend: DejaVu fonts through SDL2_ttf, each laid out text kept as a texture
// (white, tinted when drawn) until it goes unused for a while.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/ui/draw_list.h"

// Where the DejaVu font files live; SOLITAIRE_FONT_DIR in the environment overrides it.
std::string DejaVuFontDir();
// The font file for a DrawQuad's font name and weight ("" and bold give DejaVuSans-Bold.ttf).
std::string DejaVuFontFile(const std::string& font, bool bold);

struct TextLayoutKey {
    std::string text;
    std::string file;
    int pixelSize = 0;
    int wrapWidth = 0;  // pixels; 0 does not wrap
    int align = 0;      // 0 left, 1 centre, 2 right
    int lineSpacing = 100;
    // Text drawn smaller than it was laid out breaks its lines as at the layout's size (small
    // sizes round every glyph's width up, so a line that fits would wrap): the font size and
    // the wrap width of the layout, 0 for none.
    int layoutPixelSize = 0;
    int layoutWrapWidth = 0;
    bool operator==(const TextLayoutKey&) const = default;
};

struct TextLayoutKeyHash {
    size_t operator()(const TextLayoutKey& k) const;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int lastUsed = 0;
};

class SdlTextCache {
public:
    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The texture of a laid-out text (null when the font is missing or the text is empty).
    const TextTexture* Get(const TextLayoutKey& key, int frame);
    // Drops textures unused since `frame - keepFrames`.
    void Trim(int frame, int keepFrames);
    size_t size() const { return texts_.size(); }
    int rendered() const { return rendered_; }

private:
    TTF_Font* FontFor(const std::string& file, int pixelSize);
    SDL_Surface* Layout(TTF_Font* font, const TextLayoutKey& key);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::unordered_map<TextLayoutKey, TextTexture, TextLayoutKeyHash> texts_;
    int rendered_ = 0;
};
