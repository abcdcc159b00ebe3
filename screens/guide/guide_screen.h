#pragma once
// The guide shown on the first entries to the table: a few pages that teach the table (tap or
// drag, the stock, the tools), each a picture and a text, turned by a swipe or by "Next". Its
// pages come from the image settings' guide list. Closing it lets the offline gift follow.
#include <string>
#include <vector>

#include "frame/ui_base.h"

class GameObject;
class ScrollRect;
class Text;
class Image;

// One page of the guide: its picture (a sprite name) and its text.
struct GuideData {
    std::string mImage;
    std::string mDesc;
};

class GuideScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/GuideScreen";
    static constexpr float kPageWidth = 860;

    // The guide list of the image settings asset; bad or missing data is logged and gives none.
    static std::vector<GuideData> LoadPages();
    static std::vector<GuideData> ParsePages(const std::string& json);
    // Registers "GUI/GuideScreen", once.
    static void RegisterLayout();
    // The layout builder of "GUI/GuideScreen".
    static GameObject* BuildLayout(GameObject* parent);

    void ShowPage(int page);
    void OnNextPressed();
    void OnClosePressed();
    int CurrentPage() const;
    int PageCount() const { return int(pages.size()); }

    std::vector<GuideData> pages;
    ScrollRect* scroll = nullptr;
    Text* nextText = nullptr;
    std::vector<Image*> dots;
    GameObject* panel = nullptr;

    // Lights the dot of `page` and names the button ("Next", or "Play" on the last page).
    void refreshControls(int page);

protected:
    void OnAddListener() override;
};
