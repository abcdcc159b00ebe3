#pragma once
// The few screen-manager calls of the table, kept in one place so that the table's own headers
// and the screen manager's never meet in one file. They close and look at the stack; the screens
// above the table are opened through the links of table/i_game_end_windows.h.

namespace StageScreens {
// Closes the top screen of the stack.
void PopUI();
// Closes the screen on the top layer (dialogs, toasts, covers).
void PopTopUI();
// A window is shown on the top layer (a passing toast is not one).
bool HasTopLayerScreen();
// The top screen of the stack is shown (a hidden one left on the stack is not).
bool HasStackScreen();
// Closes the top-layer screen, else the top of the stack, as the back key does: the screen's own
// close when it has one (UIBase::OnBackKey), else the screen manager's. False when none is open.
bool Back();
}  // namespace StageScreens
