/*
 * Passes HUD input across an abstract boundary: presses go out as calls without arguments or
 * results, while CheckCanUndoCommands is the one member that hands an answer back.
 */
#pragma once
// What the HUD's buttons ask of the stage manager.

class IHUDActions {
public:
    virtual ~IHUDActions() = default;
    virtual void OnBackToMenuPressed() = 0;
    virtual void OnStorePressed() = 0;
    virtual void OnSolutionPressed() = 0;
    virtual void OnNewGamePressed() = 0;
    virtual void OnRestartPressed() = 0;
    virtual void OnHintsPressed() = 0;
    virtual void OnUndoPressed() = 0;
    virtual void OnMagicBanPressed() = 0;
    virtual bool CheckCanUndoCommands() = 0;
    virtual void OnNoUsefulHintsPressed() = 0;
    virtual void OnExitSolution() = 0;
};
