#pragma once
// The view half of a move: commands that change the card objects through the table view.
#include "table/i_command.h"
#include "table/i_view_base_commands.h"

class ViewCommand : public ICommand {
public:
    explicit ViewCommand(IViewBaseCommands* viewer) : viewer(viewer) {}

protected:
    IViewBaseCommands* viewer;
};

// Lays a card (with the cards on it) onto another card or slot; its undo lays it back onto the
// object it lay on. While a saved game is replayed nothing moves on screen: the restore places the
// cards itself.
class MoveCardCommand : public ViewCommand {
public:
    MoveCardCommand(IViewBaseCommands* viewer, int id, int dest_id, int parent_id, bool animation)
        : ViewCommand(viewer), id(id), dest_id(dest_id), parent_id(parent_id), animation(animation) {}
    void execute() override;
    void unexecute() override;
    int id, dest_id, parent_id;
    bool animation;
    bool executed = false;
};

// Shows the card face up; its undo gives back the face it had when the command was built.
class TurnCardCommand : public ViewCommand {
public:
    TurnCardCommand(IViewBaseCommands* viewer, int id, bool open) : ViewCommand(viewer), id(id), open(open) {}
    void execute() override;
    void unexecute() override;
    int id;
    bool open;
    bool executed = false;
};

// The view half of the magic wand's pull: the card, face up, from under the cards lying on it onto
// its pile's top. Its undo turns it back to the face `open` it had and puts it back onto
// `parent_id`, under the cards that lie there.
class LiftCardCommand : public ViewCommand {
public:
    LiftCardCommand(IViewBaseCommands* viewer, int id, int parent_id, bool open)
        : ViewCommand(viewer), id(id), parent_id(parent_id), open(open) {}
    void execute() override;
    void unexecute() override;
    int id, parent_id;
    bool open;
    bool executed = false;
};

class ShiftDeckCommand : public ViewCommand {
public:
    ShiftDeckCommand(IViewBaseCommands* viewer, bool forward) : ViewCommand(viewer), forward(forward) {}
    void execute() override;
    void unexecute() override;
    bool forward;
    bool executed = false;
};

class TurnDeckCommand : public ViewCommand {
public:
    TurnDeckCommand(IViewBaseCommands* viewer, bool forward) : ViewCommand(viewer), forward(forward) {}
    void execute() override;
    void unexecute() override;
    bool forward;
    bool executed = false;
};

// The hint: the card flies towards its target and back. Nothing to undo.
class MoveHintCommand : public ViewCommand {
public:
    MoveHintCommand(IViewBaseCommands* viewer, int id, int dest_id)
        : ViewCommand(viewer), id(id), dest_id(dest_id) {}
    void execute() override;
    void unexecute() override {}
    int id, dest_id;
};

// A refused move. Never recorded, so its undo is a programming error.
class ShakeCardCommand : public ViewCommand {
public:
    ShakeCardCommand(IViewBaseCommands* viewer, int id) : ViewCommand(viewer), id(id) {}
    void execute() override;
    void unexecute() override;
    int id;
};
