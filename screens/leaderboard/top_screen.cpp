#include "screens/leaderboard/top_screen.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "economy/amount_text.h"
#include "economy/game_data_manager.h"
#include "economy/table_data_manager.h"
#include "frame/common.h"
#include "frame/game_const.h"
#include "frame/time_manager.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/ui/text.h"
#include "screens/leaderboard/recycled_list.h"
#include "screens/leaderboard/top_item.h"
#include "screens/tasks/screen_kit.h"
#include "sound/sound.h"

namespace {

const TopSettingTableData* rowWithId(int id) {
    for (const auto& row : TableDataManager::mTopSettingTableData)
        if (row.mBaseID == id) return &row;
    return nullptr;
}

std::string joined(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

// The ids of a stored list; none when any part is not the id of a table row.
std::optional<std::vector<int>> parsed(const std::string& text) {
    std::vector<int> ids;
    size_t from = 0;
    // The bound is <= so that an empty last part is still looked at: "5," comes round again with
    // from equal to the size and is refused, as is an empty text. After a good last part from is
    // past the size and the loop ends.
    while (from <= text.size()) {
        size_t to = text.find(',', from);
        if (to == std::string::npos) to = text.size();
        int id = 0;
        const char* b = text.data() + from;
        const char* e = text.data() + to;
        auto res = std::from_chars(b, e, id);
        // from_chars stops at the first character it cannot use, so the end is compared too: "12x"
        // yields 12 with res.ptr still on the x.
        if (b == e || res.ec != std::errc() || res.ptr != e || !rowWithId(id)) return std::nullopt;
        ids.push_back(id);
        from = to + 1;
    }
    if (ids.empty()) return std::nullopt;
    return ids;
}

// A stamp that is missing or not wholly a number gives nothing, which build treats as a new day.
std::optional<int64_t> drawnAt() {
    auto text = PlayerPrefs::FindString(TopScreen::kDrawnAtKey);
    if (!text) return std::nullopt;
    int64_t at = 0;
    auto res = std::from_chars(text->data(), text->data() + text->size(), at);
    if (res.ec != std::errc() || res.ptr != text->data() + text->size()) return std::nullopt;
    return at;
}

template <class T>
T* textAt(GameObject* row, const char* path) {
    GameObject* go = row->FindChild(path);
    return go ? go->GetComponent<T>() : nullptr;
}

// How long ago a "Recent" time of the table was, in seconds: "just now", "30 s ago", "17 min ago",
// "5 h ago", "2 d ago". A text of another shape reads as older than any, so it goes last.
int64_t ageSeconds(const std::string& text) {
    constexpr int64_t kUnknown = std::numeric_limits<int64_t>::max();
    if (text == "just now") return 0;
    std::istringstream in(text);
    int64_t amount = 0;
    std::string unit, ago;
    if (!(in >> amount) || !(in >> unit) || !(in >> ago) || ago != "ago" || amount < 0) return kUnknown;
    if (unit == "s") return amount;
    if (unit == "min") return amount * 60;
    if (unit == "h") return amount * 3600;
    if (unit == "d") return amount * 86400;
    return kUnknown;
}

}  // namespace

std::vector<int> TopScreen::GetRadomTwenty() {
    std::vector<int> out;
    // The rows not yet drawn; a list that runs dry in mid-draw is refilled without the ids this draw
    // already holds, so a table of other sizes than a multiple of twenty still gives distinct ids.
    auto refill = [&] {
        for (const auto& row : TableDataManager::mTopSettingTableData)
            if (std::find(out.begin(), out.end(), row.mBaseID) == out.end())
                defaultList.push_back(row.mBaseID);
    };
    // defaultList outlives the call, so a second draw goes on from what the first left. With 30
    // distinct ids the first leaves 10; the second takes those, refills with the 20 it does not
    // hold and takes 10 more.
    if (defaultList.empty()) refill();
    while (int(out.size()) < kListLength) {
        if (defaultList.empty()) {
            refill();
            if (defaultList.empty()) break;  // the table holds fewer rows than a list
        }
        const size_t at = size_t(Common::RandomBelow(int(defaultList.size())));
        out.push_back(defaultList[at]);
        defaultList.erase(defaultList.begin() + long(at));
    }
    return out;
}

std::vector<int> TopScreen::ListFor(const std::string& key, bool newDay) {
    if (!newDay)
        if (auto text = PlayerPrefs::FindString(key)) {
            if (auto ids = parsed(*text)) return *ids;
            Log::Warn("leaderboard: the stored list " + key + " names no rows of the table; drawn again");
        }
    std::vector<int> ids = GetRadomTwenty();
    // An empty draw is not stored, so a table without rows overwrites neither the list nor its
    // time.
    if (!ids.empty()) {
        PlayerPrefs::SetString(key, joined(ids));
        PlayerPrefs::SetString(kDrawnAtKey, std::to_string(TimeManager::GetTimeStamp()));
    }
    return ids;
}

void TopScreen::InitUI() {
    UIBase::InitUI();
    build();
    selectPage(0);
}

void TopScreen::InitDataM() {
    selectPage(0);
}

void TopScreen::OnAddListener() {
    selectPage(0);
}

void TopScreen::build() {
    if (built) return;
    built = true;
    if (TableDataManager::mTopSettingTableData.empty()) Log::Warn("leaderboard: the table has no rows");
    // The lists are drawn again on a later day than the stored draw's, by the game's clock.
    const std::optional<int64_t> at = drawnAt();
    const bool newDay = !at || TimeManager::IsNewDayNow(*at);
    recentRows.clear();
    winRows.clear();
    for (int id : ListFor(GameConst::CURDAYTOPSETTINGS_RECENT, newDay))
        if (const auto* row = rowWithId(id)) recentRows.push_back(*row);
    for (int id : ListFor(GameConst::CURDAYTOPSETTINGS_WIN, newDay))
        if (const auto* row = rowWithId(id)) winRows.push_back(*row);

    // The recent page is a time line, the newest win first.
    std::stable_sort(recentRows.begin(), recentRows.end(), [](const auto& a, const auto& b) {
        return ageSeconds(a.mTimes) < ageSeconds(b.mTimes);
    });
    // The win page is a ranking: the largest amounts first, the player below those who hold more
    // or as much.
    std::stable_sort(winRows.begin(), winRows.end(),
                     [](const auto& a, const auto& b) { return a.mMoney > b.mMoney; });
    auto& data = GameDataManager::Instance();
    const float cash = data.mPlayerData ? data.mPlayerData->mCash : 0.f;
    playerIndex =
        int(std::find_if(winRows.begin(), winRows.end(), [cash](const auto& r) { return r.mMoney < cash; }) -
            winRows.begin());

    if (_recentRoot) {
        _recentRoot->bindRow = [this](GameObject* row, int i) { bindRecent(row, i); };
        _recentRoot->SetCount(int(recentRows.size()));
    }
    if (_winRoot) {
        _winRoot->bindRow = [this](GameObject* row, int i) { bindWin(row, i); };
        _winRoot->SetCount(int(winRows.size()) + 1);
    }
    if (_totalBonusText)
        _totalBonusText->SetText(
            MoneyText(data.mPlayerData ? double(data.mPlayerData->mTotalBonus) : 0.0, Cents::WhenNeeded));
}

void TopScreen::bindRecent(GameObject* row, int index) {
    if (auto* item = row->GetComponent<TopItem>()) item->SetData(recentRows.at(size_t(index)));
    if (auto* rank = textAt<Text>(row, "Rank")) rank->gameObject()->SetActive(false);
}

void TopScreen::bindWin(GameObject* row, int index) {
    auto* item = row->GetComponent<TopItem>();
    if (item) {
        if (index == playerIndex) {
            const auto& data = GameDataManager::Instance();
            item->SetPlayer(kPlayerName, data.mPlayerData ? data.mPlayerData->mCash : 0.f);
        } else {
            // Rows below the player sit one place further down than in winRows: with playerIndex
            // 3, list index 4 reads winRows[3].
            item->SetData(winRows.at(size_t(index < playerIndex ? index : index - 1)));
        }
    }
    if (auto* rank = textAt<Text>(row, "Rank")) {
        rank->gameObject()->SetActive(true);
        rank->SetText(std::to_string(index + 1));
    }
}

void TopScreen::OnChangePageTrigger(int newPage) {
    screenkit::ClickSound();
    selectPage(newPage);
}

// The page number is a place in _pageBtnGroup, so a number with no button behind it hides every
// page. No sound is played here, which lets opening the screen share this with taps.
void TopScreen::selectPage(int newPage) {
    page = newPage;
    for (size_t i = 0; i < _pageBtnGroup.size(); ++i) {
        const bool selected = int(i) == newPage;
        const SelectBtn& b = _pageBtnGroup[i];
        if (b.mNormalRoot) b.mNormalRoot->SetActive(!selected);
        if (b.mSelectRoot) b.mSelectRoot->SetActive(selected);
        if (b.mControlRoot) b.mControlRoot->SetActive(selected);
    }
}

void TopScreen::OnCloseTrigger() {
    if (Sound* s = Sound::Instance()) s->Down();
    CloseM(true);
}
