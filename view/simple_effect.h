#pragma once
// Attention effects on a card: shown and hidden by the table.
#include "platform/object.h"

class Image;

class SimpleEffectAbstract : public Component {
public:
    virtual void start();  // shows the effect object
    virtual void stop();   // hides it
};

class HightlightEffect : public SimpleEffectAbstract {};

// A glow whose alpha pulses between 0 and 1, starting at 0.2.
class BlinkEffect : public SimpleEffectAbstract {
public:
    void Update() override;
    void start() override;

    float alpha = 0.2f;
    float rate = 2.f;  // alpha units per second
    bool rising = true;
    Image* image = nullptr;  // the glow
};
