/*
 * Turns deal numbers, counted from 1, into the deal pair stored in the settings, and starts games
 * from that pair. Choose copies the pair out of the current draw mode's library together with its
 * number and draw mode; Current and Label read those fields back. PlayDeal checks the range, drops
 * the saved game, chooses the pair and calls PlayerPrefAPI::Set before it deals, while ReplayDeal
 * deals the stored pair again. A start-up number waits in a static of its own until TakeStartDeal
 * collects it.
 */
#include "table/deal_numbers.h"

#include <exception>
#include <string>

#include "economy/game_data_manager.h"
#include "engine/deal_library.h"
#include "platform/log.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/player_pref_api.h"
#include "table/stage_manager.h"

namespace {
int& startDeal() {
    static int number = 0;
    return number;
}

// The library of a draw mode as the dealing reads it: through the installed loader, else straight
// from the settings' resource.
SolutionAsset library(bool isOneCard) {
    // Only a DealLibraryError leads to the second source. Whatever that one throws goes on to the
    // callers, LibrarySize and Choose, which catch std::exception.
    try {
        return SolutionAsset(isOneCard);
    } catch (const DealLibraryError&) {
        return SolutionAsset(GameSettings::Instance().LoadDealLibrary(isOneCard));
    }
}

// Starts a new game of the stored deal with fresh counters.
void dealStored() {
    GameDataManager::Instance().RestSingleData();
    if (StageManager* stage = StageManager::Instance())
        stage->GeneralNewGame();
    else
        Log::Warn("no table to deal on");
}
}  // namespace

int DealNumbers::LibrarySize(bool isOneCard) {
    try {
        return library(isOneCard).Count();
    } catch (const std::exception& e) {
        Log::Error(std::string("deal library unreadable: ") + e.what());
        return 0;
    }
}

bool DealNumbers::InRange(int number) {
    return number >= 1 && number <= LibrarySize(GameSettings::Instance().isOneCardSet);
}

bool DealNumbers::Choose(int number) {
    GameSettings& s = GameSettings::Instance();
    try {
        SolutionAsset asset = library(s.isOneCardSet);
        if (number < 1 || number > asset.Count()) {
            Log::Error("no deal " + std::to_string(number) + " in a library of " +
                       std::to_string(asset.Count()) + " deals");
            return false;
        }
        // Parse counts from 0, so deal 17 is pair 16. It runs before the first write to the
        // settings: if it throws, the old pair and its number stay together.
        DealPair pair = asset.Parse(number - 1);
        s.calendarData = pair.strings;
        s.dealNumber = number;
        s.dealNumberOneCard = s.isOneCardSet;
        return true;
    } catch (const std::exception& e) {
        Log::Error("deal " + std::to_string(number) + " cannot be dealt: " + e.what());
        return false;
    }
}

int DealNumbers::Current() {
    const GameSettings& s = GameSettings::Instance();
    // The same number names another pair in the other library, so deal 17 stored in draw one reads
    // as 0 after a switch to draw three.
    if (s.dealNumber < 1 || s.calendarData[0].empty() || s.dealNumberOneCard != s.isOneCardSet) return 0;
    return s.dealNumber;
}

std::string DealNumbers::Label() {
    const std::string draw = GameSettings::Instance().isOneCardSet ? "Draw 1" : "Draw 3";
    const int number = Current();
    return number > 0 ? "Deal " + std::to_string(number) + " \xC2\xB7 " + draw : draw;
}

void DealNumbers::SetStartDeal(int number) {
    startDeal() = number;
}

int DealNumbers::TakeStartDeal() {
    const int number = startDeal();
    startDeal() = 0;
    return number;
}

bool DealNumbers::PlayDeal(int number) {
    // Tested before anything is cleared, so a number out of range leaves the game in progress
    // alone.
    if (!InRange(number)) return false;
    // The game in progress is given up; its deal goes with it.
    ContinueMatchLink::ClearAllDataCard(false);
    if (!Choose(number)) return false;
    PlayerPrefAPI::Set();
    dealStored();
    return true;
}

void DealNumbers::ReplayDeal() {
    // The saved game goes, the deal and its number stay.
    ContinueMatchLink::ClearAllDataCard(false);
    dealStored();
}
