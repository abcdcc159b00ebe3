#pragma once
// The stage manager of the table scene. Start-up waits on mMatchingEnd, which the table layout's
// safe-area fitting raises once it has fitted the layout to the screen.
#include "platform/object.h"

class StageManager : public Component {
public:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    static inline StageManager* instance = nullptr;
    static inline bool mMatchingEnd = false;
};
