// The solver's compact board along random games: the short cuts its search takes (moves applied
// without writing records, only the changed columns packed again, the key sorted by a fixed
// network) must give exactly what the plain way gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/solver/solver_board.h"
#include "tools/generate.h"

namespace deals {
namespace {

struct Playout {
    int draw;
    uint64_t seed;
};

class SolverBoardPlayouts : public ::testing::TestWithParam<Playout> {};

// The canonical key by the obvious route: the column words with their identity where they hold
// face-down cards, sorted.
Packed plainCanonical(const Packed& p) {
    Packed k = p;
    for (int col = 0; col < 7; ++col) {
        k[col] = p[col] & 0x0fffffff;
        if (k[col] & 7) k[col] |= uint32_t(col + 1) << 25;
    }
    std::sort(k.begin(), k.begin() + 7);
    return k;
}

TEST_P(SolverBoardPlayouts, SearchShortCutsAgreeWithThePlainWay) {
    const Playout& run = GetParam();
    DealRandom random(run.seed);
    int checked = 0;
    for (uint64_t deal = 0; deal < 12; ++deal) {
        const DealTables t(shuffledDeal(run.seed, deal), run.draw);
        Board b = Board::initial(t);
        autoMoves(b, t, nullptr);
        std::vector<Move> moves;
        std::vector<Record> rec;
        for (int step = 0; step < 150 && !b.won(); ++step) {
            const Packed packed = b.pack();
            ASSERT_EQ(canonical(packed), plainCanonical(packed));
            moves.clear();
            generateMoves(b, t, {true, 99}, moves);
            if (moves.empty()) break;
            for (Move m : moves) {
                Board quick = b, recorded = b;
                int quickCost = applyMove(quick, t, m, nullptr);
                int recordedCost = applyMove(recorded, t, m, &rec);
                ASSERT_EQ(quickCost, recordedCost) << "move " << m.pack();
                quickCost += autoMoves(quick, t, nullptr);
                recordedCost += autoMoves(recorded, t, &rec);
                ASSERT_EQ(quickCost, recordedCost);
                ASSERT_EQ(quick.pack(), recorded.pack()) << "move " << m.pack();
                ASSERT_EQ(packChanged(quick, b, packed), quick.pack()) << "move " << m.pack();
                ++checked;
            }
            applyMove(b, t, moves[random.below(moves.size())], nullptr);
            autoMoves(b, t, nullptr);
        }
    }
    EXPECT_GT(checked, 1000);
}

INSTANTIATE_TEST_SUITE_P(Draws, SolverBoardPlayouts, ::testing::Values(Playout{1, 11}, Playout{3, 33}));

}  // namespace
}  // namespace deals
