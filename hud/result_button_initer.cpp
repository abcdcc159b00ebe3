/*
 * Dresses and runs one dialog button, and builds the template it is copied from. BuildTemplate
 * makes both looks, the plain caption and the video row. AddDialogButton instantiates that
 * template, places it, fills data and calls Show, which turns one look on and the other off. The
 * pointer handlers tint the image while pressed, and a click runs the callback held in data. data
 * has to be set before Show, which only reads it.
 */
#include "hud/result_button_initer.h"

#include <stdexcept>

#include "hud/dialog_window_screen.h"

#include "hud/window_look.h"
#include "platform/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

void ResultButtonIniter::Show() {
    // Both captions are written whichever look is on, so the active flags alone decide which is
    // seen.
    text->SetText(data.Name());
    adtext->SetText(data.Name());
    const int index = data.Color();
    // An index outside the skin list, such as -1, leaves the present sprite in place.
    if (index >= 0 && index < int(skin.size())) image->SetSprite(skin[size_t(index)]);
    image->SetColor(Color::White());
    _playRoot->SetActive(data.mPlayAD());
    text->gameObject()->SetActive(!data.mPlayAD());
    Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y, 0});
}

void ResultButtonIniter::OnPress() {
    image->SetColor(kPressedTint);
}

void ResultButtonIniter::OnRelease() {
    image->SetColor(Color::White());
}

void ResultButtonIniter::OnClick(bool) {
    image->SetColor(Color::White());
    // A copy: the callback usually closes the dialog, which destroys this button.
    auto callback = data.Callback();
    if (callback) callback();
}

GameObject* ResultButtonIniter::BuildTemplate(GameObject* parent) {
    GameObject* go = CreateUIObject("ResultButton", parent);
    EnsureRectTransform(go)->SetSizeDelta({300, 120});
    auto* button = go->AddComponent<ResultButtonIniter>();
    button->image = go->AddComponent<Image>();
    for (int i = 0; i < WindowLook::kButtonSkins; ++i) button->skin.push_back(WindowLook::ButtonSkin(i));

    button->text = WindowLook::AddText(go, "Text", 44, true, Color::White());

    // The video look: a play icon before the caption.
    button->_playRoot = CreateUIObject("PlayRoot", go);
    EnsureRectTransform(button->_playRoot)->Stretch();
    GameObject* icon = CreateUIObject("PlayIcon", button->_playRoot);
    auto* iconRect = EnsureRectTransform(icon);
    iconRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect->SetPivot({0, 0.5f});
    iconRect->SetSizeDelta({64, 64});
    iconRect->SetAnchoredPosition({22, 0});
    auto* iconImage = icon->AddComponent<Image>();
    iconImage->SetSprite("Sprites/icon_play_ad");
    iconImage->raycastTarget = false;
    button->adtext = WindowLook::AddText(button->_playRoot, "AdText", 40, true, Color::White());
    // The icon starts 22 from the left and is 64 wide, so it ends at 86; the caption's box starts
    // at 90, clear of it.
    EnsureRectTransform(button->adtext->gameObject())->SetOffsetMin({90, 0});
    button->_playRoot->SetActive(false);
    return go;
}

GameObject* AddDialogButton(GameObject* parent, const std::string& name, const std::string& caption,
                            int colour, Vector2 bottomCentre, Vector2 size, std::function<void()> action) {
    GameObject* go = Resources::Instantiate(DialogWindowScreen::kButtonPrefab, parent);
    if (!go) throw std::logic_error("dialog button template not registered");
    go->SetName(name);
    auto* rect = EnsureRectTransform(go);
    // Anchor and pivot both sit at the lower edge's centre, so bottomCentre {215, 50} with size
    // {380, 130} covers x 25 to 405 and y 50 to 180.
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(bottomCentre);
    auto* initer = go->GetComponent<ResultButtonIniter>();
    initer->data = ResultButtonData(caption, colour, std::move(action), false);
    initer->Show();
    return go;
}
