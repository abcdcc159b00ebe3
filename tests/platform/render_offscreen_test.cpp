// The SDL backend drawing offscreen: quads, sprites, texts, clips and rotation land on the
// pixels they should; the demo scene comes out as a picture with its cards; screenshots.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "platform/input_queue.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_registry.h"
#include "platform/testing/demo_scene.h"
#include "platform/testing/picture_checks.h"
#include "platform/testing/test_world.h"
#include "platform/ui/draw_list.h"

using namespace picturetest;

namespace {
class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteRegistry::Reset();
        renderer = MakeOffscreenRenderer(540, 960);
        ASSERT_TRUE(renderer);
    }
    void TearDown() override { SpriteRegistry::Reset(); }
    SpriteImage DrawAndRead(const DrawList& list) {
        renderer->Draw(list);
        SpriteImage img;
        EXPECT_TRUE(renderer->ReadFrame(img));
        return img;
    }
    std::unique_ptr<Renderer> renderer;
};
}  // namespace

TEST_F(OffscreenTest, SolidQuadsInWorldUnits) {
    DrawList list;
    list.quads.push_back(Solid({0, 0, 1080, 1920}, Color::FromRGB(0x204020)));
    list.quads.push_back(Solid({100, 1500, 200, 300}, Color::FromRGB(0xFF8000)));
    SpriteImage img = DrawAndRead(list);
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    EXPECT_EQ(PixelAt(img, {200, 1650}) & 0xFFFFFF, 0xFF8000u);
    EXPECT_EQ(PixelAt(img, {90, 1650}) & 0xFFFFFF, 0x204020u);   // left of it
    EXPECT_EQ(PixelAt(img, {200, 1490}) & 0xFFFFFF, 0x204020u);  // below it: y runs up
}

TEST_F(OffscreenTest, SpritesBlendWithStraightAlphaAndArePaintedOnce) {
    SpriteRegistry::RegisterPainter("Sprites/glass", Vector2{100, 100},
                                    [](Painter& p, const std::string&, float w, float h) {
                                        p.FillRect(0, 0, w, h, Color(1, 1, 1, 0.5f));
                                    });
    DrawList list;
    list.quads.push_back(Solid({0, 0, 1080, 1920}, Color::Black()));
    DrawQuad q;
    q.kind = DrawQuad::Kind::Sprite;
    q.name = "Sprites/glass";
    q.local = {400, 800, 200, 200};
    list.quads.push_back(q);
    SpriteImage img = DrawAndRead(list);
    // Half-white over black is mid grey; a premultiplied picture drawn as straight alpha gives 0x40.
    uint32_t px = PixelAt(img, {500, 900});
    EXPECT_NEAR(R(px), 128, 3);
    EXPECT_NEAR(G(px), 128, 3);
    for (int i = 0; i < 5; ++i) renderer->Draw(list);
    EXPECT_EQ(SpriteRegistry::paintCount(), 1);
}

TEST_F(OffscreenTest, SpritesShownLargerGetLargerPictures) {
    SpriteRegistry::RegisterPainter(
        "Sprites/card", Vector2{100, 100},
        [](Painter& p, const std::string&, float w, float h) { p.FillRect(0, 0, w, h, Color::White()); });
    DrawList list;
    DrawQuad q;
    q.kind = DrawQuad::Kind::Sprite;
    q.name = "Sprites/card";
    q.local = {0, 0, 100, 100};  // its own size: painted at the view's half scale
    list.quads.push_back(q);
    renderer->Draw(list);
    EXPECT_EQ(SpriteRegistry::paintCount(), 1);
    EXPECT_EQ(SpriteRegistry::Get("Sprites/card", 0.5f)->width, 50);
    EXPECT_EQ(SpriteRegistry::paintCount(), 1);

    list.quads[0].matrix = Affine2::Make({300, 300}, 0, {2, 2});  // blown up twice: a full-scale picture
    renderer->Draw(list);
    renderer->Draw(list);
    EXPECT_EQ(SpriteRegistry::paintCount(), 2);
    EXPECT_EQ(SpriteRegistry::Get("Sprites/card", 1.f)->width, 100);
    EXPECT_EQ(SpriteRegistry::paintCount(), 2);
}

TEST_F(OffscreenTest, MissingSpriteShowsItsColour) {
    DrawList list;
    DrawQuad q;
    q.kind = DrawQuad::Kind::Sprite;
    q.name = "Sprites/not_there";
    q.local = {0, 0, 1080, 1920};
    q.color = Color::FromRGB(0x123456);
    list.quads.push_back(q);
    SpriteImage img = DrawAndRead(list);
    EXPECT_EQ(PixelAt(img, {540, 960}) & 0xFFFFFF, 0x123456u);
}

TEST_F(OffscreenTest, ClipRectangleKeepsDrawingInside) {
    DrawList list;
    list.quads.push_back(Solid({0, 0, 1080, 1920}, Color::Black()));
    list.clips.push_back({0, 0, 540, 1920});  // the left half
    DrawQuad q = Solid({0, 0, 1080, 1920}, Color::FromRGB(0x00FF00));
    q.clip = 0;
    list.quads.push_back(q);
    SpriteImage img = DrawAndRead(list);
    EXPECT_EQ(PixelAt(img, {200, 960}) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(PixelAt(img, {900, 960}) & 0xFFFFFF, 0x000000u);
}

TEST_F(OffscreenTest, RotatedQuadTurnsAboutItsOrigin) {
    DrawList list;
    list.quads.push_back(Solid({0, 0, 1080, 1920}, Color::Black()));
    // A wide bar turned by 90 degrees about (540, 960) stands upright.
    DrawQuad q = Solid({-300, -20, 600, 40}, Color::FromRGB(0xFF0000));
    q.matrix = Affine2::Make({540, 960}, 90, {1, 1});
    list.quads.push_back(q);
    SpriteImage img = DrawAndRead(list);
    EXPECT_GT(R(PixelAt(img, {540, 1200})), 200);  // above the centre: covered
    EXPECT_LT(R(PixelAt(img, {800, 960})), 20);    // right of it: the unturned bar would be here
}

TEST_F(OffscreenTest, TextIsDrawnInItsColourAndAlignedInItsRectangle) {
    DrawList list;
    list.quads.push_back(Solid({0, 0, 1080, 1920}, Color::Black()));
    DrawQuad t;
    t.kind = DrawQuad::Kind::Text;
    t.name = "WWWW";
    t.local = {0, 0, 1080, 400};
    t.fontSize = 120;
    t.bold = true;
    t.alignment = TextAnchor::UpperLeft;
    t.color = Color::FromRGB(0xFFFF00);
    list.quads.push_back(t);
    SpriteImage img = DrawAndRead(list);
    int leftTop = 0, rightBottom = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            uint32_t p = img.At(x, y);
            if (R(p) > 200 && G(p) > 200 && B(p) < 60) {
                if (x < 270 && y >= 760) leftTop++;  // upper-left of the rectangle (world y 0..400)
                if (x >= 400 || y < 760) rightBottom++;
            }
        }
    EXPECT_GT(leftTop, 200);
    EXPECT_EQ(rightBottom, 0);
}

TEST_F(OffscreenTest, FrameIsTheWholeWindowWithoutBars) {
    auto wide = MakeOffscreenRenderer(1080, 960);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->view().x, 0);
    EXPECT_EQ(wide->view().width, 1080);
    DrawList list;
    list.quads.push_back(Solid({-1000, -1000, 5000, 5000}, Color::FromRGB(0xFFFFFF)));
    wide->Draw(list);
    SpriteImage img;
    ASSERT_TRUE(wide->ReadFrame(img));
    EXPECT_EQ(img.width, 1080);  // the game view is the whole window
    EXPECT_EQ(img.At(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.At(1079, 959) & 0xFFFFFF, 0xFFFFFFu);  // no black bar at either side
}

TEST_F(OffscreenTest, DemoSceneRendersItsCardsAndWritesAScreenshot) {
    TestWorld tw;
    BuildDemoScene();
    tw.Step(2);
    DrawList list;
    BuildDrawList(tw.world(), list);
    ASSERT_FALSE(list.quads.empty());
    SpriteImage img = DrawAndRead(list);

    std::set<uint32_t> colours;
    for (uint32_t p : img.pixels) colours.insert(p & 0xFFFFFF);
    EXPECT_GT(colours.size(), 20u);
    for (int i = 0; i < 4; ++i) {
        // The lower part of each face-up card: the card's own light colour.
        uint32_t p = PixelAt(img, demo::CardCentre(i) + Vector2{0, -80});
        SCOPED_TRACE(i);
        EXPECT_GT(R(p), 230);
        EXPECT_GT(G(p), 230);
        EXPECT_GT(B(p), 220);
    }
    uint32_t table = PixelAt(img, {540, 1100});
    EXPECT_GT(G(table), R(table) + 40);  // the green table between them

    auto path = tw.dataDir() / "shot.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    SpriteImage back;
    ASSERT_TRUE(ReadPng(path.string(), back));
    EXPECT_EQ(back.width, 540);
    EXPECT_EQ(back.height, 960);
    EXPECT_EQ(back.pixels, img.pixels);
}

TEST_F(OffscreenTest, ResizeMovesTheViewAndRepaintsSpritesForTheNewScale) {
    SpriteRegistry::RegisterPainter(
        "Sprites/card", Vector2{140, 200},
        [](Painter& p, const std::string&, float w, float h) { p.FillRect(0, 0, w, h, Color::White()); });
    std::vector<std::pair<int, int>> sizes;
    renderer->SetViewResizeHandler([&](int w, int h) { sizes.push_back({w, h}); });
    DrawList list;
    DrawQuad q;
    q.kind = DrawQuad::Kind::Sprite;
    q.name = "Sprites/card";
    q.local = {470, 860, 140, 200};
    list.quads.push_back(q);
    renderer->Draw(list);
    EXPECT_EQ(SpriteRegistry::paintCount(), 1);

    renderer->SetWindowSize(1600, 1920);  // wider than the reference: the view widens, no bars
    EXPECT_EQ(renderer->view().x, 0);
    SpriteImage img = DrawAndRead(list);
    EXPECT_EQ(img.width, 1600);
    EXPECT_EQ(img.height, 1920);
    EXPECT_EQ(img.At(540, 960) & 0xFFFFFF, 0xFFFFFFu);  // the card, now at full scale
    EXPECT_EQ(SpriteRegistry::paintCount(), 2);         // painted again for the new pixels
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], (std::pair<int, int>{540, 960}));
    EXPECT_EQ(sizes[1], (std::pair<int, int>{1600, 1920}));
}

TEST(RenderWindow, OpensOnTheDummyDriverAndFollowsResizes) {
    // ctest runs with SDL_VIDEODRIVER=dummy: a real window object without a display. Its display
    // is 1024 x 768, so the first window is asked at a size that fits it unchanged.
    auto w = MakeWindowRenderer(360, 640, "test");
    if (!w) GTEST_SKIP() << "no video driver for a window";
    int vw = 0, vh = 0;
    w->SetViewResizeHandler([&](int a, int b) {
        vw = a;
        vh = b;
    });
    EXPECT_EQ(vw, 360);
    EXPECT_EQ(vh, 640);
    w->SetWindowSize(540, 1200);  // taller: the view takes the whole window
    InputQueue input;
    w->PumpEvents(input);
    EXPECT_EQ(w->view().y, 0);
    EXPECT_EQ(vw, 540);
    EXPECT_EQ(vh, 1200);
    w->SetWindowSize(1080, 1920);
    w->PumpEvents(input);
    EXPECT_EQ(vw, 1080);
    EXPECT_EQ(vh, 1920);

    DrawList list;
    list.quads.push_back(Solid({0, 0, 1080, 1920}, Color::FromRGB(0x336699)));
    w->CaptureNextFrame();
    w->Draw(list);
    SpriteImage img;
    ASSERT_TRUE(w->ReadFrame(img));
    EXPECT_EQ(img.width, 1080);
    EXPECT_EQ(img.At(10, 10) & 0xFFFFFF, 0x336699u);
}

// F11 takes the whole display and comes back to the window as it was; while full, the placement
// kept for the next run is the window's own with the full-screen mark, so a restart opens full
// and F11 then gives back the remembered window.
TEST(RenderWindow, FullScreenComesBackToTheWindowAndIsRememberedWithItsPlace) {
    WindowPlacement wanted;
    wanted.width = 400;
    wanted.height = 600;
    auto w = MakeWindowRenderer(wanted, "test");
    if (!w) GTEST_SKIP() << "no video driver for a window";
    InputQueue input;
    w->PumpEvents(input);
    WindowPlacement before;
    ASSERT_TRUE(w->CurrentPlacement(before));
    EXPECT_FALSE(before.fullscreen);
    w->ToggleFullscreen();
    w->PumpEvents(input);
    WindowPlacement full;
    ASSERT_TRUE(w->CurrentPlacement(full));
    EXPECT_TRUE(full.fullscreen);
    EXPECT_EQ(full.width, before.width);
    EXPECT_EQ(full.height, before.height);
    w->ToggleFullscreen();
    w->PumpEvents(input);
    WindowPlacement back;
    ASSERT_TRUE(w->CurrentPlacement(back));
    EXPECT_FALSE(back.fullscreen);
    EXPECT_EQ(back.width, before.width);
    EXPECT_EQ(back.height, before.height);

    // Opened full, as remembered.
    w.reset();
    WindowPlacement again = full;
    auto r = MakeWindowRenderer(again, "test");
    ASSERT_TRUE(r);
    r->PumpEvents(input);
    WindowPlacement now;
    ASSERT_TRUE(r->CurrentPlacement(now));
    EXPECT_TRUE(now.fullscreen);
    EXPECT_EQ(now.width, before.width);
}

TEST(RenderNull, KeepsTheViewAndNoPixels) {
    auto r = MakeNullRenderer(1080, 960);
    int w = 0, h = 0;
    r->SetViewResizeHandler([&](int vw, int vh) {
        w = vw;
        h = vh;
    });
    EXPECT_EQ(w, 1080);
    EXPECT_EQ(h, 960);
    DrawList list;
    r->Draw(list);
    SpriteImage img;
    EXPECT_FALSE(r->ReadFrame(img));
    EXPECT_FALSE(r->SaveScreenshot((std::filesystem::temp_directory_path() / "never.png").string()));
}

// A window shows its last frame until something changes: an idle table draws nothing again.
TEST(WindowRenderer, AnUnchangedFrameIsNotDrawnAgainUnlessAPictureIsAsked) {
    SpriteRegistry::Reset();
    auto window = MakeWindowRenderer(270, 480, "idle");  // SDL's dummy video driver in tests
    ASSERT_TRUE(window);
    InputQueue input;
    window->PumpEvents(input);
    DrawList still;
    still.quads.push_back(Solid({0, 0, 1080, 1920}, Color::FromRGB(0x208040)));
    window->Draw(still);
    window->Draw(still);
    window->Draw(still);
    EXPECT_EQ(window->unchangedFrames(), 2);

    DrawList moved = still;
    moved.quads[0].local.x = 10;
    window->Draw(moved);
    EXPECT_EQ(window->unchangedFrames(), 0);

    // A picture asked for is drawn even when nothing changed, and shows the frame.
    window->CaptureNextFrame();
    window->Draw(moved);
    EXPECT_EQ(window->unchangedFrames(), 0);
    SpriteImage img;
    ASSERT_TRUE(window->ReadFrame(img));
    EXPECT_EQ(img.At(img.width / 2, img.height / 2) & 0xFFFFFF, 0x208040u);
    SpriteRegistry::Reset();
}
