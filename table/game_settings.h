#pragma once
// The one settings object of the game: the player's options, the state of the current deal that
// survives a restart, and a few run-time flags shared by the table, the HUD and the menus.
// Loaded once from the asset settings/GameSettings.json.
#include <array>
#include <string>
#include <vector>

enum class OrientationType { Auto = 0, Portrait = 1, LandSpace = 2 };
enum class MedalType { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
// How fast the table's cards move: the deal, the moves, auto-complete and the win dance. Only the
// look follows it; the rules and their timers (the auto-complete offer, the win) do not.
enum class AnimationSpeed { Normal = 0, Fast = 1, Instant = 2 };

class GameSettings {
public:
    // Loads the asset on first use; throws std::runtime_error("Asset can't found") without it.
    static GameSettings& Instance();
    // Forgets the loaded settings (tests start each case from the asset).
    static void Reset();

    OrientationType orientationType = OrientationType::Portrait;
    bool isSoundSet = true;
    bool isStandardSet = true;
    bool isVegasSet = false;
    bool isCumulativeVegasSet = false;
    bool isOneCardSet = true;
    bool isAutoTapMoveSet = true;
    bool isAutoHintSet = true;
    bool isHandSet = false;
    bool isScoreSet = true;
    bool isMoveTimeSet = false;
    bool isEffectSet = true;
    bool randomDeal = false;
    bool isSolutionMode = false;
    bool isAutoCompleteSet = true;
    bool isCongratsScreenSet = true;
    bool isVerdictSet = true;  // the live verdict of the solver on the table
    AnimationSpeed animationSpeed = AnimationSpeed::Normal;
    int scoreComulativeVegasOne = 0;
    int scoreComulativeVegasThree = 0;
    int danceCurrentCounter = 0;
    int countDeckTurn = 0;
    std::vector<int> calendarRankLevelUp;
    int danceTotalCounter = 0;
    int overflowRecordLimit = 0;
    std::string textAssetOneCard;     // resource path of the draw-one deal library
    std::string textAssetThreeCards;  // resource path of the draw-three deal library
    std::string url;
    std::string deviceUniqueIdentifier;
    std::string playerName;
    int startDay = 0, startMonth = 0, startYear = 0;
    float mOffLineTime = 0;
    int cellCurrentDay = 0;
    bool isCalendarGame = false;
    bool isGameWon = false;
    std::array<std::string, 2> calendarData;  // deal string, solution string; empty: deal anew
    int dealNumber = 0;                       // the stored deal's place in its library, from 1; 0 unknown
    bool dealNumberOneCard = true;            // which library dealNumber counts in
    int calendarGameDay = 0, calendarGameMonth = 0, calendarGameYear = 0;
    int calendarTryEarnPoints = 0;
    bool calendarIsOneCardSet = false;
    bool isGameStarted = false;
    bool isMenu = false;
    bool isCriticalChanges = false;
    bool isSocial = false;

    // Drops the stored deal and its number: the next deal is a new one.
    void ForgetDeal() {
        calendarData = {"", ""};
        dealNumber = 0;
    }

    // The share of its normal time that a card animation takes at the chosen speed: 1 normal,
    // 0.4 fast, 0 instant (the motion ends on the next frame).
    float AnimationTimeScale() const {
        switch (animationSpeed) {
            case AnimationSpeed::Fast:
                return 0.4f;
            case AnimationSpeed::Instant:
                return 0.f;
            default:
                return 1.f;
        }
    }

    // The text of the deal library of the current draw mode; empty when it cannot be read.
    std::string LoadDealLibrary(bool isOneCard) const;

    static constexpr auto Fields();
};
