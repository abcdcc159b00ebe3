#pragma once
// The skin shop: card backs, card faces and table backgrounds on three pages. Looks are bought
// with coins and applied after a rewarded video; the table shows an applied look at once.
#include <vector>

#include "frame/ui_base.h"
#include "platform/signal.h"
#include "screens/skins/skin_item.h"

class Button;
class GameObject;
class ScrollRect;
class Text;

class SkinShopScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/SkinShopScreen";
    static GameObject* BuildLayout(GameObject* parent);

    // Raised when a look of a kind is applied; every shown item of that kind refreshes.
    static Signal<eSkinShopCurPage>& OnSkinChangeAction();

    void InitUI() override;
    void Init();
    // 1 card backs, 2 card faces, 3 table backgrounds.
    void OnChangePageTrigger(int page);
    void OnBack();
    // The player's coins, shown under the page buttons.
    void RefreshCoins();

    ScrollRect* _cardBackTra = nullptr;
    ScrollRect* _cardFontTra = nullptr;
    ScrollRect* _playBGFontTra = nullptr;
    Button* pageButtons[3]{};
    GameObject* pageSelected[3]{};
    GameObject* pageNormal[3]{};
    Text* coinText = nullptr;
    int _curPage = 1;
    bool _isInit = false;

    std::vector<Ref<SkinItem>> items;

private:
    void fill(ScrollRect* list, const std::vector<SkinData>& looks, eSkinShopCurPage kind);
};
