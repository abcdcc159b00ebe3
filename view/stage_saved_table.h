#pragma once
// The table view and the saved game: every pile's cards in the saved game's order, as card objects
// and as snapshot groups, and a table laid out at once from a saved snapshot.
#include <vector>

#include "table/data_card_resume.h"

class CardItem;
class SolitaireStageViewHelperClass;

class StageSavedTable {
public:
    explicit StageSavedTable(SolitaireStageViewHelperClass& owner) : owner(owner) {}

    std::vector<std::vector<CardItem*>> SaveAllCardInMatch() const;
    std::vector<DataCardResumeGroup> SaveAllCardGroups() const;
    void LayOutSavedTable(const std::vector<DataCardResumeGroup>& groups);

private:
    SolitaireStageViewHelperClass& owner;
};
