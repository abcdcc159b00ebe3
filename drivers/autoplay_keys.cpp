#include "drivers/autoplay_keys.h"

#include "platform/input_queue.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/world.h"
#include "table/stage_manager.h"
#include "table/stage_screens.h"
#include "view/stage_view_helper.h"

bool KeyAutoplayer::Parse(const std::string& list, std::vector<Press>& out) {
    out.clear();
    size_t at = 0;
    while (at <= list.size()) {
        size_t comma = list.find(',', at);
        if (comma == std::string::npos) comma = list.size();
        const std::string name = list.substr(at, comma - at);
        at = comma + 1;
        static const std::pair<const char*, Press> named[] = {
            {"left", {Key::Left, 0}},  {"right", {Key::Right, 0}}, {"up", {Key::Up, 0}},
            {"down", {Key::Down, 0}},  {"enter", {Key::Enter, 0}}, {"space", {Key::Space, 0}},
            {"esc", {Key::Escape, 0}}, {"tab", {Key::Tab, 0}},     {"shift+tab", {Key::Tab, KeyMod::Shift}}};
        bool known = false;
        for (const auto& [n, p] : named)
            if (name == n) {
                out.push_back(p);
                known = true;
            }
        if (!known && name.size() == 1 &&
            ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) {
            out.push_back({int(name[0]), 0});
            known = true;
        }
        // f1 to f12: the tabs' keys among them.
        if (!known && name.size() >= 2 && name.size() <= 3 && name[0] == 'f' &&
            name.find_first_not_of("0123456789", 1) == std::string::npos) {
            const int n = std::stoi(name.substr(1));
            if (n >= 1 && n <= 12 && name[1] != '0') {
                out.push_back({Key::F1 + n - 1, 0});
                known = true;
            }
        }
        if (!known) return false;
    }
    return !out.empty();
}

void KeyAutoplayer::Install(World& world, const std::string& list) {
    (void)world;
    std::vector<Press> keys;
    if (!Parse(list, keys)) {
        Log::Warn("unknown autoplay mode: keys:" + list);
        return;
    }
    GameObject* go = GameObject::Create("KeyAutoplayer");
    go->DontDestroyOnLoad();
    go->AddComponent<KeyAutoplayer>(std::move(keys));
    Log::Info("autoplay: keys");
}

void KeyAutoplayer::push(const Press& p) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = p.key;
    e.mods = p.mods;
    InputQueue& queue = World::Current()->Service<InputQueue>();
    queue.Push(e);
    e.type = InputEvent::Type::KeyUp;
    queue.Push(e);
}

void KeyAutoplayer::Update() {
    const double now = Time::time();
    if (next >= keys.size() || now < kSettle || now - lastAt < kPause) return;
    StageManager* sm = StageManager::Instance();
    auto* helper = SolitaireStageViewHelperClass::Instance();
    if (!sm || !sm->GetSolitaire() || !helper || helper->IsDealing() || !helper->IsSettled()) return;
    lastAt = now;
    if (StageScreens::HasTopLayerScreen() || StageScreens::HasStackScreen()) {
        push({Key::Escape, 0});
        return;
    }
    Log::Info("autoplay: key " + std::to_string(next + 1) + " of " + std::to_string(keys.size()));
    push(keys[next++]);
}
