#pragma once
// The table scene "StageVerticalMode": the card table's objects and where they stand in the
// 1080 x 1920 portrait reference (world units are reference pixels, origin bottom-left, y up).
#include "view/table_layout.h"

class StageView;
class SolitaireStageViewHelperClass;
class CardItemsDeck;
class SmoothMovementManager;
class StageKeyFocus;
class CommandListUpdater;
class GameObject;

struct TableScene {
    GameObject* root = nullptr;
    StageView* view = nullptr;
    SolitaireStageViewHelperClass* helper = nullptr;
    CardItemsDeck* deck = nullptr;
    SmoothMovementManager* movement = nullptr;
    CommandListUpdater* listUpdater = nullptr;
    TableLayout* layout = nullptr;
    StageKeyFocus* keyFocus = nullptr;
};

// Layout figures of the reference table.
struct TableSceneLayout {
    static constexpr float kColumnPitch = 150;  // centre to centre of two columns
    static constexpr float kFirstColumnX = 90;  // centre of the leftmost column
    static constexpr float kTopRowY = 1640;     // centre of the stock, waste and foundations
    static constexpr float kTableauY = 1400;    // centre of the tableau roots
    static TableLayout::Anchors RightHand();    // stock top right, foundations on the left
    static TableLayout::Anchors LeftHand();     // the mirror: stock top left
};

// Builds the table's objects in the current world.
TableScene BuildTableScene();
// Registers "TablePreview": the table with a shuffled deal and plain play (app/table_preview.h).
void RegisterTablePreviewScene();
