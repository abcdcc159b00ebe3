#pragma once
// The game in progress, kept across runs: the steps the player took since the deal ("ClickCard")
// and where every card lies ("DataInMatch"), both in the preferences. The component of the table
// scene appends a step at every player action and drops one at every undo, rewrites both strings
// whenever a card settles, clears them when a game ends, and restores a saved game when the scene
// starts: the deal is made again from the stored pair, the steps are replayed through the stage
// manager (the rules engine follows them; the wallet is not paid twice), the table is laid out from
// the snapshot, and the engine and the view are compared card by card. A saved game that does not
// fit (a step the table refuses, a snapshot that disagrees, text that does not parse) is kept aside
// as "<key>.corrupt" with a log line, and a new deal is made.
#include <string>
#include <vector>

#include "frame/play_world.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "table/continue_match_link.h"
#include "table/data_card_resume.h"

class ContinueModeGame : public Component, public IContinueMatch, public IResumeLoader {
public:
    static constexpr double kReplayDelay = 0.1;  // seconds after the cards are built, before the replay
    static constexpr double kSettleDelay = 1.0;  // seconds after the layout, before the table is live
    static constexpr const char* kStepsKey = "ClickCard";
    static constexpr const char* kSnapshotKey = "DataInMatch";

    static inline ContinueModeGame* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- IContinueMatch
    bool LoadSuccess() const override { return loadSuccess; }
    bool HasDataInMatch() const override { return isDataInMatch; }
    bool IsLoadingContinueMatchData() const override { return mIsLadingContinueMatchData; }
    void UndoCardInMatch() override;
    void SaveDataCardInMatch() override { SaveDataCardInMatch(false); }
    void StartLoadContinueMatch() override;
    void ClearAllDataCard(bool resetGameData) override;
    void AddDataStep(int id, int target, int parent, bool parentOpen, int parentType) override;

    // ---- IResumeLoader (the resume cover)
    bool* LoadedFlag() override { return &loadSuccess; }

    // Rewrites both strings from the table; with `stringEmpty` the snapshot is written empty.
    void SaveDataCardInMatch(bool stringEmpty);
    void AddDataGroup(DataCardResumeGroup group) { dataInMatch.push_back(std::move(group)); }
    void ClearDataGroup() { dataInMatch.clear(); }
    void SetLoadSuccess(bool value) { loadSuccess = value; }
    // Lays the table out from the snapshot.
    void DealCardContinueMode();
    Routine LoadContinueMatch();

    // Whether the preferences hold a saved game (read before the table scene exists, so that
    // start-up keeps the saved deal pair).
    static bool HasSavedGame();

    std::vector<DataCardResumeGroup> dataInMatch;  // the snapshot, one group per slot
    DataCardResumeGroup dataUserClickCard;         // the step log
    bool loadSuccess = false;                      // the table is live
    bool isDataInMatch = false;                    // a snapshot was found at scene start
    bool mIsLadingContinueMatchData = false;       // the saved steps are being replayed

private:
    void readSaved();
    // Replays the step log; false at the first step the table refuses.
    bool replaySteps(std::string& why);
    // Keeps the saved strings aside, forgets the saved game and deals anew.
    void discard(const std::string& why);
};
