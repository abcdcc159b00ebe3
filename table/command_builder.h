#pragma once
// Builds the command trees of the table: a player's move with the turn of the card it uncovers and
// the foundation payment, draws, recycles, and the command list of a stored solution.
#include <memory>
#include <vector>

#include "engine/contract_command.h"
#include "table/i_command.h"
#include "table/i_manager_base_commands.h"
#include "table/i_view_base_commands.h"

class Solitaire;

class CommandBuilder {
public:
    static constexpr int LOW_PAYMENT = 1;
    static constexpr int HI_PAYMENT = 1;  // a card's first arrival on a foundation

    // The engine is the one of the current deal; a new builder is made for every deal.
    CommandBuilder(Solitaire* solitaire, IManagerBaseCommands* manager, IViewBaseCommands* viewer)
        : solitaire(solitaire), manager(manager), viewer(viewer) {}

    // `id_view_parent` is what the card lies on in the view now, `isOpen` that object's face.
    // `id_view_where`, when not 0, is where the view lays the card when that differs from the
    // engine's `id_where` (the waste, for a card the engine appends to its deck list).
    std::shared_ptr<ICommand> CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where,
                                                                    int id_view_parent, bool isOpen,
                                                                    bool anim, int id_view_where = 0);
    std::shared_ptr<ICommand> CreateShiftDeckCommand();
    // 2 and 3 draw that many cards; any other count draws one.
    std::shared_ptr<ICommand> CreateShiftDeckCommand(int times);
    std::shared_ptr<ICommand> CreateTurnDeckCommand();
    std::shared_ptr<ICommand> CreateUnitarMoveCommand(int id_who, int id_where, int id_view_parent,
                                                      bool anim);
    std::shared_ptr<ICommand> CreateUnitarTurnCardCommand(int id_who);
    // The whole solution at once; the view parents are read from the table as it is now.
    std::vector<std::shared_ptr<ICommand>> ConvertContractCommandToICommand(
        const std::vector<ContractCommand>& contractComands, bool isOneCard);

    Solitaire* solitaire;
    IManagerBaseCommands* manager;
    IViewBaseCommands* viewer;

private:
    // What the card lies on in the table the rules read (the view once it is set).
    int ViewParentOf(int id) const;
};
