/*
 * Hands Resources the layout name and static builder of three screens, which must happen before
 * any of them is opened by name.
 */
#include "screens/tasks/register_task_screens.h"

#include "platform/resources.h"
#include "screens/tasks/next_login_gift_screen.h"
#include "screens/tasks/online_task_screen.h"
#include "screens/tasks/task_screen.h"

void RegisterTaskScreens() {
    Resources::Register(TaskScreen::kLayout, &TaskScreen::BuildLayout);
    Resources::Register(OnlineTaskScreen::kLayout, &OnlineTaskScreen::BuildLayout);
    Resources::Register(NextLoginGiftScreen::kLayout, &NextLoginGiftScreen::BuildLayout);
}
