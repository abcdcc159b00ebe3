// The JSON tables of the assets and the build: the game's settings, the resource table and the
// build settings, each read from the same text as the game reads its file.
#include "frame/build_settings.h"
#include "frame/res_settings.h"
#include "platform/resources.h"
#include "table/game_settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& world = fuzz::World();
    static const std::filesystem::path assets = [&] {
        auto dir = world.dataDir() / "assets";
        Resources::SetAssetsDir(dir);
        return dir;
    }();
    const std::string text = fuzz::Text(data, size);
    fuzz::WriteFile(assets / "settings" / "GameSettings.json", text);
    GameSettings::Reset();
    try {
        auto& settings = GameSettings::Instance();
        settings.LoadDealLibrary(true);
        settings.LoadDealLibrary(false);
    } catch (const std::runtime_error&) {
        // "Asset can't found": the game's own answer to an unreadable settings asset
    }
    ResSettings table = ResSettings::FromText(text);
    for (int id : {0, 1, 2, 101}) table.GetResouce(id);
    BuildSettings build = BuildSettings::FromText(text, "fuzz");
    BuildSettings::BaseUrl(build.timeHost);
    BuildSettings::BaseUrl(build.gameServerHost);
    return 0;
}
