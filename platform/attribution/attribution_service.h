#pragma once
// Our stand-in for an install-attribution and analytics SDK. Events are appended to
// analytics.jsonl in the data folder, one JSON object a line: {"time", "event", "values"}.
// Shortly after Init the conversion data of the install (organic, or a campaign, as configured)
// is handed to the receiver: the component implementing AttributionCallbacks on the object whose
// name was given to Init, on the main thread. The developer key and the application id are kept
// for the SDK and never written anywhere.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class World;

// What the SDK calls back on the receiver object.
class AttributionCallbacks {
public:
    virtual ~AttributionCallbacks() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

struct AttributionSettings {
    // "organic", or the campaign name the install is attributed to.
    std::string status = "launch_campaign";
    double conversionDelaySeconds = 1;
};

class AttributionService {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    explicit AttributionService(World& world);
    ~AttributionService();
    AttributionService(const AttributionService&) = delete;
    AttributionService& operator=(const AttributionService&) = delete;

    static AttributionService& Current();
    static std::filesystem::path EventsPath();  // analytics.jsonl in the data folder

    void Configure(const AttributionSettings& settings) { settings_ = settings; }
    void SetDeveloperKey(const std::string& key) { devKey_ = key; }
    void SetAppId(const std::string& appId) { appId_ = appId; }
    void Init(const std::string& devKey, const std::string& receiverName);
    bool initialized() const { return initialized_; }
    // This installation's id (made from the device identifier).
    std::string GetAppsFlyerId() const;
    // Appends one line to analytics.jsonl; false (with a log line) when it cannot be written.
    bool SendEvent(const std::string& eventName, const Values& values);

    // The conversion data the configured status gives.
    static std::string ConversionData(const std::string& status);

private:
    void Frame();

    World& world_;
    AttributionSettings settings_;
    std::string devKey_, appId_, receiver_;
    bool initialized_ = false;
    double deliverAt_ = -1;
    int hook_ = 0;
};
