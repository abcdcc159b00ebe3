/*
 * Ties the layout names of the settings and deal number windows to the functions that build them.
 */
#include "screens/settings/register_settings_screens.h"

#include "platform/resources.h"
#include "screens/settings/deal_number_screen.h"
#include "screens/settings/settings_screen.h"

void RegisterSettingsScreens() {
    Resources::Register(SettingsScreen::kLayout, &SettingsScreen::BuildLayout);
    Resources::Register(DealNumberScreen::kLayout, &DealNumberScreen::BuildLayout);
}
