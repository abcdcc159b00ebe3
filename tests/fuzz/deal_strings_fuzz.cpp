// Deal and solution strings come from a text file the player can edit: reading them must never
// crash, and a deal that reads must build an engine and replay its records without harm.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/deal_library.h"
#include "engine/solitaire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto cut = text.find('\n');
    std::string deal = text.substr(0, cut);
    std::string solution = cut == std::string::npos ? "" : text.substr(cut + 1);
    try {
        auto cards = CalendarParser::DeckParse(deal);
        auto commands = CalendarParser::SolutionCommandsParse(solution);
        if (cards.size() < 28) return 0;
        Solitaire game(cards, commands);
        for (const auto& c : commands) {
            switch (c.Action()) {
                case ContractCommand::State::Move:
                    game.Move(c.IdFrom(), c.IdTo());
                    break;
                case ContractCommand::State::TurnCard:
                    game.TurnCard(c.IdFrom());
                    break;
                case ContractCommand::State::ShiftDeckOnece:
                    game.ShiftDeck();
                    break;
                case ContractCommand::State::ReverseDeck:
                    game.ReverseDeck(false);
                    break;
                default:
                    break;
            }
            game.GetHints();
            game.IsComplete();
        }
    } catch (const DealFormatError&) {
    }
    SolutionAsset library(text);
    for (int i = 0; i < library.Count() && i < 4; ++i) {
        try {
            library.Parse(i);
        } catch (const DealFormatError&) {
        }
    }
    return 0;
}
