#pragma once
// The table view's look: the player's view settings applied to the table (background, card backs
// and faces, which bars show), the card size for the screen's orientation and the columns' spacing.
class SolitaireStageViewHelperClass;

class StageViewLook {
public:
    explicit StageViewLook(SolitaireStageViewHelperClass& owner) : owner(owner) {}

    void UpdateViewSettings();
    void ChangeCardFace();
    void ScaleCard(bool isPortrait);
    float ConvertSizeCard(bool isPortrait) const;
    void SetDistanceBetweenCard(bool resetLength);
    static float RatioResolution();
    void SetActiveCards(bool active);

private:
    SolitaireStageViewHelperClass& owner;
};
