#pragma once
// The statistics of one game type on the statistics screen: eight labelled values in a card.
#include <string>

#include "platform/object.h"

class Text;

class StatsGroup : public Component {
public:
    void SetHighScores(const std::string& v);
    void SetGamesPlayed(const std::string& v);
    void SetGamesWon(const std::string& v);
    void SetWinRate(const std::string& v);
    void SetShortestTime(const std::string& v);
    void SetCurrentWinning(const std::string& v);
    void SetCurrentLosingStreak(const std::string& v);
    void SetMaxWinningStreak(const std::string& v);

    // Builds the card of `title` under `parent`, of `size` with its centre `offset` from the
    // parent's centre.
    static StatsGroup* Build(GameObject* parent, const std::string& name, const std::string& title,
                             Vector2 offset, Vector2 size);

    Text* HighScores = nullptr;
    Text* GamesPlayed = nullptr;
    Text* GamesWon = nullptr;
    Text* WinRate = nullptr;
    Text* ShortestTime = nullptr;
    Text* currentWinning = nullptr;
    Text* currentLosingStreak = nullptr;
    Text* maxWinningStreak = nullptr;
};
