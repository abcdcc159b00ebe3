/*
 * Builds every table action as a pair: an engine command for the manager and a view command for
 * the viewer. The engine half comes first, so it runs before the view follows and is undone after
 * it. Building only reads the engine and the table; nothing moves until the result is executed.
 * What is read, such as parents and uncovered cards, is fixed in the command at that moment.
 */
#include "table/command_builder.h"

#include "engine/solitaire.h"
#include "table/commands_pair.h"
#include "table/solit_commands.h"
#include "table/view_commands.h"

namespace {
std::shared_ptr<ICommand> Pair(std::shared_ptr<ICommand> a, std::shared_ptr<ICommand> b) {
    return std::make_shared<CommandsPair>(std::move(a), std::move(b));
}
}  // namespace

std::shared_ptr<ICommand> CommandBuilder::CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where,
                                                                                int id_view_parent,
                                                                                bool isOpen, bool anim,
                                                                                int id_view_where) {
    // Read before the move runs, because afterwards the engine no longer has the card on the pile
    // it left.
    const int enginParent = solitaire->GetParentID(id_who);
    std::shared_ptr<ICommand> engine =
        std::make_shared<MoveCardSolitCommand>(manager, id_who, id_where, enginParent);
    std::shared_ptr<ICommand> view = std::make_shared<MoveCardCommand>(
        viewer, id_who, id_view_where != 0 ? id_view_where : id_where, id_view_parent, anim);
    // NULL_CARD means the move uncovers nothing to turn. Otherwise the turn is nested inside each
    // half, giving the order engine move, engine turn, view move, view turn. The engine turns the
    // card it named, the view turns id_view_parent.
    const int uncovered = solitaire->ShouldOpenDownCard(id_who);
    if (uncovered != NULL_CARD) {
        engine = Pair(engine, std::make_shared<TurnCardSolitCommand>(manager, uncovered, solitaire));
        view = Pair(view, std::make_shared<TurnCardCommand>(viewer, id_view_parent, isOpen));
    }
    std::shared_ptr<ICommand> result = Pair(engine, view);
    // Only a card not yet marked as having reached a foundation is paid for. The mark is set in
    // the same pair as the payment, so undoing the move takes back both, and a card that leaves
    // and returns is not paid twice.
    if (solitaire->IsIdInThronOrThronBase(id_where) && !solitaire->GetThronCardMove(id_who)) {
        result = Pair(result, Pair(std::make_shared<ScoringCommand>(manager, HI_PAYMENT, id_where),
                                   std::make_shared<SetThronCradCommand>(manager, id_who)));
    }
    return result;
}

std::shared_ptr<ICommand> CommandBuilder::CreateShiftDeckCommand() {
    return Pair(std::make_shared<ShiftDeckSolitCommand>(manager),
                std::make_shared<ShiftDeckCommand>(viewer, true));
}

std::shared_ptr<ICommand> CommandBuilder::CreateShiftDeckCommand(int times) {
    // Nesting makes several draws one command, so a single undo takes back all of them.
    if (times == 2) return Pair(CreateShiftDeckCommand(), CreateShiftDeckCommand());
    if (times == 3)
        return Pair(CreateShiftDeckCommand(), Pair(CreateShiftDeckCommand(), CreateShiftDeckCommand()));
    return CreateShiftDeckCommand();
}

std::shared_ptr<ICommand> CommandBuilder::CreateTurnDeckCommand() {
    return Pair(std::make_shared<TurnDeckSolitCommand>(manager),
                std::make_shared<TurnDeckCommand>(viewer, true));
}

std::shared_ptr<ICommand> CommandBuilder::CreateUnitarMoveCommand(int id_who, int id_where,
                                                                  int id_view_parent, bool anim) {
    return Pair(
        std::make_shared<MoveCardSolitCommand>(manager, id_who, id_where, solitaire->GetParentID(id_who)),
        std::make_shared<MoveCardCommand>(viewer, id_who, id_where, id_view_parent, anim));
}

std::shared_ptr<ICommand> CommandBuilder::CreateUnitarTurnCardCommand(int id_who) {
    return Pair(std::make_shared<TurnCardSolitCommand>(manager, id_who, solitaire),
                std::make_shared<TurnCardCommand>(viewer, id_who, true));
}

// Falls back to the engine's parent when there is no table view, the card has no item there, or
// its item has no parent card.
int CommandBuilder::ViewParentOf(int id) const {
    if (const ICardTableView* table = solitaire->GetLogic().GetTableView()) {
        if (const ICardItem* item = table->FindCardItem(id))
            if (const ICardItem* below = item->parentCard()) return below->Id();
    }
    return solitaire->GetParentID(id);
}

std::vector<std::shared_ptr<ICommand>> CommandBuilder::ConvertContractCommandToICommand(
    const std::vector<ContractCommand>& contractComands, bool isOneCard) {
    using State = ContractCommand::State;
    std::vector<std::shared_ptr<ICommand>> list;
    for (const ContractCommand& c : contractComands) {
        switch (c.Action()) {
            case State::Move:
                list.push_back(CreateUnitarMoveCommand(c.IdFrom(), c.IdTo(), ViewParentOf(c.IdFrom()), true));
                break;
            case State::TurnCard:
                list.push_back(CreateUnitarTurnCardCommand(c.IdFrom()));
                break;
            case State::ShiftDeckOnece:
                list.push_back(CreateShiftDeckCommand());
                break;
            case State::ShiftDeckTwice:
            case State::ShiftDeckThird: {
                const int times = c.Action() == State::ShiftDeckTwice ? 2 : 3;
                // In a one-card game each draw is its own list entry and so plays as its own step:
                // ShiftDeckThird adds three entries. Otherwise it adds one entry that draws three
                // at once.
                if (isOneCard) {
                    for (int i = 0; i < times; ++i) list.push_back(CreateShiftDeckCommand());
                } else {
                    list.push_back(CreateShiftDeckCommand(times));
                }
                break;
            }
            case State::ReverseDeck:
                list.push_back(CreateTurnDeckCommand());
                break;
            // Other actions add nothing, so list positions need not match those of the contract
            // commands.
            default:
                break;
        }
    }
    return list;
}
