#pragma once
// What the table asks of the saved game in progress. The saved-game component registers itself
// here; while none is registered the table is live, nothing is being restored and nothing is kept
// but the stored deal pair, which is forgotten when the next deal must be a new one.

class IContinueMatch {
public:
    virtual ~IContinueMatch() = default;
    // The table is live: engine-changing commands act (false while a saved game is replayed).
    virtual bool LoadSuccess() const = 0;
    // A saved game was found when the table scene started.
    virtual bool HasDataInMatch() const = 0;
    // The saved steps are being replayed right now.
    virtual bool IsLoadingContinueMatchData() const = 0;
    // An undone player command drops its recorded step.
    virtual void UndoCardInMatch() = 0;
    // A card was laid on the table for good: rewrite the saved game.
    virtual void SaveDataCardInMatch() = 0;
    // The view has built the cards of a saved game at the stock: replay the saved steps.
    virtual void StartLoadContinueMatch() = 0;
    // Drops the saved game and, with `resetGameData`, the stored deal (ClearAllDataCard).
    virtual void ClearAllDataCard(bool resetGameData) = 0;
    // One player step: the card, its target, the pile it left, that pile's open state and its
    // special type (AddDataStep).
    virtual void AddDataStep(int id, int target, int parent, bool parentOpen, int parentType) = 0;
};

class ContinueMatchLink {
public:
    // The owner unregisters (null) before it goes away; a registration ends with its world.
    static void Set(IContinueMatch* match);
    static IContinueMatch* Get();

    static bool LoadSuccess() { return !Get() || Get()->LoadSuccess(); }
    static bool HasDataInMatch() { return Get() && Get()->HasDataInMatch(); }
    static bool IsLoadingContinueMatchData() { return Get() && Get()->IsLoadingContinueMatchData(); }
    static void UndoCardInMatch() {
        if (Get()) Get()->UndoCardInMatch();
    }
    static void SaveDataCardInMatch() {
        if (Get()) Get()->SaveDataCardInMatch();
    }
    static void ClearAllDataCard(bool resetGameData);
    static void AddDataStep(int id, int target, int parent, bool parentOpen, int parentType) {
        if (Get()) Get()->AddDataStep(id, target, parent, parentOpen, parentType);
    }
};
