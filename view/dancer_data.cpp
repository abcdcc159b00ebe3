/*
 * Holds a figure's tracks as parallel vectors and finds points along them by distance, so cards
 * keep an even speed however the points are spaced. Add each track, then call Init() before
 * PointAt.
 */
#include "view/dancer_data.h"

#include <cmath>
#include <stdexcept>

void DancerData::Add(std::vector<Vector2> points, int count, float time) {
    if (points.empty()) throw std::logic_error("A dance track needs a point");
    if (count <= 0) throw std::logic_error("A dance track needs a card");
    // Written this way round, the test refuses NaN too. All checks come before the first push, so
    // a refused track leaves the vectors in step.
    if (!(time > 0)) throw std::logic_error("A dance track needs a loop time");
    track.push_back(std::move(points));
    cardCount.push_back(count);
    circleTime.push_back(time);
}

bool DancerData::Init() {
    trackLength.assign(track.size(), 0.f);
    trackDeltaNode.assign(track.size(), {});
    currentTime.assign(track.size(), 0.f);
    isLoop.assign(track.size(), false);
    for (size_t k = 0; k < track.size(); ++k) {
        const auto& points = track[k];
        // No segment joins the last point to the first, so a closed track must repeat its first
        // point at the end.
        for (size_t i = 1; i < points.size(); ++i) {
            const float d = Vector2::Distance(points[i - 1], points[i]);
            trackDeltaNode[k].push_back(d);
            trackLength[k] += d;
        }
    }
    return !track.empty();
}

int DancerData::TotalCards() const {
    int total = 0;
    for (int c : cardCount) total += c;
    return total;
}

Vector2 DancerData::PointAt(size_t k, float position) const {
    const auto& points = track.at(k);
    const auto& deltas = trackDeltaNode.at(k);
    position -= std::floor(position);
    float along = position * trackLength[k];
    for (size_t i = 0; i < deltas.size(); ++i) {
        if (along <= deltas[i]) {
            // A repeated point has no length: it is only passed.
            if (deltas[i] <= 0) continue;
            return Vector2::Lerp(points[i], points[i + 1], along / deltas[i]);
        }
        along -= deltas[i];
    }
    return points.back();
}
