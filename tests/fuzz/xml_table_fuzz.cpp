// A configuration table may be edited by hand: reading any text as a table must never crash, and
// every row read keeps its fields within their types.
#include <cstddef>
#include <cstdint>
#include <string>

#include "economy/table_records.h"
#include "economy/xml_serialization_master.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto slots = XMLSerializationMaster::Serialization<SlotSettingTableData>(text, "Table");
    for (const auto& row : slots)
        if (row.mShowItemIndex && row.mShowItemIndex->empty())
            __builtin_trap();  // a list is absent or has parts
    XMLSerializationMaster::Serialization<AchievementTaskTableData>(text, "Table");
    auto wheel = XMLSerializationMaster::Serialization<LuckTrunTableData>(text, "Table");
    ComputeWeightIntervals(wheel, "fuzz");
    for (const auto& row : wheel)
        if (row.mPercentage[0] > row.mPercentage[1]) __builtin_trap();
    return 0;
}
