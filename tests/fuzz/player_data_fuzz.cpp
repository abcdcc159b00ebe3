// PlayerData.dat as it may be found on disk, read through the file store as the data manager
// reads it at login.
#include "economy/player_data.h"
#include "services/persistent_master.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::World();
    const auto path = PersistentMaster::TextPath("PlayerData");
    fuzz::WriteFile(path, fuzz::Text(data, size));
    if (auto record = PersistentMaster::GetJSONData<PlayerData>("PlayerData")) {
        record->ResetEveryDay();
        ToJsonText(*record);
    }
    // The store keeps unreadable files aside; the next input starts clean.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().starts_with("PlayerData")) std::filesystem::remove(entry.path());
    return 0;
}
