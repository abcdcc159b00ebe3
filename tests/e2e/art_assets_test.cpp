// The art as asset data: every sprite ImageSettings.json names has a painter and paints a
// picture, the default looks exist, and every face shows its rank in the corner at half scale.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/render/sprite_registry.h"
#include "view/art/art_names.h"
#include "view/art/card_face_art.h"
#include "view/art/game_art.h"

namespace {
nlohmann::json LoadImageSettings() {
    std::ifstream in(std::string(SOLITAIRE_SOURCE_DIR) + "/assets/settings/ImageSettings.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str(), nullptr, false);
}

// Every string of the document that looks like a sprite name.
void CollectSprites(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.rfind("Cards/", 0) == 0 || s.rfind("Sprites/", 0) == 0 || s.rfind("Backgrounds/", 0) == 0)
            out.insert(s);
    } else if (j.is_array() || j.is_object()) {
        for (const auto& e : j) CollectSprites(e, out);
    }
}

class ArtAssets : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteRegistry::Reset();
        RegisterGameArt();
    }
    void TearDown() override { SpriteRegistry::Reset(); }
};
}  // namespace

TEST_F(ArtAssets, EverySpriteOfImageSettingsIsPainted) {
    nlohmann::json doc = LoadImageSettings();
    ASSERT_FALSE(doc.is_discarded());
    std::set<std::string> names;
    CollectSprites(doc, names);
    EXPECT_GT(names.size(), 250u);
    for (const std::string& n : names) {
        auto img = SpriteRegistry::Get(n, 0.25f);
        ASSERT_TRUE(img) << n;
        bool ink = false;
        for (uint32_t p : img->pixels) ink = ink || (p >> 24) > 0;
        EXPECT_TRUE(ink) << n << " paints nothing";
    }
}

TEST_F(ArtAssets, ListsHoldTheLooksWithTheirDefaults) {
    nlohmann::json doc = LoadImageSettings();
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_EQ(doc["cardFaceGroups"].size(), size_t(ArtNames::kFaceSkins));
    EXPECT_EQ(doc["cardbackHiResolurions"].size(), size_t(ArtNames::kCardBacks));
    EXPECT_EQ(doc["backgrounds"].size(), size_t(ArtNames::kBackgrounds));
    EXPECT_EQ(doc["backgroundPortraits"].size(), size_t(ArtNames::kBackgrounds));
    EXPECT_EQ(doc["cardFacesIcons"].size(), size_t(ArtNames::kFaceSkins));
    EXPECT_EQ(doc["cardbackHiResolurions"][8]["mIcon"], ArtNames::CardBack(8));
    EXPECT_EQ(doc["backgroundPortraits"][6]["mIcon"], ArtNames::Background(6, true));
    EXPECT_EQ(doc["backgrounds"][6]["mIcon"], ArtNames::Background(6, false));
    for (const auto& g : doc["cardFaceGroups"]) {
        EXPECT_EQ(g["suitLarge"].size(), 4u);
        EXPECT_EQ(g["numbersRed"].size(), 13u);
        EXPECT_EQ(g["numbersBlack"].size(), 13u);
        EXPECT_EQ(g["cardFaces"].size(), 52u);
    }
    EXPECT_EQ(doc["cardFaceGroups"][3]["cardFaces"][13 + 11],
              ArtNames::CardFace(3, 1, 12));  // queen of hearts
    // The default looks cost nothing: the player owns them from the start.
    EXPECT_EQ(doc["cardbackHiResolurions"][8]["mPrice"], 0);
    EXPECT_EQ(doc["cardFacesIcons"][3]["mPrice"], 0);
    EXPECT_EQ(doc["backgrounds"][6]["mPrice"], 0);
}

TEST_F(ArtAssets, EveryFaceShowsItsRankInTheCornerAtHalfScale) {
    // At the 540 x 960 window a card is 70 x 100 pixels. The covered cards of a column show only
    // their top strip, so the rank must stand out there, in the colour of the suit.
    for (int skin = 0; skin < ArtNames::kFaceSkins; ++skin) {
        const FaceSkin& style = FaceSkinAt(skin);
        for (int suit = 0; suit < 4; ++suit) {
            Color c = FaceSuitColor(style, suit);
            for (int rank = 1; rank <= 13; ++rank) {
                auto img = SpriteRegistry::Get(ArtNames::CardFace(skin, suit, rank), 0.5f);
                ASSERT_TRUE(img);
                ASSERT_EQ(img->width, 70);
                ASSERT_EQ(img->height, 100);
                int ink = 0, suitInk = 0;
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < img->width; ++x) {
                        uint32_t p = img->At(x, y);
                        float r = float((p >> 16) & 255) / 255.f, g = float((p >> 8) & 255) / 255.f,
                              b = float(p & 255) / 255.f;
                        bool inSuitColour = std::abs(r - c.r) < 0.12f && std::abs(g - c.g) < 0.12f &&
                                            std::abs(b - c.b) < 0.12f;
                        if (!inSuitColour) continue;
                        (x < 35 ? ink : suitInk)++;
                    }
                SCOPED_TRACE(ArtNames::CardFace(skin, suit, rank));
                EXPECT_GT(ink, 45);      // the rank, left
                EXPECT_GT(suitInk, 45);  // the small suit, right
            }
        }
    }
}
// The shop shows each face by a fan of three cards; the fan must lie wholly inside its picture,
// or the shop's thumbnail shows cards cut off at the edge.
TEST_F(ArtAssets, EveryFacePreviewKeepsItsFanInsideThePicture) {
    for (int skin = 0; skin < ArtNames::kFaceSkins; ++skin) {
        SCOPED_TRACE(skin);
        auto img = SpriteRegistry::Get("Cards/skin" + std::to_string(skin) + "/preview", 1.f);
        ASSERT_TRUE(img);
        int edgeInk = 0, ink = 0;
        for (int y = 0; y < img->height; ++y)
            for (int x = 0; x < img->width; ++x) {
                const bool inked = (img->At(x, y) >> 24) > 8;
                ink += inked;
                const bool edge = x < 2 || y < 2 || x >= img->width - 2 || y >= img->height - 2;
                edgeInk += inked && edge;
            }
        EXPECT_EQ(edgeInk, 0);
        // And it fills the picture well: the fan covers at least a third of it.
        EXPECT_GT(ink, img->width * img->height / 3);
    }
}

namespace {
// WCAG contrast of two colours.
float Luminance(Color c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float Contrast(Color a, Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// Pixels of ink `c` in the part of a face at half scale that a covered card shows (its top 32
// rows), in the left `share` of the width where the rank stands.
int CornerInk(const SpriteImage& img, Color c, float share = 0.6f) {
    int ink = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < int(float(img.width) * share); ++x) {
            uint32_t p = img.At(x, y);
            float r = float((p >> 16) & 255) / 255.f, g = float((p >> 8) & 255) / 255.f,
                  b = float(p & 255) / 255.f;
            ink += std::abs(r - c.r) < 0.12f && std::abs(g - c.g) < 0.12f && std::abs(b - c.b) < 0.12f;
        }
    return ink;
}
}  // namespace

// The four-colour face: four inks, no two alike, each readable on the face; the painted corner of
// each suit is in its own ink.
TEST_F(ArtAssets, TheFourColourFaceGivesEachSuitItsOwnReadableInk) {
    const int skin = 4;
    const FaceSkin& style = FaceSkinAt(skin);
    EXPECT_STREQ(style.name, "Four Colour");
    for (int a = 0; a < 4; ++a) {
        const Color ca = FaceSuitColor(style, a);
        EXPECT_GE(Contrast(ca, style.faceTop), 4.5f) << a;
        EXPECT_GE(Contrast(ca, style.faceBottom), 4.5f) << a;
        for (int b = a + 1; b < 4; ++b) {
            const Color cb = FaceSuitColor(style, b);
            const float d = std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b);
            EXPECT_GT(d, 0.5f) << a << " " << b;
        }
        auto img = SpriteRegistry::Get(ArtNames::CardFace(skin, a, 7), 0.5f);
        ASSERT_TRUE(img);
        EXPECT_GT(CornerInk(*img, ca), 100) << a;
    }
}

// The jumbo face's corner rank is drawn larger in a covered card's strip than any other face's,
// by at least a third more ink, and keeps the contrast of black on white.
TEST_F(ArtAssets, TheJumboFaceHasTheLargestCornerRank) {
    const int jumbo = 5;
    const FaceSkin& style = FaceSkinAt(jumbo);
    EXPECT_STREQ(style.name, "Jumbo Index");
    EXPECT_GE(Contrast(style.red, style.faceTop), 7.f);
    EXPECT_GE(Contrast(style.black, style.faceTop), 7.f);
    for (int rank = 1; rank <= 13; ++rank) {
        SCOPED_TRACE(rank);
        int largestOther = 0;
        for (int skin = 0; skin < ArtNames::kFaceSkins; ++skin) {
            if (skin == jumbo) continue;
            auto img = SpriteRegistry::Get(ArtNames::CardFace(skin, 3, rank), 0.5f);
            ASSERT_TRUE(img);
            largestOther = std::max(largestOther, CornerInk(*img, FaceSkinAt(skin).black));
        }
        auto img = SpriteRegistry::Get(ArtNames::CardFace(jumbo, 3, rank), 0.5f);
        ASSERT_TRUE(img);
        EXPECT_GE(CornerInk(*img, style.black), largestOther * 4 / 3);
    }
}
