// The icons the resource settings name are painted by the game's art, so a screen that shows a
// resource by its small or big icon never shows an empty picture.
#include <gtest/gtest.h>

#include "frame/res_settings.h"
#include "platform/render/sprite_registry.h"
#include "platform/testing/test_world.h"
#include "view/art/game_art.h"

TEST(ResourceIcons, EveryIconOfTheResourceSettingsHasAPainter) {
    TestWorld world;
    RegisterGameArt();
    const auto& settings = ResSettings::Instance();
    ASSERT_FALSE(settings.Res.empty());
    for (const ResData& r : settings.Res) {
        EXPECT_TRUE(SpriteRegistry::Has("Sprites/" + r.mSmallIcon)) << r.mSmallIcon;
        EXPECT_TRUE(SpriteRegistry::Has("Sprites/" + r.mBigIcon)) << r.mBigIcon;
    }
}
