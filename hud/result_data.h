#pragma once
// The descriptions the windows are built from: a dialog button and a line of the result window.
#include <functional>
#include <string>
#include <utility>

#include "platform/math.h"

// A dialog button: its caption, its skin (0 grey-blue, 1 blue, 2 green), what it does and whether
// it wears the watch-a-video look.
class ResultButtonData {
public:
    ResultButtonData() = default;
    ResultButtonData(std::string name_, int color_, std::function<void()> callback_, bool playAd)
        : name(std::move(name_)), color(color_), callback(std::move(callback_)), _playAD(playAd) {}

    const std::string& Name() const { return name; }
    int Color() const { return color; }
    const std::function<void()>& Callback() const { return callback; }
    bool mPlayAD() const { return _playAD; }

    std::string name;
    int color = 0;
    std::function<void()> callback;
    bool _playAD = false;
};

// A line of the result window: the current value and the best one, or a single text.
class ResultTextLineData {
public:
    ResultTextLineData() = default;
    ResultTextLineData(std::string text1_, ::Color colorText1_, bool isImageMark_, std::string text2_,
                       ::Color colorText2_)
        : text1(std::move(text1_)),
          colorText1(colorText1_),
          isImageMark(isImageMark_),
          text2(std::move(text2_)),
          colorText2(colorText2_),
          isOneString(false) {}
    ResultTextLineData(std::string text1_, ::Color colorText1_)
        : text1(std::move(text1_)), colorText1(colorText1_), isOneString(true) {}

    std::string text1;
    ::Color colorText1 = ::Color::White();
    bool isImageMark = false;
    std::string text2;
    ::Color colorText2 = ::Color::White();
    bool isOneString = false;
};
