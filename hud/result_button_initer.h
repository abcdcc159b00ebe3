#pragma once
// The component on each dialog button: it wears the skin of its colour index, the plain caption
// or the watch-a-video look, greys while pressed and runs its description's callback on a click.
// The video look is only a look: an advertisement, when one is wanted, is the callback's business.
#include <functional>
#include <string>
#include <vector>

#include "hud/result_data.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/event_system.h"

class Image;
class Text;

class ResultButtonIniter : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
public:
    static constexpr Color kPressedTint{0.75f, 0.75f, 0.75f, 1};

    void Show();
    void OnPress();
    void OnRelease();
    void OnClick(bool showAds);

    void OnPointerDown(PointerEventData&) override { OnPress(); }
    void OnPointerUp(PointerEventData&) override { OnRelease(); }
    void OnPointerClick(PointerEventData&) override { OnClick(data.mPlayAD()); }

    // Builds a button template under `parent` (the dialog's button row).
    static GameObject* BuildTemplate(GameObject* parent);

    Text* text = nullptr;
    Text* adtext = nullptr;
    Image* image = nullptr;
    std::vector<std::string> skin;  // sprite names by colour index
    GameObject* _playRoot = nullptr;
    ResultButtonData data;
};

// A dialog button of the shared look under `parent`: its lower edge centre at `bottomCentre` from
// the parent's lower edge centre, `size` big, showing `caption` in skin `colour` and running
// `action` on a click. Raises std::logic_error when the button template is not registered.
GameObject* AddDialogButton(GameObject* parent, const std::string& name, const std::string& caption,
                            int colour, Vector2 bottomCentre, Vector2 size, std::function<void()> action);
