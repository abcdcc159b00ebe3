#pragma once
// The base of every screen opened through the UI manager.
//
//   class TaskScreen : public UIBase {
//       void OnAddListener() override { ... }   // enabled
//       void InitUI() override { UIBase::InitUI(); ... }  // first frame after creation
//   public:
//       void InitDataM(...);  // called by the opener from its load callback
//   };
//   GUIManager::Instance().ShowUI<TaskScreen>("TaskScreen", true, true,
//                                             [](TaskScreen* s) { s->InitDataM(); });
#include "frame/base.h"

enum class UIType { NORMAl = 0, TOP = 1 };

class UIBase : public Base {
public:
    void OnMessage(const IMessage&) override {}
    virtual void OnAddListener() {}
    virtual void OnRemoveListener() {}
    virtual void SetUIMode() {}
    virtual void InitUI() { SetUIMode(); }
    virtual UIType GetUIType() const { return UIType::NORMAl; }
    virtual bool ShowMask() const { return false; }
    // The back key (Esc) over this screen: true when the screen took it as its own close button
    // would (a reward screen pays what it shows); false lets the screen manager simply close it.
    virtual bool OnBackKey() { return false; }

    // Screens hook OnAddListener, OnRemoveListener and InitUI instead of these.
    void OnEnable() final { OnAddListener(); }
    void OnDisable() final { OnRemoveListener(); }
    void Start() final {
        InitUI();
        mIsInit = true;
    }

    // On the top layer: a window waits for the one shown there to close; a screen that gives way
    // (a toast) is replaced by the next one and never makes one wait (GUIManager::ShowTopUI).
    static constexpr bool kGivesWayOnTopLayer = false;
    virtual bool GivesWayOnTopLayer() const { return kGivesWayOnTopLayer; }

    // Destroys the screen's object now, or only deactivates it.
    void CloseM(bool isDestroy);

    bool mIsInit = false;
};
