// Runs a fuzz target without libFuzzer: every seed file of the corpus folders given on the
// command line, then a fixed set of mutations of each (byte flips, cuts, repeats, splices), and a
// few of each grown past every bound the readers keep (nested 100000 deep, a string of 5 MB, the
// whole repeated to 5 MB), so the ordinary build replays the corpus as a regression test. With clang and
// SOLITAIRE_FUZZ the same targets link libFuzzer instead and this file is not used.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
void Run(const std::string& s) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

constexpr size_t kDeep = 100000;
constexpr size_t kLarge = size_t(5) << 20;

// The seed grown far past the readers' bounds, in depth and in size.
std::vector<std::string> Grown(const std::string& seed) {
    std::vector<std::string> out;
    const std::string open(kDeep, '['), close(kDeep, ']');
    out.push_back(open + seed + close);
    // The first value made deep, and the first string made large, where the seed has them.
    size_t colon = seed.find(':');
    if (colon != std::string::npos)
        out.push_back(seed.substr(0, colon + 1) + open + close + "," + seed.substr(colon + 1));
    size_t quote = seed.find('"', colon == std::string::npos ? 0 : colon);
    if (quote != std::string::npos)
        out.push_back(seed.substr(0, quote + 1) + std::string(kLarge, 'x') + seed.substr(quote + 1));
    std::string repeated;
    while (!seed.empty() && repeated.size() < kLarge) repeated += seed;
    if (!repeated.empty()) out.push_back(repeated);
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        std::vector<std::filesystem::path> filesIn;
        if (std::filesystem::is_directory(p)) {
            for (auto& e : std::filesystem::directory_iterator(p)) filesIn.push_back(e.path());
        } else {
            filesIn.push_back(p);
        }
        std::sort(filesIn.begin(), filesIn.end());
        for (auto& f : filesIn) {
            std::ifstream in(f, std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    uint64_t state = 0x9e3779b97f4a7c15ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    size_t runs = 0;
    for (const auto& seed : seeds) {
        Run(seed);
        ++runs;
        // A large seed (the deep and large cases) gets fewer mutations: each costs its whole size.
        const int mutations = seed.size() > 65536 ? 20 : 400;
        for (int m = 0; m < mutations; ++m) {
            std::string s = seed;
            switch (next() % 5) {
                case 0:
                    if (!s.empty()) s[next() % s.size()] ^= char(1u << (next() % 8));
                    break;
                case 1:
                    s.resize(s.empty() ? 0 : next() % s.size());
                    break;
                case 2:
                    if (!s.empty()) s.insert(next() % s.size(), s.substr(next() % s.size(), 8));
                    break;
                case 3:
                    if (!s.empty()) s[next() % s.size()] = "*:-0123456789{}[]\",\r\n "[next() % 23];
                    break;
                case 4: {
                    const auto& other = seeds[next() % seeds.size()];
                    s = s.substr(0, s.empty() ? 0 : next() % s.size()) +
                        other.substr(other.empty() ? 0 : next() % other.size());
                    break;
                }
            }
            Run(s);
            ++runs;
        }
        for (const std::string& grown : Grown(seed)) {
            Run(grown);
            ++runs;
        }
    }
    std::printf("%zu inputs ran\n", runs);
    return 0;
}
