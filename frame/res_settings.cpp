/*
 * Keeps one settings object, read from JSON on first use and dropped at world teardown, so the
 * next Instance() call reads the asset again.
 */
#include "frame/res_settings.h"

#include <memory>
#include <stdexcept>

#include "frame/singleton.h"
#include "platform/json_record.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {
std::unique_ptr<ResSettings>& Slot() {
    static std::unique_ptr<ResSettings> s;
    return s;
}
}  // namespace

ResSettings ResSettings::FromText(const std::string& text) {
    std::string error;
    auto parsed = FromJsonText<ResSettings>(text, &error);
    if (!parsed) {
        Log::Error("ResSettings: " + error);
        return {};
    }
    return *parsed;
}

ResSettings& ResSettings::Instance() {
    auto& slot = Slot();
    if (!slot) {
        auto text = Resources::LoadText("settings/ResSettings.json");
        // Only a missing asset throws; unreadable JSON yields empty settings, which then stay in
        // the slot until teardown.
        if (!text) throw std::logic_error("Asset can't found");
        slot = std::make_unique<ResSettings>(FromText(*text));
        FrameReset::OnWorldTeardown([] { Slot().reset(); });
    }
    return *slot;
}

SOLITAIRE_JSON_RECORD(ResSettings);
