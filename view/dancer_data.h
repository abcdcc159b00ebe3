#pragma once
// The tracks of one win-dance figure: each a closed polyline in the dance area's normalised
// coordinates (0..1 on both axes), with the number of cards that travel it and the seconds one
// loop takes; and the loop clocks of the dance that runs it.
#include <vector>

#include "platform/math.h"

struct DancerData {
    std::vector<std::vector<Vector2>> track;
    std::vector<int> cardCount;
    std::vector<float> circleTime;
    // Filled by Init().
    std::vector<float> trackLength;
    std::vector<std::vector<float>> trackDeltaNode;
    std::vector<float> currentTime;
    std::vector<bool> isLoop;

    // A track needs at least one point, one card and a loop longer than 0 (std::logic_error).
    void Add(std::vector<Vector2> points, int cardCount, float circleTime);
    // Measures the tracks and resets the loop clocks; false when the figure has no track.
    bool Init();
    int TotalCards() const;
    // The point at `position` (0..1 of the track's length, wrapped into the loop) of track k.
    Vector2 PointAt(size_t k, float position) const;
};
