// Named sprites: painter lookup by name and prefix, one paint per scale, failures logged once.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/sprite_registry.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {
// Registers small painters under sprite names and reads back the pictures, sizes, paint count and
// log lines that the registry gives for them. The registry is static, so the fixture empties it
// before and after each test; otherwise painters, cached pictures and the paint count would leak
// into the next one. Most tests register a painter first, then ask for the picture or native size
// by name, and judge which painter ran by its flat colour or size.
class SpriteRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { SpriteRegistry::Reset(); }
    void TearDown() override { SpriteRegistry::Reset(); }

    // The returned painter floods the whole picture with one colour, so a single pixel identifies
    // it. When a string is passed, the painter keeps the bare pointer and writes the requested
    // name there, so the string must outlive every paint.
    static SpriteRegistry::PaintFn Fill(Color c, std::string* seen = nullptr) {
        return [c, seen](Painter& p, const std::string& name, float w, float h) {
            if (seen) *seen = name;
            p.FillRect(0, 0, w, h, c);
        };
    }
};
}  // namespace

TEST_F(SpriteRegistryTest, PaintedOncePerScaleAndKept) {
    SpriteRegistry::RegisterPainter("Sprites/dot", Vector2{8, 4}, Fill(Color::FromRGB(0xFF0000)));
    auto a = SpriteRegistry::Get("Sprites/dot", 1);
    auto b = SpriteRegistry::Get("Sprites/dot", 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(SpriteRegistry::paintCount(), 1);
    EXPECT_EQ(a->width, 8);
    EXPECT_EQ(a->At(3, 2), 0xFFFF0000u);
    // The scale multiplies the native size: 8 x 4 units at 0.5 give 4 x 2 pixels. This is a new
    // picture, so the paint count goes from 1 to 2.
    auto half = SpriteRegistry::Get("Sprites/dot", 0.5f);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->width, 4);
    EXPECT_EQ(half->height, 2);
    EXPECT_EQ(SpriteRegistry::paintCount(), 2);
    // A scale within the rounding step reuses the picture.
    EXPECT_EQ(SpriteRegistry::Get("Sprites/dot", 0.51f), half);
}

TEST_F(SpriteRegistryTest, ExactNameBeatsPrefixAndLongestPrefixWins) {
    std::string seen;
    SpriteRegistry::RegisterPainter("Cards/*", Vector2{10, 10}, Fill(Color::FromRGB(0x0000FF), &seen));
    SpriteRegistry::RegisterPainter("Cards/skin3/*", Vector2{20, 30}, Fill(Color::FromRGB(0x00FF00), &seen));
    SpriteRegistry::RegisterPainter("Cards/skin3/blank", Vector2{5, 5},
                                    Fill(Color::FromRGB(0xFF0000), &seen));

    Vector2 size;
    // This name fits both prefixes. The size 20 x 30, not 10 x 10, shows that the longer prefix
    // answered, and the green pixel below shows the same choice for painting.
    ASSERT_TRUE(SpriteRegistry::NativeSize("Cards/skin3/h_12", size));
    EXPECT_EQ(size, (Vector2{20, 30}));
    auto face = SpriteRegistry::Get("Cards/skin3/h_12");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->At(0, 0), 0xFF00FF00u);
    EXPECT_EQ(seen, "Cards/skin3/h_12");  // the prefix painter learns which sprite it paints

    ASSERT_TRUE(SpriteRegistry::NativeSize("Cards/skin3/blank", size));
    EXPECT_EQ(size, (Vector2{5, 5}));
    ASSERT_TRUE(SpriteRegistry::NativeSize("Cards/back_1", size));
    EXPECT_EQ(size, (Vector2{10, 10}));
    EXPECT_FALSE(SpriteRegistry::Has("Sprites/none"));
}

TEST_F(SpriteRegistryTest, PrefixThatDoesNotKnowTheNameFallsBack) {
    SpriteRegistry::RegisterPainter("Cards/*", Vector2{10, 10}, Fill(Color::FromRGB(0x0000FF)));
    SpriteRegistry::RegisterPainter(
        "Cards/skin3/*",
        [](const std::string& n) {
            return n.ends_with("_1") ? Vector2{20, 20} : Vector2{0, 0};
        },
        Fill(Color::FromRGB(0x00FF00)));
    Vector2 size;
    ASSERT_TRUE(SpriteRegistry::NativeSize("Cards/skin3/h_1", size));
    EXPECT_EQ(size.x, 20);
    ASSERT_TRUE(SpriteRegistry::NativeSize("Cards/skin3/whatever", size));
    EXPECT_EQ(size.x, 10);
}

TEST_F(SpriteRegistryTest, UnknownAndFailingSpritesAreLoggedOnceAndDrawNothing) {
    TestWorld tw;
    // The exception must stay inside Get, which returns an empty picture instead.
    SpriteRegistry::RegisterPainter(
        "Sprites/broken", Vector2{4, 4},
        [](Painter&, const std::string&, float, float) { throw std::runtime_error("boom"); });
    EXPECT_FALSE(SpriteRegistry::Get("Sprites/missing"));
    EXPECT_FALSE(SpriteRegistry::Get("Sprites/missing"));
    EXPECT_FALSE(SpriteRegistry::Get("Sprites/broken"));
    EXPECT_FALSE(SpriteRegistry::Get("Sprites/broken"));
    int missing = 0, broken = 0;
    for (auto& l : tw.logLines()) {
        // Each comparison adds 0 or 1, so the sums are the numbers of matching log lines after two
        // requests per name.
        missing += l.text.find("no painter for sprite Sprites/missing") != std::string::npos;
        broken += l.text.find("painting sprite Sprites/broken failed: boom") != std::string::npos;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(broken, 1);
}

TEST_F(SpriteRegistryTest, RegisteringAgainReplacesThePicture) {
    SpriteRegistry::RegisterPainter("Sprites/a", Vector2{2, 2}, Fill(Color::FromRGB(0xFF0000)));
    ASSERT_EQ(SpriteRegistry::Get("Sprites/a")->At(0, 0), 0xFFFF0000u);
    // Name and size stay the same, so only the colour can reveal a stale cached picture.
    SpriteRegistry::RegisterPainter("Sprites/a", Vector2{2, 2}, Fill(Color::FromRGB(0x0000FF)));
    EXPECT_EQ(SpriteRegistry::Get("Sprites/a")->At(0, 0), 0xFF0000FFu);
}

TEST_F(SpriteRegistryTest, ImagesTakeTheirNativeSizeFromTheRegistry) {
    TestWorld tw;
    SpriteRegistry::RegisterPainter("Sprites/icon", Vector2{96, 48}, Fill(Color::White()));
    Canvas* canvas = CreateCanvas("Canvas");
    GameObject* go = CreateUIObject("Icon", canvas->gameObject());
    auto* img = go->AddComponent<Image>();
    img->SetSprite("Sprites/icon");
    // The sprite must be set first, because the size is looked up through its name.
    img->SetNativeSize();
    EXPECT_EQ(EnsureRectTransform(go)->size(), (Vector2{96, 48}));
}
