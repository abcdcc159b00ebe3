#pragma once
// What the fuzz targets share: one headless world for the whole run, with its own data folder, so
// the targets can read their input through the game's real files and components.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/testing/test_world.h"

namespace fuzz {

// The world of the run. Each call forgets the log lines of the previous input, and nothing is
// echoed or written to log.txt: millions of runs would fill the memory, the terminal and the disk.
inline TestWorld& World() {
    static TestWorld* world = [] {
        auto* w = new TestWorld();  // lives until exit: the fuzzer never returns from its loop
        Log::SetEcho(false);
        Log::SetFile("");
        return w;
    }();
    world->ClearLog();
    return *world;
}

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace fuzz
