#pragma once
// The guide that teaches the table on the first entries into the game. The guide's screen lives
// far above the player data; the program connects it at start-up, and until then nothing opens.
#include "frame/link.h"

class IGuideScreen {
public:
    virtual ~IGuideScreen() = default;
    virtual void ShowGuide() = 0;
};

struct NoGuideScreen : IGuideScreen {
    void ShowGuide() override {}
};
using GuideScreenLink = Link<IGuideScreen, NoGuideScreen>;
