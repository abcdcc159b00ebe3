#pragma once
// What an economy event raises in the tasks; the numbers are stored in the task tables.

enum class eTaskType {
    none = 0,
    win = 1,
    get = 2,
    cost = 3,
    loginDays = 4,
    useLuckTurn = 5,
    onLineGift = 6,
    finishAllDailyTask = 7,
    getEveryReward = 8,
    getSkin = 9,
    finishEveryTask = 10,
};
