#pragma once
// What the table asks of the saved game in progress. The saved-game component registers itself
// here; while none is registered the table is live, nothing is being restored and nothing is kept.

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
};

class ContinueMatchLink {
public:
    // The owner unregisters (null) before it goes away.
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
};
