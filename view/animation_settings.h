#pragma once
// The animation settings asset (assets/settings/AnimationSettings.json): the point lists of the
// win dance's named tracks, in the dance area's normalised coordinates.
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json_record.h"
#include "platform/math.h"

struct DanceTrackPoints {
    std::string name;
    std::vector<std::array<float, 2>> points;
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("name", &DanceTrackPoints::name),
                               JsonField("points", &DanceTrackPoints::points));
    }
};

class AnimationSettings {
public:
    // Loads the asset on first use; a missing or broken asset gives no tracks and a log line.
    static AnimationSettings& Instance();
    static AnimationSettings FromText(const std::string& text);

    // The points of the named track; empty when the asset has no such track.
    std::vector<Vector2> GetTrack(const std::string& name) const;

    std::vector<DanceTrackPoints> tracks;
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("tracks", &AnimationSettings::tracks));
    }
};
