/*
 * Reads the guide's pages from JSON and drives the open window: which page shows, how the dots and
 * the button look, and what closing does. The scroll view holds the current page, so a press of
 * the button asks it first. Both ShowPage and the page-change listener set in BuildLayout end in
 * refreshControls, which keeps a swipe and a press in step.
 */
#include "screens/guide/guide_screen.h"

#include <nlohmann/json.hpp>

#include "economy/game_data_manager.h"
#include "economy/wallet_display.h"
#include "frame/gui_manager.h"
#include "hud/pop_up_manager.h"
#include "hud/window_look.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

std::vector<GuideData> GuideScreen::ParsePages(const std::string& json) {
    std::vector<GuideData> out;
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check turns into an empty list.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warn("ImageSettings: not a JSON object; the guide has no pages");
        return out;
    }
    auto it = doc.find("mGuideDataGroup");
    if (it == doc.end() || !it->is_array()) {
        Log::Warn("ImageSettings: no guide list; the guide has no pages");
        return out;
    }
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        GuideData page;
        // get<std::string> throws on any other JSON type, hence the is_string check; a wrong-typed
        // field just stays empty.
        if (auto i = entry.find("mImage"); i != entry.end() && i->is_string())
            page.mImage = i->get<std::string>();
        if (auto d = entry.find("mDesc"); d != entry.end() && d->is_string())
            page.mDesc = d->get<std::string>();
        if (page.mDesc.empty() && page.mImage.empty()) continue;
        out.push_back(std::move(page));
    }
    return out;
}

std::vector<GuideData> GuideScreen::LoadPages() {
    auto text = Resources::LoadText("settings/ImageSettings.json");
    if (!text) {
        Log::Warn("ImageSettings: asset not found; the guide has no pages");
        return {};
    }
    return ParsePages(*text);
}

void GuideScreen::RegisterLayout() {
    PopUpManager::RegisterLayouts();
    if (!Resources::Has(kLayout)) Resources::Register(kLayout, &GuideScreen::BuildLayout);
}

void GuideScreen::OnAddListener() {
    if (!panel) panel = gameObject()->FindChild("Panel");
    WindowLook::PlayOpen(panel);
}

int GuideScreen::CurrentPage() const {
    return scroll ? scroll->currentPage() : 0;
}

void GuideScreen::ShowPage(int page) {
    // An empty guide has to leave first, since the upper clamp below would give -1. Otherwise
    // pages are clamped: with 3 pages, 5 becomes 2 and -1 becomes 0.
    if (pages.empty()) return;
    if (page < 0) page = 0;
    if (page >= PageCount()) page = PageCount() - 1;
    if (scroll) scroll->ScrollToPage(page);
    refreshControls(page);
}

void GuideScreen::refreshControls(int page) {
    for (size_t i = 0; i < dots.size(); ++i)
        dots[i]->SetColor(int(i) == page ? Color::FromRGB(0x2F4F7A) : Color::FromRGB(0xB8C2CE));
    if (nextText) nextText->SetText(page + 1 >= PageCount() ? "Play" : "Next");
}

void GuideScreen::OnNextPressed() {
    const int page = CurrentPage();
    // An empty guide also lands here, as 0 + 1 >= 0, so the button closes the window.
    if (page + 1 >= PageCount()) {
        OnClosePressed();
        return;
    }
    ShowPage(page + 1);
}

void GuideScreen::OnClosePressed() {
    GameDataManager& data = GameDataManager::Instance();
    if (data.mPlayerData) data.mPlayerData->mShowOnlieScreen = false;
    GUIManager::Instance().PopUI();
    WalletDisplayLink::Get().CheckOffLineGift();
}
