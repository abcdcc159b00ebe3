#include "platform/render/sprite_registry.h"
#include "platform/frame_probe.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "platform/log.h"
#include "platform/ui/image.h"

namespace {
struct Cached {
    std::shared_ptr<const SpriteImage> image;
};

struct Entry {
    SpriteRegistry::SizeFn size;
    SpriteRegistry::PaintFn paint;
};

struct State {
    std::map<std::string, Entry> exact;
    std::map<std::string, Entry> prefixes;
    std::map<std::pair<std::string, int>, Cached> cache;  // (name, scale in 1/64ths)
    std::set<std::string> warned;
    int paints = 0;
};

State& S() {
    static State s;
    return s;
}

// An integer key avoids comparing floats. Quantized scales are multiples of 1/16, so they map
// exactly: 1.5 becomes 96.
int ScaleKey(float scale) {
    return int(std::lround(scale * 64));
}

// The painter of a name: its own, else the longest registered prefix that knows it.
const Entry* Find(const std::string& name) {
    auto& s = S();
    auto it = s.exact.find(name);
    if (it != s.exact.end()) return &it->second;
    const Entry* best = nullptr;
    size_t bestLen = 0;
    // With prefixes "Cards/" and "Cards/skin3/", the name "Cards/skin3/h_12" goes to the second,
    // unless its size function returns {0, 0}; then the first can still take it.
    for (auto& [prefix, entry] : s.prefixes) {
        if (prefix.size() >= bestLen && name.compare(0, prefix.size(), prefix) == 0) {
            Vector2 size = entry.size(name);
            if (size.x <= 0 || size.y <= 0) continue;
            best = &entry;
            bestLen = prefix.size();
        }
    }
    return best;
}
}  // namespace

void SpriteRegistry::RegisterPainter(const std::string& key, Vector2 nativeSize, PaintFn paint) {
    RegisterPainter(
        key, [nativeSize](const std::string&) { return nativeSize; }, std::move(paint));
}

void SpriteRegistry::RegisterPainter(const std::string& key, SizeFn size, PaintFn paint) {
    if (key.empty() || !size || !paint) throw std::logic_error("bad sprite painter");
    auto& s = S();
    // Images size themselves from the registry (SetNativeSize, preserveAspect).
    if (!Image::SpriteSizeLookup())
        Image::SpriteSizeLookup() = [](const std::string& name, Vector2& out) {
            return SpriteRegistry::NativeSize(name, out);
        };
    // The star is stripped before storing, so the key "*" becomes an empty prefix that matches
    // every name.
    if (key.back() == '*')
        s.prefixes[key.substr(0, key.size() - 1)] = {std::move(size), std::move(paint)};
    else
        s.exact[key] = {std::move(size), std::move(paint)};
    // A replaced painter must not leave its old pictures behind.
    std::erase_if(s.cache, [&](const auto& kv) {
        const std::string& n = kv.first.first;
        return key.back() == '*' ? n.compare(0, key.size() - 1, key, 0, key.size() - 1) == 0 : n == key;
    });
}

bool SpriteRegistry::Has(const std::string& name) {
    return Find(name) != nullptr;
}

bool SpriteRegistry::NativeSize(const std::string& name, Vector2& size) {
    const Entry* e = Find(name);
    if (!e) return false;
    size = e->size(name);
    return size.x > 0 && size.y > 0;
}

float SpriteRegistry::QuantizeScale(float scale) {
    // Steps of 1/32 keep a picture within 1.6% of the pixels it is shown at (a framed button's
    // corners then meet its edges), while a window dragged wider repaints only every few pixels.
    float q = std::round(std::clamp(scale, 0.0625f, 4.f) * 32) / 32;
    return std::max(q, 0.0625f);
}

std::shared_ptr<const SpriteImage> SpriteRegistry::Get(const std::string& name, float scale) {
    auto& s = S();
    scale = QuantizeScale(scale);
    auto key = std::make_pair(name, ScaleKey(scale));
    auto it = s.cache.find(key);
    if (it != s.cache.end()) return it->second.image;

    const Entry* e = Find(name);
    if (!e) {
        // Remembered as missing, so the warning and the search happen once.
        s.cache[key] = {};
        if (s.warned.insert(name).second) Log::Warn("no painter for sprite " + name);
        return nullptr;
    }
    Entry entry = *e;  // the painter may register sprites itself
    Vector2 size = entry.size(name);
    std::shared_ptr<const SpriteImage> image;
    try {
        frame_probe::Scope probe("sprite paint");
        Painter painter(size.x, size.y, scale);
        entry.paint(painter, name, size.x, size.y);
        image = std::make_shared<const SpriteImage>(painter.Finish());
        // Counted only after Finish has returned, so a painter that throws adds nothing.
        ++s.paints;
    } catch (const std::exception& ex) {
        if (s.warned.insert(name).second) Log::Error("painting sprite " + name + " failed: " + ex.what());
    }
    // Stored by key after painting, since the painter may itself have changed the cache. A null
    // from a failed painter is stored as well, which keeps it from running on every request.
    s.cache[key] = {image};
    return image;
}

// Callers holding a picture keep it alive through their shared_ptr. Failed painters get another
// run, but names already warned about stay silent.
void SpriteRegistry::ClearCache() {
    S().cache.clear();
}

// The size lookup installed in Image stays in place and reports sprites as unknown until painters
// are registered again.
void SpriteRegistry::Reset() {
    auto& s = S();
    s.exact.clear();
    s.prefixes.clear();
    s.cache.clear();
    s.warned.clear();
    s.paints = 0;
}

int SpriteRegistry::paintCount() {
    return S().paints;
}

std::vector<std::string> SpriteRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, _] : S().exact) out.push_back(n);
    return out;
}
