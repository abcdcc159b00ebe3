#pragma once
// Analytics events and the install's attribution, over the attribution stand-in of platform/.
//
// MyAttribution sends the game's few events ("solitaire_ads" after a successful ad, the
// ad-revenue events of a new player); every call before Init() is dropped. The callback receiver
// takes the SDK's answers; the conversion data decides whether the money side of the economy
// is shown: any "af_status" but organic (in any letter case) switches it on and stores the flag
// "sdk_yunkong", and a stored flag switches it on again in later runs.
#include <string>
#include <utility>
#include <vector>

#include "platform/attribution/attribution_service.h"
#include "platform/object.h"

class MyAttribution {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    // The name of the receiver object the SDK calls back.
    static constexpr const char* kReceiverName = "AttributionCallback";
    static constexpr const char* kFlagKey = "sdk_yunkong";

    static inline std::string _attributionKey;
    static inline bool needAttribution = false;
    static inline std::string AttributionUID;

    static void Init();
    static void TrackCustomEvent(const std::string& eventName, const std::string& key,
                                 const std::string& value);
    static void TrackCustomEvent(const std::string& eventName, const Values& values);
    static void TrackCustomEvent(const std::string& eventName, bool unique);
    static std::string GetAttributionID() { return AttributionUID; }

    // The ad-revenue events of a brand-new player record, one per network of the build settings.
    static void ReportFirstStartEvents();
};

// The receiver object's component ("AttributionCallback"): logs every callback with its payload
// and acts on the conversion data.
class AttributionCallbackReceiver : public Component, public AttributionCallbacks {
public:
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
};
