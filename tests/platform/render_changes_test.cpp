// A renderer that draws again only what changed since the frame before ends every frame on the
// same pixels as one that draws each frame whole: through ticking texts, moved and turned
// pictures, clipped lists, windows opened and closed, and resizes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/render/renderer.h"
#include "platform/render/sprite_registry.h"
#include "platform/testing/picture_checks.h"
#include "platform/ui/draw_list.h"

using picturetest::Solid;

namespace {

DrawQuad Sprite(const std::string& name, Rect r, Color c = Color::White()) {
    DrawQuad q;
    q.kind = DrawQuad::Kind::Sprite;
    q.name = name;
    q.local = r;
    q.color = c;
    return q;
}

DrawQuad Text(const std::string& text, Rect r, float size) {
    DrawQuad q;
    q.kind = DrawQuad::Kind::Text;
    q.name = text;
    q.local = r;
    q.fontSize = size;
    q.alignment = TextAnchor::MiddleCenter;
    q.color = Color::FromRGB(0xFFF0C0);
    return q;
}

// A table like the game's: a felt of gradients under everything, a panel stretched under a
// countdown, cards, a clipped list, a mirrored and a turned picture.
struct Table {
    int seconds = 59;
    Vector2 card{300, 900};
    float turn = 20;
    bool bigWindow = false;
    bool toast = false;
    float listScroll = 0;

    DrawList Build() const {
        DrawList l;
        l.quads.push_back(Sprite("Test/felt", {0, 0, 1080, 1920}));
        l.quads.push_back(Sprite("Test/panel", {90, 1580, 517, 203}));
        char clock[16];
        std::snprintf(clock, sizeof clock, "00:00:%02d", seconds);
        l.quads.push_back(Text(clock, {90, 1580, 517, 203}, 61));
        for (int i = 0; i < 4; ++i) {
            DrawQuad c = Sprite("Test/card", {0, 0, 163, 237});
            c.matrix = Affine2::Make({80.f + 190.f * float(i), 1200.f}, 0, {1, 1});
            l.quads.push_back(c);
        }
        DrawQuad moved = Sprite("Test/card", {0, 0, 163, 237});
        moved.matrix = Affine2::Make(card, 0, {1.07f, 1.07f});
        l.quads.push_back(moved);
        DrawQuad mirrored = Sprite("Test/card", {0, 0, 163, 237});
        mirrored.matrix = Affine2::Make({900, 300}, 0, {-1, 1});
        l.quads.push_back(mirrored);
        DrawQuad turned = Sprite("Test/card", {-80, -120, 160, 240});
        turned.matrix = Affine2::Make({250, 400}, turn, {1, 1});
        l.quads.push_back(turned);
        // A list cut by its clip, its rows stretched pictures across the clip's edges.
        l.clips.push_back({620, 700, 380, 431});
        for (int i = 0; i < 5; ++i) {
            DrawQuad row = Sprite("Test/panel", {600, 650 + 120 * float(i) + listScroll, 430, 97});
            row.clip = 0;
            l.quads.push_back(row);
            DrawQuad label =
                Text("row " + std::to_string(i), {600, 650 + 120 * float(i) + listScroll, 430, 97}, 37);
            label.clip = 0;
            l.quads.push_back(label);
        }
        if (toast) {
            l.quads.push_back(Sprite("Test/panel", {380, 1000, 333, 131}, Color(1, 1, 1, 0.9f)));
            l.quads.push_back(Text("+25", {380, 1000, 333, 131}, 45));
        }
        if (bigWindow) {
            l.quads.push_back(Solid({0, 0, 1080, 1920}, Color(0, 0, 0, 0.55f)));
            l.quads.push_back(Sprite("Test/panel", {140, 600, 800, 700}));
            l.quads.push_back(Text("Daily gift", {140, 1100, 800, 150}, 70));
        }
        return l;
    }
};

class RenderChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteRegistry::Reset();
        // Gradients, so that a picture sampled a pixel off shows.
        SpriteRegistry::RegisterPainter(
            "Test/felt", Vector2{1080, 1920}, [](Painter& p, const std::string&, float w, float h) {
                p.FillRect(0, 0, w, h,
                           Paint::Linear({0, 0}, {w, h}, Color::FromRGB(0x0B5A2A), Color::FromRGB(0x3FA060)));
                for (float x = 0; x < w; x += 37) p.FillRect(x, 0, 9, h, Color(1, 1, 1, 0.07f));
            });
        SpriteRegistry::RegisterPainter(
            "Test/panel", Vector2{200, 80}, [](Painter& p, const std::string&, float w, float h) {
                p.RoundedRect(2, 2, w - 4, h - 4, 14)
                    .Fill(Paint::Linear({0, 0}, {0, h}, Color::FromRGB(0x8A4B12), Color::FromRGB(0x3A1B02)));
                p.RoundedRect(2, 2, w - 4, h - 4, 14).Stroke(Color::FromRGB(0xFFD070), 3);
            });
        SpriteRegistry::RegisterPainter(
            "Test/card", Vector2{160, 240}, [](Painter& p, const std::string&, float w, float h) {
                p.RoundedRect(1, 1, w - 2, h - 2, 12)
                    .Fill(Paint::Linear({0, 0}, {w, 0}, Color::White(), Color::FromRGB(0xC0D0FF)));
                p.Circle(w / 2, h / 2, w / 3).Fill(Color::FromRGB(0xC02020));
            });
    }
    void TearDown() override { SpriteRegistry::Reset(); }

    void Open(int width, int height) {
        changes = MakeOffscreenRenderer(width, height, true);
        whole = MakeOffscreenRenderer(width, height);
        ASSERT_TRUE(changes && whole);
    }

    // Draws `list` with both and returns the share the changes renderer drew; the pictures
    // must be the same to the pixel.
    double DrawBoth(const DrawList& list, const std::string& what) {
        changes->Draw(list);
        whole->Draw(list);
        SpriteImage a, b;
        EXPECT_TRUE(changes->ReadFrame(a));
        EXPECT_TRUE(whole->ReadFrame(b));
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        if (a.pixels.size() != b.pixels.size()) return 1;
        int differ = 0, firstX = -1, firstY = -1;
        for (size_t i = 0; i < a.pixels.size(); ++i)
            if (a.pixels[i] != b.pixels[i]) {
                if (differ++ == 0) firstX = int(i % size_t(a.width)), firstY = int(i / size_t(a.width));
            }
        EXPECT_EQ(differ, 0) << what << ": first at " << firstX << ", " << firstY;
        return changes->redrawnShare();
    }

    std::unique_ptr<Renderer> changes, whole;
};

}  // namespace

TEST_F(RenderChangesTest, EveryFrameEndsOnTheSamePixelsAsAWholeRedraw) {
    // 600 x 1000 is not a step of the pictures' scale: every picture is drawn scaled.
    Open(600, 1000);
    Table t;
    EXPECT_EQ(DrawBoth(t.Build(), "first frame"), 1);
    EXPECT_EQ(DrawBoth(t.Build(), "unchanged"), 0);
    for (int i = 0; i < 3; ++i) {
        --t.seconds;
        const double share = DrawBoth(t.Build(), "tick " + std::to_string(i));
        EXPECT_GT(share, 0);
        EXPECT_LT(share, 0.05) << "a tick draws its own corner only";
    }
    t.card = {320, 880};  // a little way: its old and new places overlap
    EXPECT_LT(DrawBoth(t.Build(), "card nudged"), 0.1);
    t.card = {480, 180};  // far: two places
    EXPECT_LT(DrawBoth(t.Build(), "card moved"), 0.1);
    t.turn = 35;  // the turned picture alone
    EXPECT_LT(DrawBoth(t.Build(), "card turned"), 0.1);
    t.listScroll = 23;  // the list scrolled under its clip
    EXPECT_LT(DrawBoth(t.Build(), "list scrolled"), 0.2);
    t.toast = true;
    EXPECT_LT(DrawBoth(t.Build(), "toast shown"), 0.1);
    --t.seconds;
    DrawBoth(t.Build(), "tick under the toast");
    t.toast = false;
    EXPECT_LT(DrawBoth(t.Build(), "toast gone"), 0.1);
    t.bigWindow = true;
    EXPECT_EQ(DrawBoth(t.Build(), "window opened"), 1) << "a change over most of the window draws it whole";
    --t.seconds;
    EXPECT_LT(DrawBoth(t.Build(), "tick under the window"), 0.05);
    t.bigWindow = false;
    EXPECT_EQ(DrawBoth(t.Build(), "window closed"), 1);
    --t.seconds;
    EXPECT_LT(DrawBoth(t.Build(), "tick after the window"), 0.05);

    // A resize is drawn whole, and the next ticks only their part again.
    changes->SetWindowSize(1280, 720);
    whole->SetWindowSize(1280, 720);
    EXPECT_EQ(DrawBoth(t.Build(), "resized"), 1);
    for (int i = 0; i < 2; ++i) {
        --t.seconds;
        EXPECT_LT(DrawBoth(t.Build(), "tick after the resize " + std::to_string(i)), 0.05);
    }
    t.card = {400, 1000};
    DrawBoth(t.Build(), "card moved after the resize");
}

TEST_F(RenderChangesTest, QuadsThatComeAndGoInTheMiddleOfTheList) {
    Open(540, 960);
    Table t;
    DrawList list = t.Build();
    DrawBoth(list, "first frame");
    // A small picture slipped in under the cards, then taken out again, then the clip moved.
    DrawList more = list;
    more.quads.insert(more.quads.begin() + 3, Sprite("Test/panel", {60, 1150, 300, 120}));
    EXPECT_LT(DrawBoth(more, "inserted"), 0.1);
    EXPECT_LT(DrawBoth(list, "removed"), 0.1);
    DrawList clipped = list;
    clipped.clips[0] = {620, 760, 380, 300};
    EXPECT_LT(DrawBoth(clipped, "clip moved"), 0.2);
}

TEST_F(RenderChangesTest, NothingIsLeftBehindOnBareGround) {
    // No felt under the pictures: a rectangle drawn again must be cleared first, or a moved card
    // leaves its old place behind and a see-through panel darkens over its own last frame.
    Open(540, 960);
    Table t;
    t.toast = true;
    auto bare = [&t] {
        DrawList l = t.Build();
        l.quads.erase(l.quads.begin());
        return l;
    };
    DrawBoth(bare(), "first frame");
    t.card = {480, 180};
    EXPECT_LT(DrawBoth(bare(), "card moved"), 0.1);
    t.turn = 35;
    EXPECT_LT(DrawBoth(bare(), "card turned"), 0.1);
    t.toast = false;
    EXPECT_LT(DrawBoth(bare(), "toast gone"), 0.1);
    t.toast = true;
    EXPECT_LT(DrawBoth(bare(), "toast back"), 0.1);
}
