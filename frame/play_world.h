#pragma once
// What the portrait mode's loading asks of the game above the frame: the stored settings are
// loaded before the table scene is built, and play is entered once the table is on screen.
// app/ connects the game's settings and player record.
#include "frame/link.h"

class IPlayWorld {
public:
    virtual ~IPlayWorld() = default;
    virtual void LoadSettings() = 0;
    virtual void EnterPlayWorld() = 0;
};

struct NullPlayWorld : IPlayWorld {
    void LoadSettings() override {}
    void EnterPlayWorld() override {}
};
using PlayWorldLink = Link<IPlayWorld, NullPlayWorld>;

// The resume loader of the table scene, as its cover sees it: the loader's "loaded" flag, which
// the cover may also raise when a restore takes too long; null while the scene has no loader.
class IResumeLoader {
public:
    virtual ~IResumeLoader() = default;
    virtual bool* LoadedFlag() = 0;
};

struct NullResumeLoader : IResumeLoader {
    bool* LoadedFlag() override { return nullptr; }
};
using ResumeLoaderLink = Link<IResumeLoader, NullResumeLoader>;
