/*
 * Hands the lower services small adapters that answer from the stage manager, the player record
 * and the game settings. The adapters keep no copies, so each question sees the current values.
 */
#include "app/service_links.h"

#include "economy/game_data_manager.h"
#include "services/game_facts.h"
#include "sound/sound.h"
#include "table/game_progress.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"

namespace {
class TableFacts : public IGameFacts {
public:
    void SetCashType(bool show) override { StageManager::SetCashType(show); }
    bool ShowMoney() const override { return StageManager::showMoney; }
    // Without a player record there is no gift to remind of.
    bool GotNextLoginGift() const override {
        auto& data = GameDataManager::Instance().mPlayerData;
        return !data || data->mGetNextLoginGift;
    }
    int64_t CreatTime() const override {
        auto& data = GameDataManager::Instance().mPlayerData;
        // Without a player record the time is 0.
        return data ? data->creatTime : 0;
    }
};

class SettingsSoundSwitch : public ISoundSwitch {
public:
    bool IsSoundOn() const override { return GameSettings::Instance().isSoundSet; }
};
}  // namespace

void ConnectServices() {
    // The links receive plain pointers, so the adapters are static and stay valid after this
    // function returns.
    static TableFacts facts;
    static SettingsSoundSwitch soundSwitch;
    GameFacts::Set(&facts);
    Sound::SetSwitch(&soundSwitch);
    // BackgroundMusic() returns a reference to the stored handler, which is replaced here.
    GameProgress::BackgroundMusic() = [](bool on) {
        if (on)
            Sound::Instance()->OpenBGM();
        else
            Sound::Instance()->CloseBGM();
    };
}
