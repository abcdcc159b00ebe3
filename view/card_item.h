#pragma once
// One card on the table, or one pile root: its id, face, place in the view's card hierarchy,
// special reward type and flip animation. The rules read the table through ICardItem.
#include <vector>

#include "economy/reward_request.h"
#include "engine/card_table_view.h"
#include "frame/card_type.h"
#include "platform/object.h"

class CardMove;
class CardShakerAnim;
class SaluteAnimator;
class SimpleEffectAbstract;
class ICardItemActions;

class CardItem : public Component, public ICardItem {
public:
    static constexpr int limitCardLandSpace = 11;
    static constexpr int limitCardPortrait = 22;
    static constexpr Color mCashCardColor{0.592f, 0.972f, 0.592f, 1};
    static constexpr Color mGoldCardColor{1, 1, 0, 1};
    // Card size in world units at scale 1 (the layout rectangle of every card and root).
    static constexpr Vector2 kCardSize{140, 200};

    void Awake() override;
    void Update() override;
    void OnEnable() override;

    // --- ICardItem ---
    int Id() const override { return mId; }
    int Suit() const override { return mSuit; }
    int Rank() const override { return mRank; }
    bool isOppened() const override { return mOpened; }
    bool isRoot() const override { return mIsRoot; }
    bool isDeck() const override { return mIsDeck; }
    bool isFoundation() const override { return mIsFoundation; }
    const ICardItem* parentCard() const override { return parent; }
    const ICardItem* childCard() const override { return child; }

    void initCard(int id, bool isOpen, int suit, int rank);
    // Shows the face or the back at once (cancels a flip in progress).
    void openCard(bool isOpen);
    // Starts the flip; a special card also opens its reward.
    void openCardAnim(bool isOpen);
    // What a special card offers when it is turned up: coins for a gold card, money for a red one.
    static RewardRequest SpecialCardReward(eCardType type);
    bool IsTurning() const { return turn; }

    void SetSpecialCard(eCardType type_);
    // The day's coin cap for coin cards is reached: no more coin cards today.
    static bool CoinCapReached();
    void OnSetCashType(bool show_);
    void Rest();
    void UpdateCardBack();
    bool allowClick() const { return mAllowClick; }
    void SetAllowClick(bool allow);

    // --- hierarchy ---
    CardItem* Parent() const { return parent; }
    CardItem* Child() const { return child; }
    CardItem* RootItem();  // follows parents down to the slot root
    CardItem* TopItem();   // the topmost card lying above, or itself
    std::vector<CardItem*> getChildCardsList();
    void childCardNull() { child = nullptr; }
    bool CanClick();
    bool clickable() const { return mOpened; }

    void attachListener(ICardItemActions* listener);
    // Closes the top screen.
    void Close();
    void showSalute();
    // The fan offset below a card in a column of `length` objects (root included).
    static float OffSetChildCard(int length, bool close);

    CardMove* move() const { return mMove; }
    CardShakerAnim* shaker() const { return mShaker; }
    GameObject* face() const { return mFace; }
    GameObject* back() const { return mBack; }

    // Slot-root flags, set by the scene.
    bool mIsRoot = false, isTableu = false, mIsFoundation = false, mIsDeck = false;
    int debugZoneIndex = 0;
    eCardType mCardType = eCardType::none;
    bool _isShowCash = false;
    Color backTint = Color::White();
    std::string backSprite;
    SimpleEffectAbstract* highlightEffect = nullptr;
    SimpleEffectAbstract* blinkEffect = nullptr;
    SaluteAnimator* salute = nullptr;
    Vector2 offsetForAllChilds{0, 0};
    Vector2 offsetForAllChildsOpened{0, 0};
    CardItem* parent = nullptr;
    CardItem* child = nullptr;
    CardItem* rootCard = nullptr;
    int mId = -1, mSuit = -1, mRank = -1;
    bool mOpened = false;
    bool Hide = false, mIsCantMove = false;
    // Flip state: `time` runs from 1 down to -1; the face switches at 0.
    bool turn = false, turnOpen = false;
    float speed = 8, time = 1;
    int turnSerial = 0;  // bumped by every immediate turn, so a delayed flip can tell it is stale

private:
    void SetFaceScale(float x);
    CardMove* mMove = nullptr;
    CardShakerAnim* mShaker = nullptr;
    GameObject* mFace = nullptr;
    GameObject* mBack = nullptr;
    bool mAllowClick = true;
};
