#pragma once
// "AdPreview" (--scene AdPreview): the ad manager on its own, for looking at the advertisement
// overlay and playing both ways out of a rewarded video. A video is asked for as soon as one is
// loaded, and again with the "Watch video" button; the line below says what the last one earned.
#include "platform/object.h"

class Text;

class AdPreview : public Component {
public:
    void Update() override;
    void Watch();

    Text* status = nullptr;
    int rewards = 0;

private:
    bool asked_ = false;
};

void RegisterAdPreviewScene();
