#pragma once
// The look catalogue of the shop: every card back, card face and table background with its
// picture, name, description and price in coins. Read once from settings/ImageSettings.json; a
// look's index is its place in its list, and the player record stores those indices.
#include <string>
#include <tuple>
#include <vector>

#include "platform/json_record.h"

// One look of the shop.
struct SkinData {
    std::string mIcon;  // the sprite the table uses
    std::string mName;
    std::string mDes;
    int mPrice = 0;        // coins
    std::string mPreview;  // a smaller picture for the shop, when the look has one

    static constexpr auto Fields() {
        return std::make_tuple(JsonField("mIcon", &SkinData::mIcon), JsonField("mName", &SkinData::mName),
                               JsonField("mDes", &SkinData::mDes), JsonField("mPrice", &SkinData::mPrice),
                               JsonField("mPreview", &SkinData::mPreview));
    }
};

class ImageSettings {
public:
    // Loads the asset on first use; throws std::runtime_error("Asset can't found") without it.
    static ImageSettings& Instance();

    std::vector<SkinData> backgrounds;          // landscape backgrounds
    std::vector<SkinData> backgroundPortraits;  // portrait backgrounds
    std::vector<SkinData> cardbackHiResolurions;
    std::vector<SkinData> cardFacesIcons;

    static constexpr auto Fields() {
        using I = ImageSettings;
        return std::make_tuple(JsonField("backgrounds", &I::backgrounds),
                               JsonField("backgroundPortraits", &I::backgroundPortraits),
                               JsonField("cardbackHiResolurions", &I::cardbackHiResolurions),
                               JsonField("cardFacesIcons", &I::cardFacesIcons));
    }
};
