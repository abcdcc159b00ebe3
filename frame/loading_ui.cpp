/*
 * Builds the loading cover's object tree in code and animates its status line. The builder
 * registered by RegisterLayout creates a child named "Status", which InitUI looks up by that name
 * to find the text that UpdateM rewrites. OnMessage only stores what it receives, so a new hint
 * reaches the screen on the next UpdateM.
 */
#include "frame/loading_ui.h"

#include <any>
#include <memory>
#include <vector>

#include "frame/noti_const.h"
#include "platform/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
const std::vector<std::string>& MessageList() {
    static const std::vector<std::string> names = {NotiConst::UPDATE_MESSAGE, NotiConst::UPDATE_EXTRACT,
                                                   NotiConst::UPDATE_DOWNLOAD, NotiConst::UPDATE_PROGRESS,
                                                   NotiConst::LOAD_RPOGRESS};
    return names;
}

GameObject* RectChild(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    // Gives the new object a RectTransform in place of its transform; the static_casts in
    // BuildLayout rely on this.
    go->SetTransform(std::make_unique<RectTransform>(go));
    return go;
}

GameObject* BuildLayout(GameObject* parent) {
    GameObject* root = RectChild("LoadingUI", parent);
    auto* rt = static_cast<RectTransform*>(root->transform());
    rt->Stretch();
    auto* bg = root->AddComponent<Image>();
    bg->SetColor({0.05f, 0.33f, 0.18f, 1.f});  // the felt green of the table

    GameObject* title = RectChild("Title", root);
    auto* trt = static_cast<RectTransform*>(title->transform());
    trt->SetSizeDelta({900, 160});
    trt->SetAnchoredPosition({0, 120});
    auto* titleText = title->AddComponent<Text>();
    titleText->SetText("Solitaire");
    titleText->fontSize = 110;
    titleText->fontStyle = Text::FontStyle::Bold;

    GameObject* status = RectChild("Status", root);
    auto* srt = static_cast<RectTransform*>(status->transform());
    srt->SetSizeDelta({900, 80});
    srt->SetAnchoredPosition({0, -80});
    auto* statusText = status->AddComponent<Text>();
    statusText->SetText("Loading");
    statusText->fontSize = 48;

    // Added after the children, so "Status" already exists whenever InitUI looks for it.
    root->AddComponent<LoadingUI>();
    return root;
}
}  // namespace

void LoadingUI::RegisterLayout() {
    Resources::Register("GUI/LoadingUI", &BuildLayout);
}

void LoadingUI::Awake() {
    UpdateComponentManager::GetInstance().AddUpdateComponent(this, UPDATE_SPACE::TWENTIETH);
    RemoveMessage(this, MessageList());
    RegisterMessage(this, MessageList());
}

void LoadingUI::OnDestroy() {
    // The registry was handed this object in Awake, so the entry has to go before the object does.
    UpdateComponentManager::GetInstance().DelUpdateComponent(this);
}

void LoadingUI::InitUI() {
    UIBase::InitUI();
    if (GameObject* s = gameObject()->FindChild("Status")) status_ = Ref<Text>(s->GetComponent<Text>());
}

void LoadingUI::OnMessage(const IMessage& message) {
    // Nothing sends these in this game; a progress report is shown if one comes.
    if (message.Name() != NotiConst::LOAD_RPOGRESS) return;
    // The pointer form of any_cast gives null for a body of another type, so such a message is
    // ignored instead of throwing.
    if (auto* info = std::any_cast<typeLoadInfo>(&message.Body())) {
        progress = info->Progress;
        hint = info->Hint1;
    }
}

void LoadingUI::UpdateM(float, float, float realDeltaTime) {
    elapsed_ += realDeltaTime;
    if (!status_) return;
    // Three steps a second, cycling through zero to three dots: at 1 s int(3.0) % 4 gives 3 dots,
    // at 1.5 s int(4.5) % 4 gives none.
    int dots = int(elapsed_ * 3) % 4;
    std::string text = hint.empty() ? "Loading" : hint;
    status_->SetText(text + std::string(size_t(dots), '.'));
}
