#include "services/my_attribution.h"

#include <cctype>
#include <exception>

#include <nlohmann/json.hpp>

#include "frame/build_settings.h"
#include "frame/singleton.h"
#include "platform/json_record.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "services/game_facts.h"

namespace {
std::string Lower(std::string text) {
    // tolower is undefined for most negative values, which a plain char may hold, hence the cast.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Describe(const MyAttribution::Values& values) {
    std::string out = "{";
    // out holds just the brace before the first pair, so the size test puts commas only between
    // pairs: {a:1,b:2}.
    for (auto& [k, v] : values) out += (out.size() > 1 ? "," : "") + k + ":" + v;
    return out + "}";
}

void EnsureReceiver() {
    if (GameObject::Find(MyAttribution::kReceiverName)) return;
    GameObject* go = GameObject::Create(MyAttribution::kReceiverName);
    go->DontDestroyOnLoad();
    go->AddComponent<AttributionCallbackReceiver>();
}
}  // namespace

void MyAttribution::Init() {
    const BuildSettings& build = BuildSettings::Get();
    needAttribution = true;
    // The flag belongs to this run; the next world starts without the SDK.
    FrameReset::OnWorldTeardown([] {
        needAttribution = false;
        AttributionUID.clear();
    });
    _attributionKey = build.attributionDevKey;
    // Makes the receiver before sdk.Init is given its name. The lookup by name keeps a second Init
    // from making another.
    EnsureReceiver();
    auto& sdk = AttributionService::Current();
    AttributionSettings settings;
    settings.status = build.attribution;
    sdk.Configure(settings);
    sdk.SetDeveloperKey(_attributionKey);
    sdk.SetAppId(build.applicationId);
    sdk.Init(_attributionKey, kReceiverName);
    AttributionUID = sdk.GetAppsFlyerId();
    Log::Info("AttributionUID:" + AttributionUID);
}

void MyAttribution::TrackCustomEvent(const std::string& eventName, const std::string& key,
                                     const std::string& value) {
    if (!needAttribution) return;
    try {
        Log::Info("打点的事件：" + eventName + "，打点的KV:" + key + "," + value);
        AttributionService::Current().SendEvent(eventName, {{key, value}});
    } catch (const std::exception& e) {
        // A std::exception from the SDK is logged and goes no further, so a failed report does not
        // interrupt the caller.
        Log::Error(std::string("TrackCustomEvent: ") + e.what());
    }
}

void MyAttribution::TrackCustomEvent(const std::string& eventName, const Values& values) {
    if (!needAttribution) return;
    try {
        AttributionService::Current().SendEvent(eventName, values);
        Log::Info("打点的事件：" + eventName + "，打点的DIC:" + Describe(values));
    } catch (const std::exception& e) {
        Log::Error(std::string("TrackCustomEvent: ") + e.what());
    }
}

// The bool is ignored; it only selects the overload that sends no values.
void MyAttribution::TrackCustomEvent(const std::string& eventName, bool) {
    if (!needAttribution) return;
    try {
        AttributionService::Current().SendEvent(eventName, {});
    } catch (const std::exception& e) {
        Log::Error(std::string("TrackCustomEvent: ") + e.what());
    }
}

void MyAttribution::ReportFirstStartEvents() {
    // There is no first-start check here: each call sends all the names again, so the caller
    // decides when.
    for (const std::string& name : BuildSettings::Get().adRevenueEvents) TrackCustomEvent(name, true);
}

void AttributionCallbackReceiver::onConversionDataSuccess(const std::string& conversionData) {
    Log::Info("onConversionDataSuccess:" + conversionData);
    IGameFacts& facts = GameFacts::Get();
    // Outside text: measured before it is built (and dumped below).
    auto data = jsonrec::CheckShape(conversionData) ? nlohmann::json::parse(conversionData, nullptr, false)
                                                    : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!data.is_discarded() && data.is_object()) {
        auto status = data.find("af_status");
        if (status != data.end()) {
            // A number or a flag is read as its text: only "organic" keeps the money hidden.
            std::string text = status->is_string() ? status->get<std::string>() : status->dump();
            if (Lower(text) != "organic") {
                facts.SetCashType(true);
                PlayerPrefs::SetInt(MyAttribution::kFlagKey, 1);
            }
        }
    } else {
        Log::Warn("onConversionDataSuccess: not a JSON object");
    }
    if (PlayerPrefs::HasKey(MyAttribution::kFlagKey))
        facts.SetCashType(PlayerPrefs::GetInt(MyAttribution::kFlagKey) == 1);
}

void AttributionCallbackReceiver::onConversionDataFail(const std::string& error) {
    // The saved flag is not read on a failure, so the money setting stays as it was.
    Log::Info("onConversionDataFail:" + error);
}

void AttributionCallbackReceiver::onAppOpenAttribution(const std::string& attributionData) {
    Log::Info("onAppOpenAttribution:" + attributionData);
}

void AttributionCallbackReceiver::onAppOpenAttributionFailure(const std::string& error) {
    Log::Info("onAppOpenAttributionFailure:" + error);
}
