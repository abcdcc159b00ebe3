#pragma once
// A run of the services in the headless world: the manager host of the first scene with the ad
// manager on it, the build settings of the case (restored afterwards), and what the run wrote
// to analytics.jsonl.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/app_facade.h"
#include "frame/build_settings.h"
#include "platform/attribution/attribution_service.h"
#include "platform/testing/test_world.h"
#include "services/sdk_manager.h"

namespace servicestest {

struct AnalyticsLine {
    std::string event;
    std::vector<std::pair<std::string, std::string>> values;
};

inline std::vector<AnalyticsLine> Analytics() {
    std::vector<AnalyticsLine> lines;
    std::ifstream in(AttributionService::EventsPath());
    for (std::string text; std::getline(in, text);) {
        auto j = nlohmann::ordered_json::parse(text);
        AnalyticsLine line{j.at("event").get<std::string>(), {}};
        EXPECT_TRUE(j.at("time").is_string());
        for (auto& [k, v] : j.at("values").items()) line.values.emplace_back(k, v.get<std::string>());
        lines.push_back(line);
    }
    return lines;
}

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() : saved(BuildSettings::Get()) {}
    ~ServicesTest() override { BuildSettings::Set(saved); }

    // Starts the ad manager (and the analytics) with these settings.
    SDKManager& StartSdk(BuildSettings settings) {
        BuildSettings::Set(settings);
        Facade::SetManagerHost(GameObject::Create("GameManager", GameObject::Create("_MainGameEntry")));
        SDKManager* sdk = AppFacade::Instance().AddManager<SDKManager>("SDKManager");
        sdk->Init();
        return *sdk;
    }
    static BuildSettings Settings(double fill = 1, double videoSeconds = 2,
                                  std::string attribution = "spring") {
        BuildSettings s;
        s.adAppKey = "1a2b3c4d";
        s.attributionDevKey = "Kx7dev0key0of22letters";
        s.applicationId = "com.example.solitaire";
        s.adFillRate = fill;
        s.adVideoSeconds = videoSeconds;
        s.attribution = std::move(attribution);
        return s;
    }

    BuildSettings saved;
    TestWorld world{1.0 / 30.0};
};

}  // namespace servicestest
