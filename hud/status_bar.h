#pragma once
// One strip of counters on the HUD: moves, time, score, coins, money and phone pieces. A layout
// may leave out any of the texts; a missing one is skipped.
#include "platform/object.h"

class Text;

class StatusBar : public Component {
public:
    // Moves, time and score back to 0; coins, money and pieces from the player record.
    void reset();
    void move(int value);
    void time(int seconds);  // "mm:ss", minutes may grow past 99
    void score(int value);
    void mGold(double value);
    void mCash(float value);  // "$" and the float's shortest text
    void mIphonePiece(int value);
    // Refreshes coins, money and pieces from the player record (the flags choose nothing here:
    // the HUD shows and hides the counters' groups itself).
    void SetVisibility(bool moves, bool time, bool score);

    void DrawGoldToMoney();
    void DrawCashToMoney();

    int moveValue() const { return _move; }
    int timeValue() const { return _time; }
    int scoreValue() const { return _score; }
    double goldValue() const { return _gold; }
    float cashValue() const { return _cash; }
    int pieceValue() const { return _iphonePiece; }

    // The texts and the groups that hold a counter with its label.
    Text* moveText = nullptr;
    Text* timeText = nullptr;
    Text* scoreText = nullptr;
    Text* goldText = nullptr;
    Text* cashText = nullptr;
    Text* pieceText = nullptr;
    GameObject* moveContainer = nullptr;
    GameObject* timeContainer = nullptr;
    GameObject* scoreContainer = nullptr;

    // The text of a double or float as the game writes numbers: shortest form, no ".0".
    static std::string NumberText(double value);
    static std::string NumberText(float value);
    static std::string TimeText(int seconds);

private:
    int _move = 0, _time = 0, _score = 0;
    double _gold = 0;
    float _cash = 0;
    int _iphonePiece = 0;
};
