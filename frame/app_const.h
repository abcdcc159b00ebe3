#pragma once
// Build-wide constants of the application frame.

struct AppConst {
    static constexpr int GameFrameRate = 30;
    static constexpr int TimerInterval = 1;
    static constexpr bool isVertical = true;
};

enum class GameState { None = 0, Login = 1, StageVertical = 2, StageHorizontal = 3 };
