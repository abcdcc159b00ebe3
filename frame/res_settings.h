#pragma once
// The resource settings asset (assets/settings/ResSettings.json): icons and texts per resource type.
#include <string>
#include <tuple>
#include <vector>

#include "platform/record_fields.h"

struct ResData {
    int mID = 0;  // a ResourceType value
    std::string mBigIcon;
    std::string mSmallIcon;
    std::string mName;
    std::string mGetDes;
    std::string mGetTitle;
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("mID", &ResData::mID), JsonField("mBigIcon", &ResData::mBigIcon),
                               JsonField("mSmallIcon", &ResData::mSmallIcon),
                               JsonField("mName", &ResData::mName), JsonField("mGetDes", &ResData::mGetDes),
                               JsonField("mGetTitle", &ResData::mGetTitle));
    }
};

class ResSettings {
public:
    // Loads the asset on first use; raises "Asset can't found" when it is missing.
    static ResSettings& Instance();
    // Parses an asset text (a broken one gives no entries and a log line).
    static ResSettings FromText(const std::string& text);

    // The first entry of that type, or none.
    template <class E>
    const ResData* GetResouce(E type) const {
        for (auto& r : Res)
            if (r.mID == int(type)) return &r;
        return nullptr;
    }

    std::vector<ResData> Res;
    static constexpr auto Fields() { return std::make_tuple(JsonField("Res", &ResSettings::Res)); }
};
