#pragma once
// Chooses the win dance's next figure and starts it. The figures are lists of named tracks (their
// points are asset data, AnimationSettings) with a card count and a loop time each; consecutive
// wins take them in turn, counted by the settings' `danceCurrentCounter`.
#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "view/dancer_data.h"

class DanceManager;
class RectTransform;

struct DanceFigureTrack {
    const char* name;
    int cardCount;
    float circleTime;
};

class DanceIniter : public Component {
public:
    // The table of figures, by index.
    static const std::vector<std::vector<DanceFigureTrack>>& Figures();
    // Figure `index` with the asset's points; no tracks for an index outside the table or when
    // the asset lacks one of its tracks (logged).
    static DancerData MakeFigure(int index);
    // The dance's layer under `parent`: the dance area, the manager and this initer.
    static DanceIniter* Create(GameObject* parent);

    // The anchors are the four foundation roots in foundation order. `callback` runs once the
    // dance is over, and at once when there is no figure to dance.
    void Show(RectTransform* diamondRT, RectTransform* heartRT, RectTransform* clubRT, RectTransform* spadeRT,
              std::function<void()> callback);
    void Hide();
    // The figure of this win; moves the stored counter on to the next one.
    DancerData GetNextDanceTrack();

    DanceManager* danceManager = nullptr;
};
