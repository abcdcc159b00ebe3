#include "app/game_entry.h"

#include "frame/app_const.h"
#include "frame/app_facade.h"
#include "platform/application.h"
#include "platform/log.h"

void GameEntry::InitDataM() {
    m_game->SetMainComponent(this);
    gameObject()->DontDestroyOnLoad();
    AppFacade::Instance().StartUp();
    // The desktop has no screen sleep to keep off; the frame rate is ours to set.
    Application::SetTargetFrameRate(AppConst::GameFrameRate);
}

void GameEntry::OnDestroy() {
    Log::Info("OnDestroy");
    m_game->Terminate();
}
