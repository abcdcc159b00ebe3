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
            Color c = suit < 2 ? style.red : style.black;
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
