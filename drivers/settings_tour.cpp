#include "drivers/settings_tour.h"

#include "economy/game_data_manager.h"
#include "economy/player_data.h"
#include "engine/debug_card_info.h"
#include "engine/solitaire.h"
#include "frame/gui_manager.h"
#include "platform/application.h"
#include "platform/input_queue.h"
#include "platform/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/world.h"
#include "screens/settings/settings_screen.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"

namespace {

constexpr double kStepPause = 0.6;  // in a window, so a person can follow

bool tableAtRest() {
    StageManager* sm = StageManager::Instance();
    auto* helper = SolitaireStageViewHelperClass::Instance();
    return sm && sm->GetSolitaire() && helper && !helper->IsDealing() && helper->IsSettled() &&
           !sm->isDealing;
}

int wasteCards() {
    int n = 0;
    if (auto* helper = SolitaireStageViewHelperClass::Instance())
        for (auto& c : helper->GetAllCards()) n += c.zone == IDebugCardInfo::Zone::Deck && c.zoneIndex == 1;
    return n;
}

// Where a control shows, in world units: the centre of its rectangle.
Vector2 centreOf(const GameObject* go) {
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform()))
        return rt->TransformPoint(rt->rect().center());
    return go->transform()->position().xy();
}

GameObject* screenObject(const std::string& name) {
    if (!GUIManager::Exists()) return nullptr;
    if (GameObject* go = GUIManager::Instance().FindUI(name)) return go;
    // A child screen (the shop) lies under the screen that opened it.
    for (auto& entry : GUIManager::Instance().stack())
        if (entry)
            for (auto& ch : entry->children())
                if (ch->name() == name && !ch->destroyPending()) return ch.get();
    return nullptr;
}

}  // namespace

void SettingsTour::Install(World& world, bool headless) {
    (void)world;
    GameObject* go = GameObject::Create("SettingsTour");
    go->DontDestroyOnLoad();
    go->AddComponent<SettingsTour>(headless);
    Log::Info("autoplay: settings");
}

void SettingsTour::Start() {
    StartCoroutine(Run(this));
}

void SettingsTour::OnDestroy() {
    if (registered) GameEndWindowsLink::Clear(this);
}

void SettingsTour::press(int type, Vector2 world) {
    InputEvent e;
    e.type = InputEvent::Type(type);
    e.position = Screen::WorldToScreen(world);
    World::Current()->Service<InputQueue>().Push(e);
}

bool SettingsTour::answer(const std::string& caption) {
    for (auto& b : lastDialog.buttons)
        if (b.text == caption && b.action) {
            auto action = b.action;
            lastDialog = {};
            action();
            return true;
        }
    return false;
}

Routine SettingsTour::Pause(bool headless) {
    co_await Wait(headless ? 0.1 : kStepPause);
}

Routine SettingsTour::Click(SettingsTour* self, std::string screen, std::string path) {
    GameObject* root = screenObject(screen);
    GameObject* target = root ? root->FindChild(path) : nullptr;
    if (!target) {
        Log::Warn("tour: no " + screen + "/" + path);
        co_return;
    }
    co_await ClickAt(self, centreOf(target));
}

Routine SettingsTour::ClickAt(SettingsTour* self, Vector2 at) {
    self->press(int(InputEvent::Type::PointerDown), at);
    co_await NextFrame();
    self->press(int(InputEvent::Type::PointerUp), at);
    co_await NextFrame();
    co_await Pause(self->headless);
}

Routine SettingsTour::OpenSettings(SettingsTour* self) {
    GameObject* hud = GameObject::Find("HUD");
    GameObject* options = hud ? hud->FindDeep("Options") : nullptr;
    if (options && options->activeInHierarchy()) {
        Log::Info("tour: the options button");
        co_await ClickAt(self, centreOf(options));
    } else {
        // No HUD on this table: the screen by its name, as the options button opens it.
        GUIManager::Instance().ShowUI<SettingsScreen>("SettingsScreen", false, false, nullptr);
        co_await NextFrame();
    }
    if (screenObject("SettingsScreen")) Log::Info("tour: settings open");
    co_await Pause(self->headless);
}

Routine SettingsTour::Run(SettingsTour* self) {
    auto& settings = GameSettings::Instance();
    {
        auto dealt = Until([] { return tableAtRest(); });
        co_await dealt;
    }
    co_await Pause(self->headless);

    // The guide of the first entries covers the table: closed with its button.
    if (GameObject* guide = GameObject::Find("GuideScreen")) {
        if (GameObject* close = guide->FindDeep("Close")) co_await ClickAt(self, centreOf(close));
        auto gone = Until([] { return GameObject::Find("GuideScreen") == nullptr; });
        co_await gone;
        co_await Pause(self->headless);
    }
    // The day's gift screen follows the guide once a day: closed with its button too.
    if (GameObject* gifts = GameObject::Find("OnlineTaskScreen")) {
        if (GameObject* close = gifts->FindDeep("CloseBtn")) co_await ClickAt(self, centreOf(close));
        auto gone = Until([] { return GameObject::Find("OnlineTaskScreen") == nullptr; });
        co_await gone;
        co_await Pause(self->headless);
    }

    // The settings from the HUD's options button: draw three, confirmed with a video.
    co_await OpenSettings(self);
    // Without the HUD's dialog window the tour takes the confirmation itself.
    if (!GameEndWindowsLink::IsSet()) {
        GameEndWindowsLink::Set(self);
        self->registered = true;
    }
    co_await Click(self, "SettingsScreen", "Panel/DrawThree");
    if (self->registered) {
        if (!self->answer("Play")) Log::Warn("tour: no confirmation asked");
    } else if (GameObject* dialog = GUIManager::Instance().topScreen()) {
        // The dialog window: its first button is "Play".
        if (GameObject* play = dialog->FindDeep("Button0")) co_await ClickAt(self, centreOf(play));
    }
    {
        auto confirmed = Until([&settings] { return !settings.isOneCardSet; });
        co_await confirmed;
    }
    Log::Info("tour: draw three set");
    co_await Pause(self->headless);
    co_await Click(self, "SettingsScreen", "Panel/DoneBtn");
    {
        auto closed = Until([] { return screenObject("SettingsScreen") == nullptr; });
        co_await closed;
    }

    // A new deal (through the new-game screen's video), and a tap on the stock.
    const Solitaire* before = StageManager::Instance()->GetSolitaire();
    InputEvent key;
    key.type = InputEvent::Type::KeyDown;
    key.key = 'n';
    World::Current()->Service<InputQueue>().Push(key);
    key.type = InputEvent::Type::KeyUp;
    World::Current()->Service<InputQueue>().Push(key);
    // N opens the new-game screen; its video deals.
    {
        auto asked = Until([] { return screenObject("ChangeAgainScreen") != nullptr; });
        co_await asked;
    }
    Log::Info("tour: the new-game screen");
    co_await Pause(self->headless);
    co_await Click(self, "ChangeAgainScreen", "Panel/YesBtn");
    {
        auto dealt =
            Until([before] { return StageManager::Instance()->GetSolitaire() != before && tableAtRest(); });
        co_await dealt;
    }
    co_await Pause(self->headless);
    const int waste = wasteCards();
    const Vector2 stock = centreOf(SolitaireStageViewHelperClass::Instance()->GetStockStack()->gameObject());
    self->press(int(InputEvent::Type::PointerDown), stock);
    co_await NextFrame();
    self->press(int(InputEvent::Type::PointerUp), stock);
    co_await Wait(0.2);
    {
        auto settled = Until([] { return tableAtRest(); });
        co_await settled;
    }
    Log::Info("tour: the stock drew " + std::to_string(wasteCards() - waste));

    // The shop from the settings: the first card back, bought and applied.
    co_await OpenSettings(self);
    co_await Click(self, "SettingsScreen", "Panel/SkinsBtn");
    co_await Click(self, "SkinShopScreen", "Panel/CardBackList/Content/Item 0/BuyBtn");
    co_await Click(self, "SkinShopScreen", "Panel/CardBackList/Content/Item 0/ApplyBtn");
    {
        auto applied = Until([] { return GameDataManager::Instance().playerData().mCardBackSet == 0; });
        co_await applied;
    }
    Log::Info("tour: card back 0 applied");
    co_await Pause(self->headless);
    co_await Click(self, "SkinShopScreen", "Panel/BackBtn");
    co_await Click(self, "SettingsScreen", "Panel/DoneBtn");
    {
        auto closed = Until([] { return screenObject("SettingsScreen") == nullptr; });
        co_await closed;
    }
    Log::Info("tour: done");
    co_await Wait(2.0);
    Application::Quit();
}
