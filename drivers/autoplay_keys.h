#pragma once
// `--autoplay keys:K1,K2,...`: presses the listed keys one after another once the table is up,
// pushing key events into the input queue as the window would, so a run shows the keyboard's play
// (and its screenshot the focus rings). Names: left, right, up, down, enter, space, esc, tab,
// shift+tab, or a letter or digit. A window over the table at the start (the guide of the first
// entries) is closed first with Esc, as a player at the keyboard would.
#include <string>
#include <utility>
#include <vector>

#include "platform/object.h"

class World;

class KeyAutoplayer : public Component {
public:
    static constexpr double kPause = 0.3;  // between two keys, in seconds of game time
    static constexpr double kSettle = 5;   // game time before the first key: the guide is up by then

    struct Press {
        int key = 0;
        int mods = 0;
    };
    // The keys of a list ("down,enter,shift+tab"); false for a name it does not know.
    static bool Parse(const std::string& list, std::vector<Press>& out);
    // `mode` without its "keys:" prefix; an unknown key name is logged and nothing is installed.
    static void Install(World& world, const std::string& list);

    explicit KeyAutoplayer(std::vector<Press> keys) : keys(std::move(keys)) {}
    void Update() override;

private:
    void push(const Press& p);
    std::vector<Press> keys;
    size_t next = 0;
    double lastAt = -1e9;
};
