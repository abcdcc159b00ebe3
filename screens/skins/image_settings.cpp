#include "screens/skins/image_settings.h"

#include <memory>
#include <stdexcept>

#include "frame/singleton.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {
std::unique_ptr<ImageSettings>& Slot() {
    static std::unique_ptr<ImageSettings> s;
    return s;
}
}  // namespace

ImageSettings& ImageSettings::Instance() {
    auto& slot = Slot();
    if (slot) return *slot;
    auto text = Resources::LoadText("settings/ImageSettings.json");
    if (!text) throw std::runtime_error("Asset can't found");
    std::string error;
    auto loaded = FromJsonText<ImageSettings>(*text, &error);
    if (!loaded) {
        Log::Error("ImageSettings asset unreadable: " + error);
        throw std::runtime_error("Asset can't found");
    }
    slot = std::make_unique<ImageSettings>(std::move(*loaded));
    FrameReset::OnWorldTeardown([] { Slot().reset(); });
    return *slot;
}
