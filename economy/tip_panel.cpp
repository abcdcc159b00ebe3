/*
 * Builds the toast's objects in code and animates them with tweens. Instance hands out one kept
 * panel, opening it when none is held, and ButtonOpen restarts that same panel for each message.
 * The slide also acts as the clock: its completion closes the panel.
 */
#include "economy/tip_panel.h"

#include "frame/gui_manager.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
Ref<TipPanel>& kept() {
    static Ref<TipPanel> ref;
    return ref;
}
}  // namespace

TipPanel* TipPanel::Instance() {
    if (TipPanel* t = kept().get()) return t;
    // The builder goes in under its layout name before the show, and a layout already registered
    // is left in place.
    if (!Resources::Has(kLayout)) Resources::Register(kLayout, &TipPanel::BuildLayout);
    GUIManager::Instance().ShowTopUI<TipPanel>([](TipPanel* t) { kept() = Ref<TipPanel>(t); });
    // The callback must have run by the time ShowTopUI returns, because the result is read back
    // from the kept reference.
    return kept().get();
}

GameObject* TipPanel::BuildLayout(GameObject* parent) {
    GameObject* root = CreateUIObject("TipPanel", parent);
    EnsureRectTransform(root)->Stretch();
    auto* panel = root->AddComponent<TipPanel>();

    // A dark rounded bar across the middle of the screen; it takes no touches.
    GameObject* bg = CreateUIObject("Bg", root);
    auto* bgRect = EnsureRectTransform(bg);
    bgRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    bgRect->SetSizeDelta({900, 150});
    auto* image = bg->AddComponent<Image>();
    image->SetColor(Color(0.08f, 0.08f, 0.1f, 0.85f));
    image->raycastTarget = false;
    auto* group = bg->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;

    GameObject* label = CreateUIObject("Text", bg);
    auto* labelRect = EnsureRectTransform(label);
    labelRect->Stretch();
    // Insets the text from the bar's edges: 900 x 150 leaves 840 x 130 for the label.
    labelRect->SetOffsetMin({30, 10});
    labelRect->SetOffsetMax({-30, -10});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 44;
    text->fontStyle = Text::FontStyle::Bold;
    text->SetColor(Color::White());
    text->alignment = TextAnchor::MiddleCenter;

    panel->bg = bg;
    panel->bgGroup = group;
    panel->text = text;
    return root;
}

void TipPanel::ButtonOpen(const std::vector<std::string>& args) {
    if (args.empty()) {
        Log::Warn("TipPanel.ButtonOpen without a text");
        return;
    }
    gameObject()->SetActive(true);
    text->SetText(args[0]);

    // A new tip starts over: the running slide, fade and scale are dropped, not completed.
    DOKill(bg->transform());
    auto* rect = EnsureRectTransform(bg);
    rect->SetAnchoredPosition({0, 0});
    DOAnchorPosY(rect, kSlideY, kSlideSeconds).SetEase(Ease::Linear).OnComplete([this] { CloseM(false); });

    rect->SetLocalScale({kScaleInFrom, kScaleInFrom, 1});
    // OutBack overshoots full size briefly before settling at 1, which gives the pop.
    DOScale(rect, 1.0f, kScaleInSeconds).SetEase(Ease::OutBack);
    bgGroup->alpha = 1;
    // Waits 0.6 s, then fades for 1.0 - 0.6 = 0.4 s, so the fade ends together with the slide.
    DOFade(bgGroup, 0, kSlideSeconds - kFadeDelay).SetDelay(kFadeDelay);
    gameObject()->SetAsLastSibling();
}
