/*
 * Shared helpers for assets, routines, child objects, random numbers and text. Routines started
 * without a component run on GameApp's main component, so that is where they are stopped. The
 * random helpers draw from one generator, and the scale animation runs as a routine through
 * StartRoutine.
 */
#include "frame/common.h"

#include <cmath>
#include <cstdio>

#include "engine/utils.h"
#include "frame/game_app.h"
#include "frame/resource_type.h"
#include "platform/resources.h"
#include "platform/time.h"

namespace {
// Made at the first draw, so a global seed has to be set before then to affect it.
Utils& Random() {
    static Utils utils;
    return utils;
}

// The names stand in the order of the enum's values, and the value must lie in 0..15.
const char* ColorName(ConsoleColor c) {
    static const char* names[] = {"black",      "darkblue", "darkgreen", "darkcyan", "darkred", "darkmagenta",
                                  "darkyellow", "gray",     "darkgray",  "blue",     "green",   "cyan",
                                  "red",        "magenta",  "yellow",    "white"};
    return names[int(c)];
}

// Runs from 0 to 1 but overshoots on the way: t = 0.5 already gives about 1.09.
float OutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

// Steps with the fixed loop's time so the pop looks the same at any frame rate.
Routine ScalePop(Ref<GameObject> target, float from, float to) {
    const double duration = 0.5;
    double begin = Time::time();
    // The target is tested again after each wait, so the routine ends if the object has gone in
    // the meantime.
    while (target) {
        // Capping at 1 makes the last step land on the final scale however late the frame comes.
        float t = float(std::min(1.0, (Time::time() - begin) / duration));
        float s = from + (to - from) * OutBack(t);
        target->transform()->SetLocalScale({s, s, 1});
        if (t >= 1) co_return;
        co_await NextFrame();
    }
}
}  // namespace

template <>
std::optional<TextAsset> Common::GetGameAsset<TextAsset>(const std::string& asset, const std::string& path) {
    if (asset.empty()) return std::nullopt;
    auto text = Resources::LoadText(path + asset);
    if (!text) return std::nullopt;
    return TextAsset{std::move(*text)};
}

template <>
std::optional<Sprite> Common::GetGameAsset<Sprite>(const std::string& asset, const std::string& path) {
    if (asset.empty()) return std::nullopt;
    // Sprites are painted by name on first use, so every name stands for an image.
    return Sprite{path + asset};
}

RoutineHandle Common::StartRoutine(Routine routine, Component* component) {
    Component* host = component ? component : GameApp::Instance().MainComponent();
    return host->StartCoroutine(std::move(routine));
}

void Common::StopRoutine(const RoutineHandle& routine, Component* component) {
    // Both hosts are asked, since the routine may have been started on the main component.
    if (component) component->StopCoroutine(routine);
    GameApp::Instance().MainComponent()->StopCoroutine(routine);
}

void Common::StopRoutine(const RoutineHandle& routine) {
    GameApp::Instance().MainComponent()->StopCoroutine(routine);
}

void Common::AddChild(GameObject* parent, GameObject* child) {
    if (!parent || !child) return;
    child->SetParent(parent, false);
    // Set after the move because local values are relative to the new parent.
    child->transform()->SetLocalScale({1, 1, 1});
    child->transform()->SetLocalPosition({0, 0, 0});
    child->transform()->SetLocalRotation(0);
}

void Common::ClearChildren(GameObject* object) {
    if (!object) return;
    // Destruction is deferred; detaching now makes the object read as empty at once.
    std::vector<GameObject*> children;
    // Copied first because detaching a child changes the list being walked.
    for (auto& ch : object->children()) children.push_back(ch.get());
    for (GameObject* ch : children) Object::Destroy(ch);
    for (GameObject* ch : children) ch->SetParent(nullptr, false);
}

std::optional<Sprite> Common::ItemIconOf(int type) {
    if (type == int(ResourceType::MONEY)) return Sprite{std::string(resPath_Sprites) + "img_cjwp_1"};
    if (type == int(ResourceType::GOLD)) return Sprite{std::string(resPath_Sprites) + "icon_coin_1"};
    return std::nullopt;
}

bool Common::CanGetMultipleOf(int type) {
    switch (ResourceType(type)) {
        case ResourceType::MONEY:
        case ResourceType::iphonePiece:
        case ResourceType::amazonPiece1:
        case ResourceType::amazonPiece2:
        case ResourceType::amazonPiece3:
            return false;
        default:
            return true;
    }
}

template <>
std::string Common::GetStringFormIntEnum<ResourceType>(int index) {
    return ResourceTypeName(ResourceType(index));
}

int Common::RandomBelow(int n) {
    // An empty range gives 0 here, where RandomInt would throw.
    return n <= 0 ? 0 : Random().RandomInt(0, n);
}

std::vector<int>& Common::GetRandomNum(std::vector<int>& num) {
    // Every step draws over the whole array (not Fisher-Yates): the game's own shuffle.
    for (size_t i = 0; i < num.size(); ++i) std::swap(num[i], num[size_t(RandomBelow(int(num.size())))]);
    return num;
}

std::string Common::GetTimeString(int seconds) {
    char buf[32];
    // Hours are not wrapped into days: 3661 gives "01:01:01" and 90000 gives "25:00:00".
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return buf;
}

std::chrono::system_clock::time_point Common::GetTimeFormTimestamp(long long ms) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
}

std::string Common::GetColorLog(const std::string& str_, ConsoleColor color_) {
    return std::string("<color=") + ColorName(color_) + ">" + str_ + "</color>";
}

void Common::PlayAnimator_Scale(Transform* transform, bool close) {
    if (!transform) return;
    float from = close ? 1.f : 0.5f, to = close ? 0.5f : 1.f;
    // The start scale is applied before the routine is started. Closing goes from 1 to 0.5, and
    // the overshoot takes it briefly to about 0.46 before it settles.
    transform->SetLocalScale({from, from, 1});
    StartRoutine(ScalePop(Ref<GameObject>(transform->gameObject()), from, to));
}
