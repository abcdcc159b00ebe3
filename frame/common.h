#pragma once
// Small services every part uses: resource roots and loading, routines on the main component,
// object-tree helpers, currency icons, multipliable rewards, shuffles and time texts.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"

class Transform;

// A text resource (a configuration table, a deal library).
struct TextAsset {
    std::string text;
};
// A named image; painted on first use.
struct Sprite {
    std::string name;
};

enum class ConsoleColor {
    Black,
    DarkBlue,
    DarkGreen,
    DarkCyan,
    DarkRed,
    DarkMagenta,
    DarkYellow,
    Gray,
    DarkGray,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Yellow,
    White
};

struct Common {
    static constexpr const char* resPath_Prefabs = "Prefabs/";
    static constexpr const char* resPath_Sprites = "Sprites/";
    static constexpr const char* resPath_Screens = "Screens/";
    static constexpr const char* resPath_GUI = "GUI/";
    static constexpr const char* resPath_Xml = "Xml/";

    static constexpr int mOpenGoldCardGetGold = 50;
    static constexpr float mOpenRedCardGetCash = 2.9f;

    // None for an empty name (no lookup) or a missing resource.
    template <class T>
    static std::optional<T> GetGameAsset(const std::string& asset, const std::string& path);

    // On the given component, or on the application's main component.
    static RoutineHandle StartRoutine(Routine routine, Component* component = nullptr);
    static void StopRoutine(const RoutineHandle& routine, Component* component);
    static void StopRoutine(const RoutineHandle& routine);

    // The object's T, added when it has none; none for an absent object.
    template <class T>
    static T* GetComponent(GameObject* object) {
        if (!object) return nullptr;
        if (T* t = object->GetComponent<T>()) return t;
        return object->AddComponent<T>();
    }
    template <class T>
    static T* GetComponent(Component* component) {
        return component ? GetComponent<T>(component->gameObject()) : nullptr;
    }
    template <class T>
    static T* AddComponent(GameObject* object) {
        return GetComponent<T>(object);
    }

    static void AddChild(GameObject* parent, GameObject* child);
    static void ClearChildren(GameObject* object);
    template <class T>
    static void HideChildren(GameObject* object) {
        if (!object) return;
        for (auto& ch : object->children())
            if (ch->GetComponent<T>()) ch->SetActive(false);
    }

    // Takes a `ResourceType` (or its value): MONEY and GOLD have icons, other types none.
    template <class E>
    static std::optional<Sprite> GetItemIcon(E type) {
        return ItemIconOf(int(type));
    }
    // Money and the phone and gift-card pieces are never multiplied.
    template <class E>
    static bool CanGetMultiple(E type) {
        return CanGetMultipleOf(int(type));
    }

    static std::vector<int>& GetRandomNum(std::vector<int>& num);
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list) {
        std::vector<T> out;
        for (auto& item : list) out.insert(out.begin() + RandomBelow(int(out.size())), item);
        return out;
    }

    static std::string GetTimeString(int seconds);  // "01:02:05"
    static std::chrono::system_clock::time_point GetTimeFormTimestamp(long long ms);
    static std::string GetColorLog(const std::string& str_, ConsoleColor color_);
    // The name of T's enumerator with that value (specialised per enumeration: ResourceType).
    template <class T>
    static std::string GetStringFormIntEnum(int index);
    // Scale pop: 0.5 -> 1 when opening, 1 -> 0.5 when closing, half a second, out-back.
    static void PlayAnimator_Scale(Transform* transform, bool close);

    static std::optional<Sprite> ItemIconOf(int type);
    static bool CanGetMultipleOf(int type);
    // Uniform in [0, n); 0 when n is 0.
    static int RandomBelow(int n);
};

enum class ResourceType;
template <>
std::string Common::GetStringFormIntEnum<ResourceType>(int index);
template <>
std::optional<TextAsset> Common::GetGameAsset<TextAsset>(const std::string& asset, const std::string& path);
template <>
std::optional<Sprite> Common::GetGameAsset<Sprite>(const std::string& asset, const std::string& path);
