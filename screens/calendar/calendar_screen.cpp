#include "screens/calendar/calendar_screen.h"

#include <string>

#include "economy/reward_screen.h"
#include "frame/gui_manager.h"
#include "hud/pop_up_manager.h"
#include "hud/window_look.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/key_router.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "screens/tasks/screen_kit.h"
#include "sound/sound.h"

using namespace screenkit;

namespace {
constexpr float kWidth = 1000, kHeight = 1500;
constexpr float kCell = 132, kPitch = 138;

const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
const char* const kMedalNames[4] = {"no medal", "Bronze", "Silver", "Gold"};
constexpr unsigned kMedalColours[4] = {0x9E9E9E, 0xCD7F32, 0xB8BEC6, 0xF5C542};

// 0 = Monday for a day number (1970-01-01 was a Thursday).
int weekday(long dayNumber) {
    return int(((dayNumber % 7) + 7 + 3) % 7);
}

std::string monthTitle(int year, int month) {
    return WindowLook::Capitals(kMonths[month - 1]) + " " + std::to_string(year);
}

void cue(const char* name) {
    if (Sound* sound = Sound::Instance()) sound->Play(name);
}
}  // namespace

void CalendarScreen::RegisterLayout() {
    PopUpManager::RegisterLayouts();
    if (!Resources::Has(kLayout)) Resources::Register(kLayout, &CalendarScreen::BuildLayout);
}

void CalendarScreen::Open() {
    RegisterLayout();
    if (GUIManager::Instance().GetTopUI<CalendarScreen>()) return;
    GUIManager::Instance().ShowUI<CalendarScreen>("CalendarScreen", false, false, nullptr);
}

GameObject* CalendarScreen::BuildLayout(GameObject* parent) {
    WindowLook::Frame f =
        WindowLook::Build("CalendarScreen", parent, {kWidth, kHeight}, "Daily challenge", true);
    auto* screen = f.root->AddComponent<CalendarScreen>();
    screen->panel = f.panel;
    const float h = kHeight - WindowLook::kTitleBarHeight;
    const float mid = kWidth / 2;
    const Color ink = Color::FromRGB(kInk);

    // The month and its arrows.
    screen->monthText = Label("Month", f.content, {mid, h - 70}, {560, 80}, "", 46, true, ink);
    screen->previous =
        TextButton("PreviousMonth", f.content, {110, h - 70}, {150, 100}, "Sprites/btn_blue", "<", 52);
    screen->previous->onClick.AddListener([screen] { screen->PreviousMonth(); });
    screen->next =
        TextButton("NextMonth", f.content, {kWidth - 110, h - 70}, {150, 100}, "Sprites/btn_blue", ">", 52);
    screen->next->onClick.AddListener([screen] { screen->NextMonth(); });

    // The weekdays, then six weeks of days.
    const float left = mid - 3 * kPitch;
    const float headY = h - 165;
    for (int c = 0; c < 7; ++c)
        Label(std::string("Weekday") + kWeekdays[c], f.content, {left + float(c) * kPitch, headY},
              {kCell, 50}, kWeekdays[c], 30, true, Color::FromRGB(kMuted));
    const float firstRow = headY - 95;
    for (int i = 0; i < kCells; ++i) {
        Cell& cell = screen->cells[size_t(i)];
        const Vector2 centre{left + float(i % 7) * kPitch, firstRow - float(i / 7) * kPitch};
        cell.root = Box("Day" + std::to_string(i), f.content, centre, {kCell, kCell});
        cell.face = Fill(cell.root, Color::FromRGB(0xEEF2F7), "Sprites/panel");
        cell.button = cell.root->AddComponent<Button>();
        cell.button->onClick.AddListener([screen, i] { screen->OnCell(i); });
        GameObject* ring = Box("Ring", cell.root, {kCell / 2, kCell / 2}, {kCell, kCell});
        cell.ring = Fill(ring, Color::FromRGB(kTitleBlue), "Sprites/panel");
        cell.ring->raycastTarget = false;
        GameObject* inner = Box("Inner", ring, {kCell / 2, kCell / 2}, {kCell - 12, kCell - 12});
        Fill(inner, Color::FromRGB(0xEEF2F7), "Sprites/panel")->raycastTarget = false;
        cell.number = Label("Number", cell.root, {kCell / 2, kCell - 44}, {kCell, 56}, "", 40, true, ink);
        cell.draw = Label("Draw", cell.root, {36, 28}, {60, 36}, "", 26, true, Color::FromRGB(kMuted));
        GameObject* medal = Box("Medal", cell.root, {kCell - 34, 34}, {44, 44});
        cell.medal = Fill(medal, Color::FromRGB(kGold), "Sprites/circle");
        cell.medal->raycastTarget = false;
        GameObject* lock = Box("Lock", cell.root, {kCell - 34, 34}, {40, 40});
        cell.lock = Fill(lock, Color::FromRGB(kMuted), "Sprites/icon_lock");
        cell.lock->raycastTarget = false;
    }

    // The selected day, the counts, and the two actions.
    const float below = firstRow - 5 * kPitch - kCell / 2;
    screen->infoText = Label("Info", f.content, {mid, below - 50}, {kWidth - 60, 56}, "", 32, true, ink);
    screen->countsText = Label("Counts", f.content, {mid, below - 110}, {kWidth - 60, 50}, "", 30, false,
                               Color::FromRGB(kMuted));
    screen->claim =
        TextButton("Claim", f.content, {mid - 230, 95}, {400, 130}, "Sprites/btn_blue", "CLAIM", 38);
    screen->claimText = screen->claim->gameObject()->GetComponentInChildren<Text>();
    screen->claim->onClick.AddListener([screen] { screen->OnClaim(); });
    screen->play =
        TextButton("Play", f.content, {mid + 230, 95}, {400, 130}, "Sprites/btn_green", "PLAY", 44);
    screen->play->onClick.AddListener([screen] { screen->OnPlay(); });

    if (auto* close = f.close ? f.close->GetComponent<Button>() : nullptr)
        close->onClick.AddListener([screen] { screen->OnClose(); });
    return f.root;
}

void CalendarScreen::OnAddListener() {
    if (!panel) panel = gameObject()->FindChild("Panel");
    WindowLook::PlayOpen(panel);
    cue("Up");
    leaving = false;
    const CalendarDate today = DailyChallenges::Today();
    selected = today;
    year = today.year;
    month = today.month;
    refresh();
    World* world = World::Current();
    if (!world || !keyBindings.empty()) return;
    KeyRouter& keys = world->Service<KeyRouter>();
    keyBindings.push_back(keys.Bind(Key::Escape, 0, [this] { OnClose(); }));
    keyBindings.push_back(keys.Bind(Key::Enter, 0, [this] { OnPlay(); }));
    keyBindings.push_back(keys.Bind(Key::Left, 0, [this] { PreviousMonth(); }));
    keyBindings.push_back(keys.Bind(Key::Right, 0, [this] { NextMonth(); }));
}

void CalendarScreen::InitUI() {
    UIBase::InitUI();
    refresh();
}

void CalendarScreen::OnRemoveListener() {
    if (World* world = World::Current())
        if (KeyRouter* keys = world->FindService<KeyRouter>())
            for (int id : keyBindings) keys->Unbind(id);
    keyBindings.clear();
}

int CalendarScreen::firstCellOffset() const {
    return weekday(CalendarDate{year, month, 1}.DayNumber());
}

CalendarDate CalendarScreen::CellDate(int index) const {
    const int day = index - firstCellOffset() + 1;
    if (year == 0 || day < 1 || day > CalendarDate::DaysInMonth(year, month)) return {};
    return {year, month, day};
}

void CalendarScreen::ShowMonth(int y, int m) {
    const CalendarDate first = DailyChallenges::FirstDay();
    const CalendarDate today = DailyChallenges::Today();
    CalendarDate wanted{y, m, 1};
    if (!wanted.Valid() || wanted < CalendarDate{first.year, first.month, 1})
        wanted = {first.year, first.month, 1};
    if (wanted > CalendarDate{today.year, today.month, 1}) wanted = {today.year, today.month, 1};
    year = wanted.year;
    month = wanted.month;
    refresh();
}

void CalendarScreen::PreviousMonth() {
    if (month == 1)
        ShowMonth(year - 1, 12);
    else
        ShowMonth(year, month - 1);
}

void CalendarScreen::NextMonth() {
    if (month == 12)
        ShowMonth(year + 1, 1);
    else
        ShowMonth(year, month + 1);
}

void CalendarScreen::OnCell(int index) {
    if (index < 0 || index >= kCells) return;
    const CalendarDate date = CellDate(index);
    if (!date.Valid() || !DailyChallenges::Playable(date)) return;
    selected = date;
    cue("Click");
    refresh();
}

bool CalendarScreen::OnPlay() {
    if (leaving || !DailyChallenges::Playable(selected)) return false;
    leaving = true;
    if (!DailyChallenges::Start(selected)) {
        leaving = false;
        return false;
    }
    // The flow's calendar entry closes the top screen; this one goes if it is still up.
    if (GUIManager::Exists() && GUIManager::Instance().GetTopUI<CalendarScreen>() == this)
        GUIManager::Instance().PopUI();
    return true;
}

bool CalendarScreen::OnClaim() {
    const int coins = DailyChallenges::TakeUnpaidCoins();  // marked paid first: a second press finds 0
    if (coins <= 0) return false;
    RewardRequest reward;
    reward.type = eShowRewardType::OnlyGet;
    reward.resource = ResourceType::GOLD;
    reward.amount = float(coins);
    reward.title = "MEDALS";
    reward.topLayer = true;
    Ref<CalendarScreen> self(this);
    reward.refresh = true;
    reward.onFinish = [self] {
        if (self) self->refresh();
    };
    Log::Info("daily challenge rewards: " + std::to_string(coins) + " coins");
    RewardScreenLink::Get().ShowReward(reward);
    refresh();
    return true;
}

void CalendarScreen::OnClose() {
    if (leaving) return;
    cue("Down");
    if (GUIManager::Exists()) GUIManager::Instance().PopUI();
}

void CalendarScreen::refresh() {
    if (!monthText || year == 0) return;
    const CalendarDate today = DailyChallenges::Today();
    const CalendarDate first = DailyChallenges::FirstDay();
    monthText->SetText(monthTitle(year, month));
    if (previous)
        previous->SetInteractable(CalendarDate{year, month, 1} > CalendarDate{first.year, first.month, 1});
    if (next) next->SetInteractable(CalendarDate{year, month, 1} < CalendarDate{today.year, today.month, 1});
    for (int i = 0; i < kCells; ++i) {
        Cell& cell = cells[size_t(i)];
        const CalendarDate date = CellDate(i);
        if (!cell.root) continue;
        if (!date.Valid()) {
            cell.root->SetActive(false);
            continue;
        }
        cell.root->SetActive(true);
        const bool playable = DailyChallenges::Playable(date);
        const bool locked = date > today;
        const MedalType medal = DailyChallenges::Medal(date);
        const bool won = DailyChallenges::Won(date);
        cell.number->SetText(std::to_string(date.day));
        cell.number->SetColor(Color::FromRGB(playable ? kInk : 0xA0A6B0));
        cell.draw->SetText(locked ? "" : (DailyChallenges::ForDate(date).isOneCard ? "1" : "3"));
        cell.face->SetColor(Color::FromRGB(date == selected ? 0xD6E6FA : (won ? 0xE7F4EA : 0xEEF2F7)));
        cell.ring->gameObject()->SetActive(date == today);
        cell.lock->gameObject()->SetActive(locked);
        cell.medal->gameObject()->SetActive(!locked && (won || medal != MedalType::None));
        cell.medal->SetColor(
            Color::FromRGB(medal == MedalType::None ? kMoneyGreen : kMedalColours[int(medal)]));
        cell.button->SetInteractable(playable);
    }
    if (infoText) {
        const DailyChallenge c = DailyChallenges::ForDate(selected);
        const MedalType best = DailyChallenges::Medal(selected);
        std::string info = std::to_string(selected.day) + " " + kMonths[selected.month - 1] + ": deal " +
                           std::to_string(c.dealNumber) + (c.isOneCard ? ", draw 1" : ", draw 3");
        if (DailyChallenges::Won(selected)) info += std::string(", won (") + kMedalNames[int(best)] + ")";
        infoText->SetText(info);
    }
    if (countsText)
        countsText->SetText("Crowns " + std::to_string(DailyChallenges::Crowns()) + "    Trophies " +
                            std::to_string(DailyChallenges::Trophies()));
    const int unpaid = DailyChallenges::UnpaidCoins();
    if (claim) claim->gameObject()->SetActive(unpaid > 0);
    if (claimText) claimText->SetText("CLAIM " + std::to_string(unpaid));
    if (play) play->SetInteractable(DailyChallenges::Playable(selected) && !leaving);
}

void CalendarScreenKey::OnEnable() {
    World* world = World::Current();
    if (!world) return;
    binding = world->Service<KeyRouter>().Bind('d', 0, [] { CalendarScreen::Open(); });
}

void CalendarScreenKey::OnDisable() {
    if (World* world = World::Current())
        if (KeyRouter* keys = world->FindService<KeyRouter>()) keys->Unbind(binding);
    binding = 0;
}
