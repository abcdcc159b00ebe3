// What a frame draws: canvases by (layer, order), hierarchy order inside each, inactive objects
// and hidden graphics left out, group alpha, mask clips, and the demo scene's cards in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/testing/demo_scene.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"

namespace {

// Makes a UI object under the parent with an Image that has a colour but no sprite. The rect keeps
// its defaults, and the returned image leads back to its object through gameObject() when a test
// needs a parent for more children.
Image* Solid(const std::string& name, GameObject* parent, Color c) {
    GameObject* go = CreateUIObject(name, parent);
    auto* img = go->AddComponent<Image>();
    img->SetColor(c);
    return img;
}

// Keeps the order of the quads, so one comparison checks both which quads were drawn and in what
// order.
std::vector<float> Reds(const DrawList& list) {
    std::vector<float> out;
    for (auto& q : list.quads) out.push_back(q.color.r);
    return out;
}

TEST(DrawListTest, CanvasesSortByLayerThenOrderAndChildrenByHierarchy) {
    TestWorld world;
    // Made in the opposite of drawing order; the red channel names each quad.
    Canvas* top = CreateCanvas("Top", "Top", 0);
    // High and Low share a layer, so their orders 100 and -5 decide between them. Top has order 0,
    // below High's 100, yet must come last: the layer is compared before the order.
    Canvas* high = CreateCanvas("High", "Default", 100);
    Canvas* low = CreateCanvas("Low", "Default", -5);
    Solid("T", top->gameObject(), {0.9f, 0, 0});
    Image* h1 = Solid("H1", high->gameObject(), {0.5f, 0, 0});
    Solid("H2", high->gameObject(), {0.6f, 0, 0});
    // Created after H2 but expected before it. The walk goes depth first, so H1 (0.5) is followed
    // by its child (0.55) and then by its sibling H2 (0.6).
    Solid("H1child", h1->gameObject(), {0.55f, 0, 0});
    Solid("L", low->gameObject(), {0.1f, 0, 0});
    DrawList list;
    BuildDrawList(world.world(), list);
    EXPECT_EQ(Reds(list), (std::vector<float>{0.1f, 0.5f, 0.55f, 0.6f, 0.9f}));

    // Inactive objects, disabled graphics and disabled canvases draw nothing.
    h1->gameObject()->SetActive(false);
    top->SetEnabled(false);
    // The same list is passed again without clearing. The shorter result expected below means a
    // build replaces the old quads and does not append to them.
    BuildDrawList(world.world(), list);
    // H1child is still active itself, but 0.55 goes together with 0.5 because its parent is
    // inactive.
    EXPECT_EQ(Reds(list), (std::vector<float>{0.1f, 0.6f}));
    low->gameObject()->GetChild(0)->GetComponent<Image>()->SetEnabled(false);
    BuildDrawList(world.world(), list);
    EXPECT_EQ(Reds(list), (std::vector<float>{0.6f}));
}

TEST(DrawListTest, GroupAlphaTintAndMaskClip) {
    TestWorld world;
    Canvas* canvas = CreateCanvas("Canvas");
    GameObject* panel = CreateUIObject("Panel", canvas->gameObject());
    auto* prt = EnsureRectTransform(panel);
    prt->SetSizeDelta({400, 300});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->AddComponent<RectMask2D>();
    Image* img = Solid("Img", panel, {1, 1, 1, 0.8f});
    img->SetTransitionTint({0.5f, 0.5f, 0.5f, 1});
    img->SetSprite("Sprites/icon_coin_1");
    GameObject* label = CreateUIObject("Label", panel);
    auto* text = label->AddComponent<Text>();
    text->SetText("Deal");
    text->fontSize = 52;
    text->fontStyle = Text::FontStyle::Bold;
    text->alignment = TextAnchor::MiddleLeft;
    DrawList list;
    BuildDrawList(world.world(), list);
    // The panel has a group and a mask but no graphic, so the image and the label are the two
    // quads.
    ASSERT_EQ(list.quads.size(), 2u);
    const DrawQuad& q = list.quads[0];
    EXPECT_EQ(q.kind, DrawQuad::Kind::Sprite);
    EXPECT_EQ(q.name, "Sprites/icon_coin_1");
    // The white image's red 1 times the transition tint's 0.5.
    EXPECT_FLOAT_EQ(q.color.r, 0.5f);
    EXPECT_FLOAT_EQ(q.color.a, 0.4f);  // 0.8 x the group's 0.5
    ASSERT_EQ(list.clips.size(), 1u);
    // The clip is an index into list.clips, not a rectangle of its own.
    EXPECT_EQ(q.clip, 0);
    // The panel is centred in the 1080 x 1920 world: 540 - 400 / 2 = 340 and 960 - 300 / 2 = 810.
    EXPECT_EQ(list.clips[0], (Rect{340, 810, 400, 300}));
    const DrawQuad& t = list.quads[1];
    EXPECT_EQ(t.kind, DrawQuad::Kind::Text);
    EXPECT_EQ(t.name, "Deal");
    EXPECT_TRUE(t.bold);
    EXPECT_EQ(t.alignment, TextAnchor::MiddleLeft);
    EXPECT_FLOAT_EQ(t.fontSize, 52);

    // A filled image shows only its part, with the matching part of the picture.
    img->type = Image::Type::Filled;
    img->fillAmount = 0.25f;
    BuildDrawList(world.world(), list);
    // The image is 100 wide by default, so a quarter of it is 25. The picture is cut at u = 0.25
    // as well; with u1 left at 1 the whole picture would be squeezed into the narrow quad.
    EXPECT_FLOAT_EQ(list.quads[0].local.width, 25);
    EXPECT_FLOAT_EQ(list.quads[0].u1, 0.25f);

    // A sliced image keeps its corners and stretches the middle.
    Image::SpriteSizeLookup() = [](const std::string&, Vector2& size) {
        size = {40, 40};
        return true;
    };
    // fillAmount is still 0.25 here, but the full set of parts is expected: it has no effect on a
    // sliced image.
    img->type = Image::Type::Sliced;
    img->borderLeft = img->borderRight = img->borderTop = img->borderBottom = 10;
    BuildDrawList(world.world(), list);
    // The lookup is shared by all images and would outlive this test. It is reset before the
    // assertion below, since a failing ASSERT leaves the function at once.
    Image::SpriteSizeLookup() = nullptr;
    ASSERT_EQ(list.quads.size(), 10u);       // nine parts and the text
    const DrawQuad& corner = list.quads[0];  // bottom-left
    EXPECT_EQ(corner.local, (Rect{-50, -50, 10, 10}));
    // v grows downwards in the picture: the bottom border is the last 10 of 40 pixels, from 30 /
    // 40 = 0.75 to 1.
    EXPECT_FLOAT_EQ(corner.v0, 0.75f);
    EXPECT_FLOAT_EQ(corner.v1, 1);
    const DrawQuad& middle = list.quads[4];
    // Borders of 10 on both sides of a 100 wide image leave 80, starting at -50 + 10 = -40. In the
    // picture the middle runs from 10 / 40 to 30 / 40.
    EXPECT_EQ(middle.local, (Rect{-40, -40, 80, 80}));
    EXPECT_FLOAT_EQ(middle.u0, 0.25f);
    EXPECT_FLOAT_EQ(middle.u1, 0.75f);
}

TEST(DrawListTest, DemoSceneShowsCardsWhereTheyArePlaced) {
    TestWorld world;
    RegisterDemoScene();
    // Building goes by name, so the scene has to be registered first.
    ASSERT_TRUE(SceneManager::BuildScene("UIDemo"));
    world.Step();
    DrawList list;
    BuildDrawList(world.world(), list);
    // Background first, the caption's text last (the Top layer).
    ASSERT_GT(list.quads.size(), 10u);
    EXPECT_EQ(list.quads.front().local.width, 1080);
    EXPECT_EQ(list.quads.back().name, "UI demo");
    int cardsFound = 0;
    for (int i = 0; i < 5; ++i) {
        Vector2 want = demo::CardCentre(i);
        for (auto& q : list.quads) {
            // Text is skipped so that a label centred on a card can't be counted as the card.
            if (q.kind == DrawQuad::Kind::Text) continue;
            // The quad's rectangle is local; its matrix takes the centre to the world position
            // that CardCentre is compared with.
            Vector2 c = q.matrix.Apply(q.local.center());
            if (Vector2::Distance(c, want) < 0.01f && q.local.width == demo::kCardSize.x) {
                cardsFound++;
                // Stops at the first match, so a card made of several quads still counts once and
                // the total can't pass 5.
                break;
            }
        }
    }
    EXPECT_EQ(cardsFound, 5);
}

}  // namespace
