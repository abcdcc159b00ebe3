#include "platform/render/sdl_text.h"
#include "platform/frame_probe.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/log.h"

std::string DejaVuFontDir() {
    if (const char* dir = std::getenv("SOLITAIRE_FONT_DIR"); dir && *dir) return dir;
    return "/usr/share/fonts/truetype/dejavu";
}

// A bold "DejaVuSerif.ttf" loses its extension, gains "-Bold" and becomes
// <dir>/DejaVuSerif-Bold.ttf; a name already containing "Bold" gains nothing. When that file is
// not found, DejaVuSans in the requested weight is returned without a check that it exists.
std::string DejaVuFontFile(const std::string& font, bool bold) {
    std::string base = font.empty() ? "DejaVuSans" : font;
    // Only plain file names: a font name never walks out of the font folder.
    if (base.find('/') != std::string::npos || base.find("..") != std::string::npos) base = "DejaVuSans";
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".ttf") == 0) base.resize(base.size() - 4);
    if (bold && base.find("Bold") == std::string::npos) base += "-Bold";
    std::string dir = DejaVuFontDir();
    std::string path = dir + "/" + base + ".ttf";
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
    return dir + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

size_t TextLayoutKeyHash::operator()(const TextLayoutKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(k.file));
    mix(size_t(k.pixelSize));
    mix(size_t(k.wrapWidth));
    mix(size_t(k.align));
    mix(size_t(k.lineSpacing));
    mix(size_t(k.layoutPixelSize));
    mix(size_t(k.layoutWrapWidth));
    return h;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("TTF_Init failed: ") + TTF_GetError());
}

// Must run while the renderer still exists, because SDL frees a renderer's textures together with
// it. The null checks are needed since failed texts and fonts are stored as null entries.
SdlTextCache::~SdlTextCache() {
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

// Fonts are keyed by size as well as file, since each is opened at one pixel size. A failed open
// is stored as null and not tried again, and the log names a file once even if several sizes of it
// fail.
TTF_Font* SdlTextCache::FontFor(const std::string& file, int pixelSize) {
    auto key = std::make_pair(file, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        static std::set<std::string> warned;
        if (warned.insert(file).second) Log::Error("cannot open font " + file + ": " + TTF_GetError());
    }
    fonts_[key] = f;
    return f;
}

namespace {
// Splits on line breaks and, when wrapping, at spaces so that each line fits.
std::vector<std::string> BreakLines(TTF_Font* font, const std::string& text, int wrapWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= lets an empty last paragraph through: "a\n" gives "a" and "", and an empty text gives
    // one empty line, so the result is never empty.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (wrapWidth <= 0) {
            lines.push_back(para);
        } else {
            std::string line;
            size_t i = 0;
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                int w = 0, h = 0;
                TTF_SizeUTF8(font, candidate.c_str(), &w, &h);
                // A word wider than wrapWidth is not split; it gets a line of its own and sticks
                // out. The check for an empty line keeps a blank line from being pushed before it.
                if (w > wrapWidth && !line.empty()) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (sp == std::string::npos) break;
                i = sp + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}
}  // namespace

SDL_Surface* SdlTextCache::Layout(TTF_Font* font, const TextLayoutKey& key) {
    TTF_Font* measure = font;
    int wrapWidth = key.wrapWidth;
    if (key.wrapWidth > 0 && key.layoutPixelSize > key.pixelSize && key.layoutWrapWidth > 0)
        if (TTF_Font* big = FontFor(key.file, key.layoutPixelSize)) {
            measure = big;
            wrapWidth = key.layoutWrapWidth;
        }
    std::vector<std::string> lines = BreakLines(measure, key.text, wrapWidth);
    int skip = std::max(1, int(TTF_FontLineSkip(font) * key.lineSpacing / 100));
    int fontHeight = TTF_FontHeight(font);
    std::vector<SDL_Surface*> rendered;
    int width = 1;
    for (auto& line : lines) {
        SDL_Surface* s = nullptr;
        if (!line.empty()) s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) width = std::max(width, s->w);
        rendered.push_back(s);
    }
    int height = std::max(1, skip * int(lines.size() - 1) + fontHeight);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_FillRect(out, nullptr, 0);
        for (size_t i = 0; i < rendered.size(); ++i) {
            SDL_Surface* s = rendered[i];
            if (!s) continue;
            SDL_Rect dst{0, int(i) * skip, s->w, s->h};
            if (key.align == 1) dst.x = (width - s->w) / 2;
            if (key.align == 2) dst.x = width - s->w;
            // Copy, not blend: blending onto transparent black would darken the glyph edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, out, &dst);
        }
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    return out;
}

// The returned pointer refers to the map's own element: it survives later insertions but not a
// Trim that drops the entry. Empty texts and missing fonts are stored too, so repeated calls
// return null without another layout.
const TextTexture* SdlTextCache::Get(const TextLayoutKey& key, int frame) {
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame;
        return it->second.texture ? &it->second : nullptr;
    }
    frame_probe::Scope probe("text layout");
    TextTexture t;
    t.lastUsed = frame;
    if (TTF_Font* font = FontFor(key.file, key.pixelSize); font && !key.text.empty()) {
        if (SDL_Surface* s = Layout(font, key)) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.width = s->w;
            t.height = s->h;
            SDL_FreeSurface(s);
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            ++rendered_;
        }
    }
    auto& slot = texts_[key] = t;
    return slot.texture ? &slot : nullptr;
}

// With frame 100 and keepFrames 60, an entry last used at 40 stays and one from 39 goes. Null
// entries age in the same way, after which Get tries them again.
void SdlTextCache::Trim(int frame, int keepFrames) {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}
