// The rules' side of the magic wand's pick.
#include "engine/solitaire.h"
#include "table/stage_manager.h"

void StageManager::PullWandCardToPileTop(int id) {
    if (!solitaire) return;
    Data& data = solitaire->GetData();
    Card* card = data.FindCard(id);
    if (!card) return;
    card->SetIsOpened(true);
    data.MoveToEndList(id);
}
