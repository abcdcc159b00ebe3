// A whole deal library as the game reads it from its assets: splitting, drawing a playable pair
// and building a game from it must survive any text.
#include "engine/deal_library.h"
#include "engine/solitaire.h"
#include "engine/utils.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Utils::SetGlobalSeed(size);  // the same input draws the same pairs every time
    SolutionAsset library(fuzz::Text(data, size));
    for (int i = 0; i < library.Count() && i < 3; ++i) library.Pair(i);
    try {
        DealPair pair = library.GetPlayable();
        Solitaire game(pair.cards, pair.commands);
        game.GetHints();
    } catch (const DealLibraryError&) {
    }
    Utils::ClearGlobalSeed();
    return 0;
}
