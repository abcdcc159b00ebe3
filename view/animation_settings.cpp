/*
 * Parses the animation settings once and looks up point lists by track name, keeping the shared
 * instance in a slot that Instance fills and a world teardown empties.
 */
#include "view/animation_settings.h"

#include <memory>

#include "frame/singleton.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {
std::unique_ptr<AnimationSettings>& Slot() {
    static std::unique_ptr<AnimationSettings> s;
    return s;
}
}  // namespace

AnimationSettings AnimationSettings::FromText(const std::string& text) {
    std::string error;
    auto parsed = FromJsonText<AnimationSettings>(text, &error);
    if (!parsed) {
        Log::Error("AnimationSettings: " + error);
        return {};
    }
    return *parsed;
}

AnimationSettings& AnimationSettings::Instance() {
    auto& slot = Slot();
    if (!slot) {
        auto text = Resources::LoadText("settings/AnimationSettings.json");
        if (!text) Log::Error("AnimationSettings: the asset is missing");
        slot = std::make_unique<AnimationSettings>(text ? FromText(*text) : AnimationSettings{});
        // After a teardown the next Instance call loads the asset afresh, so references must not
        // be kept across it.
        FrameReset::OnWorldTeardown([] { Slot().reset(); });
    }
    return *slot;
}

std::vector<Vector2> AnimationSettings::GetTrack(const std::string& name) const {
    std::vector<Vector2> out;
    for (const auto& t : tracks) {
        if (t.name != name) continue;
        for (const auto& p : t.points) out.push_back({p[0], p[1]});
        // The first track of that name wins; later duplicates are ignored.
        break;
    }
    return out;
}
