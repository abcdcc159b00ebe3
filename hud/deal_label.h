#pragma once
// The table's deal label ("Deal 17 · Draw 3"), on the felt just above the action row. It lies
// under the cards (moved beside the table's background when it starts), so a long column covers it
// rather than the other way round, and it is blank while the table is hidden behind another tab.
// The deal and the draw mode change from several places (a new deal, a deal by number, the
// settings), so it looks for itself each frame and rewrites its text only when that changes.
#include <string>

#include "platform/object.h"

class Image;
class Text;

class DealLabel : public Component {
public:
    static constexpr float kFontSize = 32;

    Text* text = nullptr;
    Image* backing = nullptr;  // the dark pill behind the text; hidden with it

    void Start() override;
    void Update() override;
    // Shows the current label at once.
    void Refresh();

private:
    Ref<GameObject> stacks;
    std::string lastDealt;  // the label of the deal on the table, kept over a won game
    bool lastDealtOneCard = true;
};
