/*
 * Turns the piles of the table into lists or snapshot groups, and lays the table out again from
 * such groups. Both readers go through the columns, the foundations, the stock and the waste in
 * that order. Laying out creates no cards: each one must already exist and is only turned and
 * moved.
 */
#include "view/stage_saved_table.h"

#include <stdexcept>
#include <string>

#include "economy/game_data_manager.h"
#include "economy/player_data.h"
#include "view/card_header.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"

std::vector<std::vector<CardItem*>> StageSavedTable::SaveAllCardInMatch() const {
    std::vector<std::vector<CardItem*>> groups;
    // A missing root still adds an empty list, so each pile keeps its place in the result.
    for (CardItem* r : owner.mTableuStacks)
        groups.push_back(r ? r->getChildCardsList() : std::vector<CardItem*>{});
    for (CardItem* r : owner.mFoundationStacks)
        groups.push_back(r ? r->getChildCardsList() : std::vector<CardItem*>{});
    for (CardItem* r : {owner.mStockStack, owner.mContainerStack})
        groups.push_back(r ? r->getChildCardsList() : std::vector<CardItem*>{});
    return groups;
}

std::vector<DataCardResumeGroup> StageSavedTable::SaveAllCardGroups() const {
    std::vector<DataCardResumeGroup> groups;
    std::vector<CardItem*> roots(owner.mTableuStacks.begin(), owner.mTableuStacks.end());
    roots.insert(roots.end(), owner.mFoundationStacks.begin(), owner.mFoundationStacks.end());
    roots.push_back(owner.mStockStack);
    roots.push_back(owner.mContainerStack);
    for (CardItem* r : roots) {
        // A missing root can be skipped here, because each group is matched to its pile by id and
        // not by position.
        if (!r) continue;
        CardHeader* header = r->GetComponent<CardHeader>();
        // The header is added the first time a pile is saved and reused afterwards.
        if (!header) {
            header = r->gameObject()->AddComponent<CardHeader>();
            header->Init(r->Id(), r);
        }
        groups.push_back(header->GetAllChildCard(false));
    }
    return groups;
}

void StageSavedTable::LayOutSavedTable(const std::vector<DataCardResumeGroup>& groups) {
    SolitaireStageViewHelperClass& v = owner;
    for (const DataCardResumeGroup& g : groups) {
        CardItem* below = v.FindCard(g.id);
        if (!below) throw std::logic_error("Can't find card with id " + std::to_string(g.id));
        for (const DataCardResume& saved : g.dataCardResumes) {
            CardItem* card = v.getCardById(saved.id);
            card->openCard(saved.isOpen);
            v.MoveCard(card, below, false, nullptr);
            // Each card becomes the base of the next: A, B, C in root R's group end as A on R, B
            // on A and C on B. The groups must therefore list their cards bottom first.
            below = card;
        }
    }
    // Only the top cards of the waste fan out, as after a draw.
    if (v.mContainerStack) {
        auto waste = v.mContainerStack->getChildCardsList();
        // With five cards, indexes 0 to 2 are laid flat and the top two keep their offset; with
        // two or fewer nothing changes.
        for (size_t i = 0; i + 2 < waste.size(); ++i) waste[i]->transform()->SetLocalPosition({0, 0, 0});
    }
    // The special cards the player record keeps are marked again.
    if (const PlayerData* player = GameDataManager::Instance().mPlayerData.get())
        for (const SpecialCard& s : player->mSpecialCard)
            if (CardItem* card = v.FindCard(s.mID)) card->SetSpecialCard(s.mType);
    v.SetDistanceBetweenCard(false);
    // A saved game was played already: from here on every placement is kept, an undo or a draw
    // included.
    v.isNewGame = false;
}
