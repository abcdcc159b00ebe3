#include "hud/win_windows_screen.h"

#include "frame/emitter_presets.h"
#include "frame/gui_manager.h"
#include "hud/window_look.h"
#include "platform/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "table/continue_match_link.h"

GameObject* WinWindowsScreen::BuildLayout(GameObject* parent) {
    GameObject* root = CreateUIObject("WinWindowsScreen", parent);
    EnsureRectTransform(root)->Stretch();
    auto* screen = root->AddComponent<WinWindowsScreen>();

    // A band across the upper table: the cards below stay in sight for the dance.
    screen->banner = WindowLook::Centred("Banner", root, {0, 520}, {900, 240});
    auto* band = screen->banner->AddComponent<Image>();
    band->SetSprite("Sprites/panel_dark");
    band->SetColor(Color(0.07f, 0.12f, 0.2f, 0.88f));
    band->raycastTarget = false;
    Text* title = WindowLook::AddText(screen->banner, "Title", 96, true, Color::FromRGB(0xF5C542));
    title->SetText("YOU WIN!");

    GameObject* fx = WindowLook::Centred("WinEffect", root, {0, 520}, {10, 10});
    auto* effect = fx->AddComponent<ParticleEmitter>();
    EmitterPresets::kWinSparks.ApplyTo(*effect);
    screen->winEffect = effect;
    return root;
}

void WinWindowsScreen::OnAddListener() {
    ContinueMatchLink::ClearAllDataCard(true);
    isAnimating = true;
    timer = 0;
    if (winEffect) winEffect->Play();
    WindowLook::PlayOpen(banner);
    StartCoroutine(CloseLater());
}

void WinWindowsScreen::Update() {
    // timer only counts the seconds shown; the closing is timed by the Wait in CloseLater.
    if (isAnimating) timer += Time::deltaTime();
}

Routine WinWindowsScreen::CloseLater() {
    co_await Wait(kShowSeconds);
    // Cleared before the pop, so the routine touches nothing on this screen after PopUI.
    isAnimating = false;
    GUIManager::Instance().PopUI();
}
