// The layout of "GUI/GuideScreen": a window with a paged view of the guide's pages, the page dots
// and the "Next" button.
#include "hud/dialog_window_screen.h"
#include "hud/result_button_initer.h"
#include "hud/window_look.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "screens/guide/guide_screen.h"

namespace {
constexpr float kWidth = 940;
constexpr float kHeight = 1240;
constexpr float kViewHeight = 820;
constexpr float kDot = 28;

// Pages sit side by side from the strip's left edge, each one view wide, so page 2 starts at x =
// 1720. A height delta of 0 between bottom and top anchors makes the page as tall as the strip.
void addPage(GameObject* content, int index, const GuideData& data) {
    GameObject* page = CreateUIObject("Page" + std::to_string(index), content);
    auto* rect = EnsureRectTransform(page);
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({GuideScreen::kPageWidth, 0});
    rect->SetAnchoredPosition({GuideScreen::kPageWidth * float(index), 0});

    // The picture on a piece of table, so light pictures read on the light panel.
    GameObject* frame = CreateUIObject("Frame", page);
    auto* frameRect = EnsureRectTransform(frame);
    frameRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    frameRect->SetPivot({0.5f, 1});
    frameRect->SetSizeDelta({420, 400});
    frameRect->SetAnchoredPosition({0, -20});
    auto* felt = frame->AddComponent<Image>();
    felt->SetSprite("Sprites/panel_dark");
    felt->SetColor(Color::FromRGB(0x1F6B3A));
    felt->raycastTarget = false;
    GameObject* picture = WindowLook::Centred("Picture", frame, {0, 0}, {220, 314});
    auto* image = picture->AddComponent<Image>();
    image->SetSprite(data.mImage);
    image->preserveAspect = true;
    image->raycastTarget = false;

    GameObject* body = CreateUIObject("Desc", page);
    auto* bodyRect = EnsureRectTransform(body);
    // The text box stands on the page's bottom edge and is 60 narrower than the page, so 800 wide.
    // It spans 10 to 370 from the bottom, while the picture's frame ends 420 below the top; in the
    // 820 high view that leaves 30 between them.
    bodyRect->SetAnchors({0, 0}, {1, 0});
    bodyRect->SetPivot({0.5f, 0});
    bodyRect->SetSizeDelta({-60, 360});
    bodyRect->SetAnchoredPosition({0, 10});
    auto* text = body->AddComponent<Text>();
    text->fontSize = 38;
    text->SetColor(Color::FromRGB(0x1E2A38));
    text->alignment = TextAnchor::MiddleCenter;
    text->SetText(data.mDesc);
}
}  // namespace

GameObject* GuideScreen::BuildLayout(GameObject* parent) {
    WindowLook::Frame f = WindowLook::Build("GuideScreen", parent, {kWidth, kHeight}, "How to play", true);
    auto* screen = f.root->AddComponent<GuideScreen>();
    screen->panel = f.panel;
    // Loaded before anything below is built, because the scroll view's page count, the strip's
    // width, the pages and the dots all derive from this list and have to agree.
    screen->pages = LoadPages();

    GameObject* view = CreateUIObject("Pages", f.content);
    auto* viewRect = EnsureRectTransform(view);
    // Centre pivot: the strip of pages inside is placed against the view's centre.
    viewRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    viewRect->SetSizeDelta({kPageWidth, kViewHeight});
    // With the pivot in the middle, y is the view's centre: -20 - 410 = -430 puts its top edge 20
    // below the content's top.
    viewRect->SetAnchoredPosition({0, -20 - kViewHeight / 2});
    // Frame and picture switch raycasts off, so this invisible image gives drags over them a
    // target within the view.
    auto* hit = view->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->pageCount = int(screen->pages.size());
    GameObject* content = CreateUIObject("PageStrip", view);
    auto* contentRect = EnsureRectTransform(content);
    contentRect->SetAnchors({0, 0}, {0, 1});
    contentRect->SetPivot({0, 0.5f});
    // At least one page wide, so an empty guide still gets a strip of 860 rather than 0.
    contentRect->SetSizeDelta({kPageWidth * float(std::max<size_t>(1, screen->pages.size())), 0});
    scroll->content = contentRect;
    screen->scroll = scroll;
    for (size_t i = 0; i < screen->pages.size(); ++i) addPage(content, int(i), screen->pages[i]);
    // A swipe turns the page without passing through ShowPage, so the dots and the button's label
    // follow from this event.
    scroll->onPageChanged.AddListener([screen](int page) { screen->refreshControls(page); });

    const float dotsY = 220;
    const float n = float(screen->pages.size());
    for (size_t i = 0; i < screen->pages.size(); ++i) {
        GameObject* dot = CreateUIObject("Dot" + std::to_string(i), f.content);
        auto* r = EnsureRectTransform(dot);
        r->SetAnchors({0.5f, 0}, {0.5f, 0});
        r->SetSizeDelta({kDot, kDot});
        // The row is centred on x = 0 with a step of two dot widths: three pages give -56, 0 and
        // 56, two give -28 and 28.
        r->SetAnchoredPosition({(float(i) - (n - 1) / 2) * kDot * 2, dotsY});
        auto* img = dot->AddComponent<Image>();
        img->SetSprite("Sprites/circle");
        img->raycastTarget = false;
        screen->dots.push_back(img);
    }

    GameObject* next = AddDialogButton(f.content, "Next", "Next", 2, {0, 50}, {420, 130},
                                       [screen] { screen->OnNextPressed(); });
    auto* initer = next->GetComponent<ResultButtonIniter>();
    screen->nextText = initer->text;

    if (auto* close = f.close ? f.close->GetComponent<Button>() : nullptr)
        close->onClick.AddListener([screen] { screen->OnClosePressed(); });
    // Has to come after the dots and the label exist, as it sets both; on a one-page guide it
    // already turns "Next" into "Play".
    screen->refreshControls(0);
    return f.root;
}
