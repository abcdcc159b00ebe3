#pragma once
// Names of the game's painted sprites. Every picture is painted by code on first use (see
// game_art.h); these are the names the views, the screens and ImageSettings.json use.
//
//   Cards/back_<i>                  card back i, 0..8 (8 is the default)          140 x 200
//   Cards/skin<k>/<s>_<r>           whole face of skin k (0..5, 3 the default),    140 x 200
//                                   suit s = d h c s (0 Diamonds, 1 Hearts, 2 Clubs, 3 Spades),
//                                   rank r = 1 (ace) .. 13 (king): "Cards/skin3/h_12" = queen of hearts
//   Cards/skin<k>/blank             the face without index or picture (blankCard)  140 x 200
//   Cards/skin<k>/blank_black       the same for black suits, skins that have one  140 x 200
//   Cards/skin<k>/suit_<s>          a suit symbol (suitLarge)                      100 x 100
//   Cards/skin<k>/rank_red_<r>      a rank as a picture, red and black            80 x 80
//   Cards/skin<k>/rank_black_<r>      (numbersRed / numbersBlack)
//   Cards/skin<k>/jack|queen|king   the court pictures, neutral colours           110 x 130
//   Cards/skin<k>/preview           the skin shown in the shop (cardFacesIcons)    140 x 200
//   Cards/slot                      an empty pile place                            140 x 200
//   Cards/slot_foundation_<s>       an empty foundation with its suit              140 x 200
//   Cards/shadow                    a soft shadow under a card                     160 x 220
//   Cards/highlight                 the glow around a hinted card                  160 x 220
//   Backgrounds/portrait_<i>        table background i, 0..6 (6 the default)     1080 x 1920
//   Backgrounds/landscape_<i>                                                    1920 x 1080
//   Backgrounds/preview_<i>         a background in the shop                      180 x 320
//   Sprites/icon_coin_1             the coin (GOLD)                                 96 x 96
//   Sprites/img_cjwp_1              the money (MONEY)                               96 x 96
//   Sprites/icon_<ResourceType>     one per resource: icon_GOLD, icon_MONEY, icon_iphonePiece,
//                                   icon_Undo, icon_Tips, icon_Score, icon_amazonPiece1..3,
//                                   icon_lottoTicket, icon_slotPrizePool            96 x 96
//   Sprites/icon_<ResourceType>_big the same, larger                             200 x 200
//   Sprites/btn_<colour>            a rounded button: green blue orange red gray yellow 300 x 110
//   Sprites/panel, Sprites/panel_dark, Sprites/panel_header   dialog panels        600 x 600
//   Sprites/circle, Sprites/round_btn   a disc and a round button                 100 x 100
//   Sprites/btn_close               the close button of screens and windows       110 x 110
//   Sprites/stock_refresh, Sprites/stock_lock   the stock place: recycle allowed / locked  140 x 200
//   Sprites/icon_settings, icon_undo_btn, icon_hint_btn, icon_new_btn, icon_close, icon_back,
//   icon_star, icon_check, icon_lock, icon_play_ad                                  96 x 96
#include <string>

namespace ArtNames {
constexpr int kCardBacks = 9;
constexpr int kDefaultCardBack = 8;
constexpr int kFaceSkins = 6;
constexpr int kDefaultFaceSkin = 3;
constexpr int kBackgrounds = 7;
constexpr int kDefaultBackground = 6;

// 'd', 'h', 'c', 's' for suits 0..3.
char SuitLetter(int suit);
// Rank 1..13, suit 0..3.
std::string CardFace(int skin, int suit, int rank);
std::string CardBack(int index);
std::string Background(int index, bool portrait);
}  // namespace ArtNames
