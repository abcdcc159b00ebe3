#pragma once
// The update registry: objects ticked at one of six intervals by the application's frame step.
//
//   struct Cover : Component, IUpdateComponent {
//       void Awake() override { UpdateComponentManager::GetInstance().AddUpdateComponent(this,
//       UPDATE_SPACE::TWENTIETH); } void OnDestroy() override {
//       UpdateComponentManager::GetInstance().DelUpdateComponent(this); } void UpdateM(float dt, float
//       fixedDt, float realDt) override { ... }
//   };
//
// A registered object that is a Component (or any Object) is skipped and dropped once destroyed.
#include <array>
#include <memory>
#include <vector>

#include "frame/singleton.h"

struct LifeToken;

class IUpdateComponent {
public:
    virtual ~IUpdateComponent() = default;
    virtual void UpdateM(float deltaTime, float fixedDeltaTime, float realDeltaTime) = 0;
};

enum class UPDATE_SPACE { NONE = 0, TWENTIETH = 1, TENTH = 2, HALF_SECOND = 3, SECOND = 4, MINUTE = 5 };

class UpdateComponentManager : public Singleton<UpdateComponentManager> {
public:
    static constexpr float noneSpace = 0.01f;
    static constexpr float twentiethSpace = 0.05f;
    static constexpr float tenthSpace = 0.1f;
    static constexpr float halfSecondSpace = 0.5f;
    static constexpr float secondSpace = 1.f;
    static constexpr float minuteSpace = 60.f;

    void AddUpdateComponent(IUpdateComponent* component, UPDATE_SPACE space);
    void AddAlwaysUpdateComponent(IUpdateComponent* component, UPDATE_SPACE space);
    // Takes effect at the start of the next update.
    void DelUpdateComponent(IUpdateComponent* component);
    // Empties the normal lists; the "always" lists and pending removals stay.
    void Clear();
    void update(float deltaTime, float fixedDeltaTime, float realDeltaTime);

    struct Entry {
        IUpdateComponent* component = nullptr;
        std::shared_ptr<LifeToken> token;  // set when the component is an Object
        bool alive() const;
    };
    using List = std::vector<Entry>;

    // The accumulator of an interval, in seconds.
    float accumulated(UPDATE_SPACE space) const { return times_[size_t(space)]; }
    const List& list(UPDATE_SPACE space) const { return lists_[size_t(space)]; }
    const List& alwaysList(UPDATE_SPACE space) const { return always_[size_t(space)]; }

private:
    static Entry MakeEntry(IUpdateComponent* c);
    std::array<List, 6> lists_;   // listNoneComponents ... listMinuteComponents
    std::array<List, 6> always_;  // alwayslistNoneComponents ... alwayslistMinuteComponents
    List listRemoveComponents;
    std::array<float, 6> times_{};  // noneTimes ... minuteTimes
};
