#pragma once
// The statistics screen's row of the last deals won: one chip per deal, newest first, each with the
// deal's number and its draw mode ("1234 · D3"), in two rows of five; a line says so when no
// numbered deal has been won yet.
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

class Text;
struct WonDeal;

class LastWonDeals : public Component {
public:
    static constexpr int kPerRow = 5;
    static constexpr int kChips = 10;

    // Builds the block of `size` centred `offset` from its parent's centre.
    static LastWonDeals* Build(GameObject* parent, Vector2 offset, Vector2 size);

    void Show(const std::vector<WonDeal>& deals);
    // The text of each chip shown, in order.
    std::vector<std::string> Shown() const;

    std::vector<GameObject*> chips;
    std::vector<Text*> chipTexts;
    Text* none = nullptr;
};
