// A fresh deal drawn by the software renderer: seven fanned columns, the stock and four empty
// foundation places, where the scene puts them. The picture is kept in the build folder to look at.
#include <filesystem>

#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/screen.h"
#include "tests/view/table_fixture.h"

namespace viewtest {
namespace {

using TablePictureTest = TableFixture;

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const SpriteImage& img, Vector2 world) {
    // World units are reference pixels; the picture is at half scale, y down.
    const int x = int(world.x / 2), y = img.height - 1 - int(world.y / 2);
    const uint32_t p = img.At(x, y);
    return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}

bool IsWhite(Rgb c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}
bool IsBlueBack(Rgb c) {
    return c.b > 140 && c.r < 90;
}
bool IsFelt(Rgb c) {
    return c.g > c.r + 40 && c.g > c.b + 20;
}

TEST_F(TablePictureTest, AFreshDealLooksLikeASolitaireTable) {
    Screen::SetSize(540, 960);
    Deal(3);
    auto renderer = MakeOffscreenRenderer(540, 960);
    ASSERT_TRUE(renderer);
    DrawList list;
    BuildDrawList(world.world(), list);
    renderer->Draw(list);
    SpriteImage frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));
    ASSERT_EQ(frame.width, 540);
    const std::string path = std::string(SOLITAIRE_BINARY_DIR) + "/table_fresh_deal.png";
    EXPECT_TRUE(renderer->SaveScreenshot(path));

    for (int i = 0; i < 7; ++i) {
        CardItem* top = Column(i)->TopItem();
        // The face-up top card: white near its lower edge; above it, the fanned backs (their blue
        // border: a special card tints only the inside).
        EXPECT_TRUE(IsWhite(PixelAt(frame, top->transform()->position().xy() + Vector2{40, -80})))
            << "column " << i;
        if (i > 0) {
            CardItem* first = Column(i)->Child();
            EXPECT_TRUE(IsBlueBack(PixelAt(frame, first->transform()->position().xy() + Vector2{-65, 80})))
                << "column " << i;
        }
    }
    EXPECT_TRUE(IsBlueBack(PixelAt(frame, Stock()->transform()->position().xy())));
    for (CardItem* f : scene.helper->GetFoundationStacks()) {
        // An empty place: lighter felt inside, plain felt just outside.
        const Rgb inside = PixelAt(frame, f->transform()->position().xy());
        const Rgb outside = PixelAt(frame, f->transform()->position().xy() + Vector2{0, 110});
        EXPECT_TRUE(IsFelt(outside));
        EXPECT_GT(inside.r, outside.r + 20);
        EXPECT_FALSE(IsWhite(inside));
    }
    // Between the top row and the columns there is only felt.
    EXPECT_TRUE(
        IsFelt(PixelAt(frame, {540, (TableSceneLayout::kTopRowY + TableSceneLayout::kTableauY) / 2 + 6})));
}

}  // namespace
}  // namespace viewtest
