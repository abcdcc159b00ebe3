#pragma once
// The scratch card: twelve symbol cells under a scratchable cover. The prize is drawn from the
// scratch table before the card is shown and fills three cells; the other cells show other
// symbols, at most twice each. Scratching costs a ticket; without one a panel offers three for
// coins or a video. Scratching the cover away highlights repeated symbols; the card's video
// reveals the prize and pays it. Every payout deals a new card.
#include <array>
#include <map>
#include <optional>

#include "economy/table_records.h"
#include "frame/ui_base.h"
#include "platform/routine.h"

class Animator;
class Button;
class DrawMask;
class GameObject;
class Image;
class Text;

class ScratchersItem : public Component {
public:
    Image* mImage = nullptr;
    int16_t mID = -1;
    bool mSeted = false;
    Animator* mAni = nullptr;
    GameObject* _particle = nullptr;
    GameObject* _highlight = nullptr;

    void SetData(int16_t id, const std::string& spriteName);
    void Rest();
    void Show(bool on);
    void ShowEffect(bool on);
};

class ScratchersScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/ScratchersScreen";
    static GameObject* BuildLayout(GameObject* parent);
    static constexpr int kTicketPrice = 1500;  // coins for three tickets

    void InitDataM();
    // Opened by name only (the HUD's tabs cannot name this class): deals itself in on its first
    // frame.
    void InitUI() override;
    void OnADPlayBtnTrigger();
    void ShowDetailBtnTrigger();
    void ShowBuyPanel();
    void GetItem();
    void UpdateTicketCountText();
    // Draws the prize and fills the twelve cells.
    void CulcRewardItemGoup();
    void OnMessage(const IMessage& message) override;
    void OnDestroy() override;

    DrawMask* _drawMask = nullptr;
    GameObject* _mask = nullptr;  // the cover
    GameObject* _bgTra = nullptr;
    std::array<ScratchersItem*, 12> randomItemGroup{};
    GameObject* _adCanvas = nullptr;
    GameObject* _detailRoot = nullptr;
    Button* _detailBtn = nullptr;
    Button* _adBtn = nullptr;
    Button* _closeBtn = nullptr;
    Text* _ticketCountText = nullptr;
    GameObject* _hint = nullptr;

    std::optional<ScratchersTableData> _curResInfo;
    std::array<int, 12> tempGroup{};
    std::map<int, int> showItemCountDic;
    bool _adPlayed = false;
    bool _useTicket = false;
    bool _itemPaid = false;    // this card's payout was handed to the reward screen
    bool _videoAsked = false;  // the reveal video is on its way
    int _showCount = 2;

private:
    void RestData();
    void listen(bool on);
    void restartReveal();
    static Routine ShowSpecialItem(ScratchersScreen* s);
    static const ScratchersTableData* rowWithId(int id);
    bool listening_ = false;
    bool inited_ = false;
};
