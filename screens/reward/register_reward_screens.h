#pragma once
// The reward, wheel, cash-out, scratch-card and slot screens: their layouts under "GUI/<name>"
// and their painted art.
void RegisterRewardScreens();
// Makes the reward screen the one every reward request of the game reaches.
void ConnectRewardScreens();
