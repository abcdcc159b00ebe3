/*
 * Maps layout paths to builder functions and reads text files from the assets folder. That folder
 * is searched for when first needed and then remembered, unless SetAssetsDir has named one before.
 * LoadText checks the path before touching any file, and again with each extension added, because
 * the longer name may be a different link.
 */
#include "platform/resources.h"
#include "platform/frame_probe.h"

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/file_util.h"
#include "platform/log.h"

namespace fs = std::filesystem;

#ifndef SOLITAIRE_SOURCE_ASSETS
#define SOLITAIRE_SOURCE_ASSETS ""
#endif

namespace {
struct ResState {
    std::map<std::string, Resources::Builder> builders;
    fs::path assets;
};
ResState& S() {
    static ResState s;
    return s;
}

// The environment variable wins without a check. Next come folders relative to the executable,
// accepted only if they contain "settings": /usr/bin/game leads to /usr/share/solitaire/assets.
// The path built into the program is the last resort.
fs::path FindAssets() {
    if (const char* env = std::getenv("SOLITAIRE_ASSETS"); env && *env) return env;
    char buf[4096];
    // readlink does not terminate its result, so one byte is kept free for the zero.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        buf[n] = 0;
        fs::path exeDir = fs::path(buf).parent_path();
        for (fs::path cand : {exeDir / "assets", exeDir / ".." / "share" / "solitaire" / "assets"})
            if (fs::is_directory(cand / "settings")) return cand.lexically_normal();
    }
    return SOLITAIRE_SOURCE_ASSETS;
}
}  // namespace

void Resources::Register(const std::string& path, Builder builder) {
    S().builders[path] = std::move(builder);
}

bool Resources::Has(const std::string& path) {
    return S().builders.count(path) > 0;
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    auto it = S().builders.find(path);
    if (it == S().builders.end()) return nullptr;
    frame_probe::Scope probe("layout", path);
    return it->second(parent);
}

const fs::path& Resources::AssetsDir() {
    auto& s = S();
    if (s.assets.empty()) s.assets = FindAssets();
    return s.assets;
}

void Resources::SetAssetsDir(const fs::path& dir) {
    S().assets = dir;
}

bool Resources::InsideAssets(const std::string& path) {
    fs::path rel(path);
    // An absolute path would replace the folder when joined; ".." would climb out of it.
    if (path.empty() || rel.has_root_path() || path.find('\0') != std::string::npos) return false;
    for (const auto& part : rel)
        if (part == "..") return false;
    // Links inside the folder may not lead out of it either.
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(AssetsDir(), ec);
    if (ec) return false;
    const fs::path full = fs::weakly_canonical(root / rel, ec);
    if (ec) return false;
    // Compares whole path components, not characters, so /a/assets2 does not count as inside
    // /a/assets.
    auto [r, f] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    return r == root.end();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!InsideAssets(path)) {
        Log::Error("resource path refused (outside the assets folder): " + path);
        return std::nullopt;
    }
    fs::path base = AssetsDir() / path;
    for (const char* ext : {"", ".txt", ".xml", ".json"}) {
        fs::path p = base;
        p += ext;
        if (fs::is_regular_file(p) && InsideAssets(path + ext))
            if (auto text = files::ReadAll(p)) return text;
    }
    return std::nullopt;
}
