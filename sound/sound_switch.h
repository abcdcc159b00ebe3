#pragma once
// The player's sound switch (the game settings' `isSoundSet`), which lives above the sound. The
// settings install the real one at start-up; until then sound is on.
class ISoundSwitch {
public:
    virtual ~ISoundSwitch() = default;
    virtual bool IsSoundOn() const = 0;
};
