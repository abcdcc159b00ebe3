#pragma once
// A drop-down list: a click opens the list of options below it; choosing one closes the list,
// shows the option in the caption and raises onValueChanged once (not when the same option is
// chosen again). A click outside the list closes it without a change.
//
// The open list is made by code under the root canvas, on top of everything in it:
//   "Dropdown List" (with a "Blocker" behind it covering the view), holding one "Item i: text"
//   per option, each with a Toggle (on for the current value) and the child texts
//   "Item Label"; onItemCreated lets a screen add its own components to each item.
#include <functional>
#include <string>
#include <vector>

#include "platform/signal.h"
#include "platform/ui/selectable.h"

class Text;
class Image;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite name, optional
    };

    void OnDisable() override;
    void OnDestroy() override;

    std::vector<OptionData> options;
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    // Shows the current option in the caption.
    void RefreshShownValue();

    Ref<Text> captionText;
    Ref<Image> captionImage;
    Signal<int> onValueChanged;
    std::function<void(GameObject* item, int index)> onItemCreated;

    float itemHeight = 0;  // world units; the dropdown's own height when 0
    float itemFontSize = 36;
    Color listColor = Color::FromRGB(0xFFFFFF);
    Color itemTextColor = Color::FromRGB(0x202020);

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& e) override;

private:
    void Set(int v, bool notify);
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    int value_ = 0;
};
