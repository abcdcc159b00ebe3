#include "screens/skins/register_skin_screens.h"

#include "platform/resources.h"
#include "screens/skins/skin_shop_screen.h"

void RegisterSkinScreens() {
    Resources::Register(SkinShopScreen::kLayout, &SkinShopScreen::BuildLayout);
}
