#pragma once
// Keeps its object at the scene's origin and alive across scene changes.
#include "platform/object.h"

class SoundLocator : public Component {
public:
    void Start() override;
};
