#include "drivers/table_report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "economy/game_data_manager.h"
#include "engine/debug_card_info.h"
#include "engine/solitaire.h"
#include "table/stage_manager.h"

namespace TableReport {

std::string Digest(const IDebugGame& side) {
    std::vector<IDebugCardInfo> cards = side.GetAllCards();
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const IDebugCardInfo& c : cards)
        for (char ch : c.ToString() + ";") {
            h ^= uint64_t(static_cast<unsigned char>(ch));
            h *= 1099511628211ull;
        }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

std::string Describe(const StageManager& stage) {
    const PlayerData* p = GameDataManager::Instance().mPlayerData.get();
    const Solitaire* engine = stage.GetSolitaire();
    int arrivals = 0;
    if (engine)
        for (int id = 1; id <= 52; ++id) arrivals += engine->GetThronCardMove(id) ? 1 : 0;
    return "moves " + std::to_string(p ? p->mMoves : -1) + ", score " + std::to_string(p ? p->mScore : -1) +
           ", time " + std::to_string(p ? int(p->mTimer) : -1) + ", first arrivals " +
           std::to_string(arrivals) + ", table " + (engine ? Digest(*engine) : std::string("none"));
}

}  // namespace TableReport
