#include "hud/hud_links.h"

#include "frame/gui_manager.h"
#include "hud/i_data_screen.h"
#include "sound/sound.h"

void HudOpenScreen(const std::string& name, bool isPop, bool isHide) {
    GUIManager::Instance().ShowUI<UIBase>(name, isPop, isHide, [](UIBase* screen) {
        if (auto* s = dynamic_cast<IDataScreen*>(screen)) s->InitDataM();
    });
}

void HudClickSound() {
    if (Sound* sound = Sound::Instance()) sound->Play("Up");
}
