/*
 * Copies the engine's piles into the solver's position and builds a compact key from the same
 * data. Stock and waste are read first, then foundations and columns, with each card checked on
 * the way. The result is written only at the end, so a refused table leaves the caller's output
 * untouched.
 */
#include "table/verdict_position.h"

#include "engine/solitaire.h"

namespace {

// Engine ids 1 to 52 become solver codes 0 to 51; other ids are refused.
bool codeOf(const Card& card, uint8_t& code) {
    if (card.Id() < 1 || card.Id() > 52) return false;
    code = uint8_t(card.Id() - 1);
    return true;
}

}  // namespace

bool ReadVerdictPosition(const Solitaire& solitaire, int draw, int recycles, VerdictPosition& out) {
    deals::Position p;
    p.draw = draw;
    p.recycles = recycles;
    const std::vector<Card> dealt = solitaire.GetStartingCards();
    if (dealt.size() != 52) return false;
    for (size_t i = 0; i < dealt.size(); ++i)
        if (!codeOf(dealt[i], p.deal[i])) return false;

    const Data& data = solitaire.GetData();
    const Data::HolderArray& holder = data.Holder();
    // The deck list is the face-down stock in drawing order followed by the face-up waste.
    for (const Card& card : holder[Data::DECK_INDEX].Element()) {
        uint8_t code = 0;
        if (!codeOf(card, code)) return false;
        if (card.IsOpened()) {
            p.waste.push_back(code);
        } else {
            if (!p.waste.empty()) return false;  // a face-down card above the waste: not a deck we know
            p.stock.push_back(code);
        }
    }
    for (int f = 0; f < Data::THRON_SLOTS_COUNT; ++f) {
        for (const Card& card : holder[size_t(Data::THRON_MIN_INDEX + f)].Element()) {
            uint8_t code = 0;
            if (!codeOf(card, code)) return false;
            p.foundations[size_t(f)].push_back(code);
        }
    }
    for (int c = 0; c < Data::COMMUNITY_SLOTS_COUNT; ++c) {
        deals::Position::Column& col = p.columns[size_t(c)];
        // Counts the face-down cards at the start of the column. Down, up, down ends at -1, and
        // later cards cannot raise it again; the position is still returned.
        bool seenUp = false;
        for (const Card& card : holder[size_t(Data::COMMUNITY_MIN_INDEX + c)].Element()) {
            uint8_t code = 0;
            if (!codeOf(card, code)) return false;
            col.cards.push_back(code);
            if (card.IsOpened()) {
                seenUp = true;
            } else if (seenUp) {
                col.faceDown = -1;  // face down over face up: the solver's board cannot hold it
            } else if (col.faceDown >= 0) {
                ++col.faceDown;
            }
        }
    }

    // The starting deal is not part of the key, so keys compare only within one deal; StageVerdict
    // clears its cache when the deal changes.
    std::string key;
    key.reserve(80);
    key.push_back(char(draw));
    key.push_back(char(recycles));
    auto add = [&key](const std::vector<uint8_t>& cards, int mark) {
        // Marks start at 100, above the highest card code of 51, so they separate the piles
        // clearly. A column's mark also holds its face-down count: 104 for none, 107 for three,
        // 103 for -1.
        key.push_back(char(100 + mark));
        for (uint8_t c : cards) key.push_back(char(c));
    };
    add(p.stock, 0);
    add(p.waste, 1);
    for (const auto& f : p.foundations) add(f, 2);
    for (const auto& col : p.columns) add(col.cards, 3 + col.faceDown + 1);
    out.position = std::move(p);
    out.key = std::move(key);
    return true;
}
