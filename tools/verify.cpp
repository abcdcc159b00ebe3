/*
 * Replays written solutions on the game's engine and reports the first record that breaks a rule.
 * Text is parsed by SolutionAsset and given to a fresh Replay, whose run passes the records in
 * order to step, which hands each to move, turn, shift or reverse. In all of these an empty string
 * means no fault. The pendingTurn field ties move to turn: once a face-down card is uncovered,
 * only the record turning that card is accepted. Whole libraries also get layout checks and
 * tallies, from which a line of figures is made.
 */
#include "tools/verify.h"

#include <algorithm>
#include <sstream>

#include "engine/data.h"
#include "engine/deal_library.h"
#include "engine/solitaire.h"

namespace deals {

namespace {

using State = ContractCommand::State;

std::string recordText(const ContractCommand& c) {
    return std::to_string(int(c.Action())) + ":" + std::to_string(c.IdFrom()) + ":" +
           std::to_string(c.IdTo());
}

// The suits do not follow the order of the slots: -101 takes suit 1 and -102 takes suit 0. Another
// id gives -1, which matches no real suit, so move refuses the card.
int foundationSuit(int slot) {
    switch (slot) {
        case -101:
            return 1;
        case -102:
            return 0;
        case -103:
            return 2;
        case -104:
            return 3;
    }
    return -1;
}

// RED_SUIT_RANGE itself still counts as red.
bool isRedSuit(int suit) {
    return suit <= Card::RED_SUIT_RANGE;
}

// One replay. Each check returns "" or the fault.
class Replay {
public:
    Replay(std::vector<Card> cards, std::vector<ContractCommand> commands, int draw)
        : game(std::move(cards), std::move(commands)), draw(draw) {}

    std::string run() {
        // The constructor moved the commands into the game, so they are read back from there.
        const std::vector<ContractCommand>& records = game.GetSolution();
        for (size_t i = 0; i < records.size(); ++i) {
            std::string fault = step(records[i]);
            // Replay stops at the first fault, since later records would run on a position the
            // solution never meant. Messages count from 1, so index 0 is "record 1".
            if (!fault.empty())
                return "record " + std::to_string(i + 1) + " (" + recordText(records[i]) + "): " + fault;
        }
        // The check in step needs a following record to notice a skipped turn. When the last move
        // uncovers a card there is none, so it is caught here.
        if (pendingTurn != NULL_CARD)
            return "the solution ends before card " + std::to_string(pendingTurn) + " is turned";
        int onFoundations = 0;
        for (int h = Data::THRON_MIN_INDEX; h <= Data::THRON_MAX_INDEX; ++h) {
            onFoundations += game.GetData().GetCountElementsInHolder(h);
        }
        // Both must agree: the count over the foundation holders and the engine's own idea of a
        // finished game.
        if (onFoundations != 52 || !game.IsComplete()) {
            return "the solution ends with " + std::to_string(onFoundations) +
                   " cards on the foundations, not 52";
        }
        return "";
    }

private:
    std::string step(const ContractCommand& c) {
        // This comes before the dispatch, so a pending turn also blocks draws and waste reversals,
        // not just moves.
        if (pendingTurn != NULL_CARD && c.Action() != State::TurnCard) {
            return "card " + std::to_string(pendingTurn) + " was uncovered and must be turned first";
        }
        switch (c.Action()) {
            case State::Move:
                return move(c.IdFrom(), c.IdTo());
            case State::TurnCard:
                return turn(c.IdFrom());
            case State::ShiftDeckOnece:
                return shift(1);
            case State::ShiftDeckTwice:
                return shift(2);
            case State::ShiftDeckThird:
                return shift(3);
            case State::ReverseDeck:
                return reverse();
            case State::Nothing:
                return "a record that is no step of play";
        }
        return "an unknown action";
    }

    std::string move(int idFrom, int idTo) {
        const Data& data = game.GetData();
        const IdResult from = data.IdAnalizator(idFrom);
        const IdResult to = data.IdAnalizator(idTo);
        // The order of these checks matters: from.card is read only after isCard holds. A column
        // card may have others on it, as it then moves with them, but waste and foundation cards
        // must be on top.
        if (!from.isCard) return "the moved id is not a card";
        if (!from.card->IsOpened()) return "the moved card is face down";
        if (from.isInDeck && !from.isLast) return "the moved deck card is not the top of the waste";
        if (from.isInThron && !from.isLast)
            return "the moved foundation card is not the top of its foundation";
        if (!to.isFind) return "the target is neither a card nor a foundation or column slot";
        if (to.isCard && to.isInDeck) return "the target lies in the deck";
        if (to.isCard && !to.isLast) return "the target card is not the top of its pile";
        if (to.conteinerIndex == from.conteinerIndex) return "the card is already in the target pile";
        // A foundation can be named by its empty slot or by the card on top of it; both count.
        const bool toFoundation = to.isInThron || to.isInThronBase;
        // Counted before the move. On a foundation it also gives the rank wanted next: with 4
        // cards there, only rank 5 fits, and an empty one takes rank 1.
        const int pileSize = data.GetCountElementsInHolder(to.conteinerIndex);
        if (to.isBase && pileSize != 0) return "the target slot is not empty; name its top card";
        const Card& card = *from.card;
        if (toFoundation) {
            const int slot = data.Holder()[to.conteinerIndex].Id();
            if (card.Suit() != foundationSuit(slot))
                return "the foundation " + std::to_string(slot) + " takes another suit";
            if (card.Rank() != pileSize + 1) return "the card does not follow the top of its foundation";
            // The earlier checks let a column card through with others on top of it, so that case
            // is refused here.
            if (!from.isLast) return "only a single card goes to a foundation";
        } else if (to.isBase) {
            if (!card.IsKing()) return "only a King goes to an empty column";
        } else {
            const Card& below = *to.card;
            // A red 7 passes on a black 8: 8 equals 7 + 1 and the colours differ. A red 8 fails on
            // colour, a black 9 on rank.
            if (below.Rank() != card.Rank() + 1 || isRedSuit(below.Suit()) == isRedSuit(card.Suit())) {
                return "the card does not go on the target (one rank lower, other colour)";
            }
        }
        // The engine is asked after the checks above, so that a common fault gets its own message
        // and this one is left for what they did not cover.
        if (!game.CanAttach(idFrom, idTo)) return "the rules refuse the move";
        // The card this move uncovers, asked before it moves as the game does.
        const int uncovered = from.isInCommunity ? game.ShouldOpenDownCard(idFrom) : NULL_CARD;
        if (!game.Move(idFrom, idTo)) return "the engine refuses the move";
        // A card that is already face up needs no turn record, so only one still face down after
        // the move becomes pending.
        if (uncovered != NULL_CARD) {
            const IdResult below = data.IdAnalizator(uncovered);
            if (below.isCard && !below.card->IsOpened()) pendingTurn = uncovered;
        }
        return "";
    }

    // Accepts just the id that move noted, then clears it so that other records are allowed again.
    std::string turn(int id) {
        if (pendingTurn == NULL_CARD) return "no move has uncovered a face-down card";
        if (id != pendingTurn) return "the uncovered card is " + std::to_string(pendingTurn);
        game.TurnCard(id);
        pendingTurn = NULL_CARD;
        return "";
    }

    std::string shift(int count) {
        const int stock = game.DeckRestCardsCount();
        if (stock == 0) return "the stock is empty";
        if (draw == 1 && count != 1) return "a draw-one game draws one card at a time";
        // The last draw may be short: with 2 cards left, min(3, 2) is 2, so only ShiftDeckTwice
        // passes.
        if (draw == 3 && count != std::min(3, stock)) {
            return "the stock holds " + std::to_string(stock) + " cards, so a draw takes " +
                   std::to_string(std::min(3, stock));
        }
        for (int k = 0; k < count; ++k) {
            if (game.ShiftDeck() == NULL_CARD) return "the engine drew no card";
        }
        return "";
    }

    // The deck holder also counts drawn cards. Once the stock is known to be empty, a count of
    // zero therefore means there is no waste to turn back.
    std::string reverse() {
        if (!game.IsDeckEmpty()) return "the stock is not empty yet";
        if (game.GetData().GetCountElementsInHolder(Data::DECK_INDEX) == 0) return "the waste is empty";
        game.ReverseDeck(false);
        return "";
    }

    Solitaire game;
    int draw;
    // Id of the face-down card uncovered by the last move, or NULL_CARD when no turn is owed.
    int pendingTurn = NULL_CARD;
};

}  // namespace

std::string verifyPair(const std::string& deal, const std::string& solution, int draw) {
    // The two lines are joined into a library of one pair, so the same parser reads them as pair
    // 0.
    SolutionAsset asset(deal + "\r\n" + solution + "\r\n");
    DealPair pair;
    try {
        pair = asset.Parse(0);
    } catch (const std::exception& e) {
        // A parse error is reported like a rule fault, through its message.
        return e.what();
    }
    return Replay(std::move(pair.cards), std::move(pair.commands), draw).run();
}

VerifyReport verifyLibrary(const std::string& text, int draw, int maxRecycles) {
    VerifyReport report;
    SolutionAsset asset(text);
    const std::vector<std::string>& lines = asset.Lines();
    std::string fileFault;
    // The empty case must come first, because back() needs at least one character.
    if (text.empty()) {
        fileFault = "the library is empty";
    } else if (text.back() != '\n') {
        // The split leaves an entry after the final line end, so a good file has an odd count: 2
        // pairs make 4 lines and 5 entries.
        fileFault = "the last line has no line end";
    } else if (lines.size() % 2 == 0) {
        fileFault = "the library has an odd number of lines";
    }
    if (!fileFault.empty()) {
        // A layout fault adds one to failed on top of the pairs, which are still replayed below.
        ++report.failed;
        report.faults.push_back(fileFault);
    }
    for (int i = 0; i < asset.Count(); ++i) {
        std::string fault;
        if (lines[2 * i].empty() || lines[2 * i].back() != '\r' || lines[2 * i + 1].empty() ||
            lines[2 * i + 1].back() != '\r') {
            fault = "a line does not end with CR LF";
        } else {
            try {
                DealPair pair = asset.Parse(i);
                int turns = 0;
                // Turns and records are counted before the commands are moved into the Replay two
                // lines down.
                for (const ContractCommand& c : pair.commands) turns += c.Action() == State::ReverseDeck;
                const int records = int(pair.commands.size());
                fault = Replay(std::move(pair.cards), std::move(pair.commands), draw).run();
                // The limit is tested only on a pair that wins; a negative maxRecycles switches it
                // off. Such a pair counts in both overRecycles and failed, and stays out of the
                // figures.
                if (fault.empty() && maxRecycles >= 0 && turns > maxRecycles) {
                    fault = "the solution turns the waste " + std::to_string(turns) + " times, more than " +
                            std::to_string(maxRecycles);
                    ++report.overRecycles;
                } else if (fault.empty()) {
                    report.records.push_back(records);
                    // Grows the tally to reach this index: 3 turns on an empty vector gives size
                    // 4, with zeros at 0 to 2.
                    if (report.recycles.size() <= size_t(turns)) report.recycles.resize(size_t(turns) + 1);
                    ++report.recycles[size_t(turns)];
                }
            } catch (const std::exception& e) {
                fault = e.what();
            }
        }
        if (fault.empty()) {
            ++report.passed;
        } else {
            ++report.failed;
            report.faults.push_back("pair " + std::to_string(i) + ": " + fault);
        }
    }
    return report;
}

std::string formatLibraryFigures(const VerifyReport& report) {
    if (report.records.empty()) return "no pair passed";
    // Sorts a copy, as the report keeps its records in library order.
    std::vector<int> r = report.records;
    std::sort(r.begin(), r.end());
    const size_t n = r.size();
    // An even count takes the mean of the middle two: 100, 110, 120, 130 gives 115.0.
    const double median = n % 2 ? r[n / 2] : (r[n / 2 - 1] + r[n / 2]) / 2.0;
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(1);
    o << "records per solution: median " << median << "; waste turns:";
    for (size_t k = 0; k < report.recycles.size(); ++k) {
        // n is the number of passed pairs and is not zero here, because the empty case returned
        // above.
        o << (k ? ", " : " ") << k << ": " << 100.0 * report.recycles[k] / double(n) << "%";
    }
    if (report.overRecycles) o << "; over the limit: " << report.overRecycles << " pairs";
    return o.str();
}

}  // namespace deals
