#include "app/settings_tour.h"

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

// False while the stage manager, its game or the view helper does not exist yet, so a wait on it
// can begin before the table is built. The helper and the stage manager each have a dealing flag,
// and both must be down.
bool tableAtRest() {
    StageManager* sm = StageManager::Instance();
    auto* helper = SolitaireStageViewHelperClass::Instance();
    return sm && sm->GetSolitaire() && helper && !helper->IsDealing() && helper->IsSettled() &&
           !sm->isDealing;
}

int wasteCards() {
    int n = 0;
    // Each comparison adds 0 or 1, so the sum is the number of cards in the deck zone at index 1.
    // Without a helper it is 0.
    if (auto* helper = SolitaireStageViewHelperClass::Instance())
        for (auto& c : helper->GetAllCards()) n += c.zone == IDebugCardInfo::Zone::Deck && c.zoneIndex == 1;
    return n;
}

// Where a control shows, in world units: the centre of its rectangle.
Vector2 centreOf(const GameObject* go) {
    // The centre is in the rectangle's own coordinates and has to be transformed to the world. An
    // object without a rectangle falls back to its position.
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform()))
        return rt->TransformPoint(rt->rect().center());
    return go->transform()->position().xy();
}

GameObject* screenObject(const std::string& name) {
    // Asked first so that a mere lookup does not go on to Instance() when there is no manager.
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
    // The coroutine runs on this object, which therefore has to survive the change from the launch
    // scene to the table.
    go->DontDestroyOnLoad();
    go->AddComponent<SettingsTour>(headless);
    Log::Info("autoplay: settings");
}

void SettingsTour::Start() {
    if (!GameEndWindowsLink::IsSet()) {
        GameEndWindowsLink::Set(this);
        registered = true;
    }
    StartCoroutine(Run(this));
}

void SettingsTour::OnDestroy() {
    // Clears the link only if the tour set it; a dialog window registered by someone else stays in
    // place.
    if (registered) GameEndWindowsLink::Clear(this);
}

void SettingsTour::press(int type, Vector2 world) {
    InputEvent e;
    e.type = InputEvent::Type(type);
    // Input events carry screen positions, while the callers work in world units.
    e.position = Screen::WorldToScreen(world);
    World::Current()->Service<InputQueue>().Push(e);
}

bool SettingsTour::answer(const std::string& caption) {
    for (auto& b : lastDialog.buttons)
        if (b.text == caption && b.action) {
            // The action is copied out and the request cleared before it runs. Clearing destroys
            // the button that holds the action, and an action that asks a further question stores
            // a new request, which a later clear would wipe out. The loop must end here too, as
            // its buttons are gone.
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
    const Vector2 at = centreOf(target);
    self->press(int(InputEvent::Type::PointerDown), at);
    co_await NextFrame();
    self->press(int(InputEvent::Type::PointerUp), at);
    co_await NextFrame();
    co_await Pause(self->headless);
}

Routine SettingsTour::Run(SettingsTour* self) {
    auto& settings = GameSettings::Instance();
    {
        auto dealt = Until([] { return tableAtRest(); });
        co_await dealt;
    }
    co_await Pause(self->headless);

    // The settings, by name: draw three, confirmed with a video.
    GUIManager::Instance().ShowUI<SettingsScreen>("SettingsScreen", true, true, nullptr);
    Log::Info("tour: settings open");
    co_await NextFrame();
    co_await Pause(self->headless);
    co_await Click(self, "SettingsScreen", "Panel/DrawThree");
    if (self->registered && !self->answer("Play")) Log::Warn("tour: no confirmation asked");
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

    // A new deal, and a tap on the stock.
    const Solitaire* before = StageManager::Instance()->GetSolitaire();
    InputEvent key;
    key.type = InputEvent::Type::KeyDown;
    key.key = 'n';
    World::Current()->Service<InputQueue>().Push(key);
    key.type = InputEvent::Type::KeyUp;
    World::Current()->Service<InputQueue>().Push(key);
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
    GUIManager::Instance().ShowUI<SettingsScreen>("SettingsScreen", true, true, nullptr);
    co_await NextFrame();
    co_await Pause(self->headless);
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
