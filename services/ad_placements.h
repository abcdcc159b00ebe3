#pragma once
// The placement names passed with each ad request, and who asks for them. The ad-mediation
// dashboard knows the ads by these names, so they are spelled exactly so.
namespace AdPlacement {
// Rewarded videos.
constexpr const char* GoldGift = "GoldGift";        // the reward screen's watch button, by the reward
constexpr const char* CashGift = "CashGift";        // the same, for a money reward
constexpr const char* BuyUndo = "BuyUndo";          // the same, for undos
constexpr const char* BuyMagicBan = "BuyMagicBan";  // the same, for magic wands
constexpr const char* Multiple = "Multiple";        // the reward screen's multiply button
constexpr const char* WinningTimeBonus = "WinningTimeBonus";    // the daily win boxes
constexpr const char* GetOffLineGift = "GetOffLineGift";        // the offline gift
constexpr const char* PlayRandomAddRate = "PlayRandomAddRate";  // the random multiplier screen
constexpr const char* Scratchers_Play = "Scratchers_Play";      // scratch cards
constexpr const char* Slot_Play = "Slot_Play";                  // the slot machine
constexpr const char* RestartThisGame = "RestartThisGame";      // the restart confirmation
constexpr const char* ChangeSkin =
    "ChangeSkin";  // a skin of the shop; also the random multiplier's interstitial
constexpr const char* ChangeCardNum = "ChangeCardNum";    // the settings' draw-one/draw-three switch
constexpr const char* ChangeGameType = "ChangeGameType";  // the settings' game-type switch
constexpr const char* NewGameAd = "NewGameAd";            // the stage manager, after a won deal
// Interstitials.
constexpr const char* CloseSettingScreen = "CloseSettingScreen";  // the settings screen closing
constexpr const char* WinAD = "WinAD";                            // before the result window
constexpr const char* PauseAD = "PauseAD";                        // the app back in the foreground
}  // namespace AdPlacement
