#pragma once
// The sound settings asset "SoundSettings": the clips of every cue. Loaded by name on first use
// from the registered assets; the game's own clips are synthesized when the asset is made, so no
// sound file ships with the game.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

class SoundSettings {
public:
    std::vector<ClipRef> up;
    std::vector<ClipRef> down;
    std::vector<ClipRef> win;
    std::vector<ClipRef> claps;
    ClipRef buttonClick;
    ClipRef destroyTwoCard;
    ClipRef destroyKCard;
    ClipRef missCard;
    ClipRef clearRowCard;
    ClipRef startNew;
    ClipRef touchCard;
    ClipRef undoCard;
    ClipRef drawCard;
    ClipRef hintCard;
    ClipRef music;  // the background tune, looped

    // Loads "SoundSettings" on first use; raises "Asset can't found" when nothing is registered.
    static SoundSettings& Instance();

    static constexpr const char* kAssetName = "SoundSettings";
    // Registers a maker of the asset under `name` (the game registers its synthesized clips).
    static void RegisterAsset(const std::string& name, std::function<SoundSettings()> make);
    static void UnregisterAsset(const std::string& name);
    // The game's clips.
    static SoundSettings Synthesized();
};
