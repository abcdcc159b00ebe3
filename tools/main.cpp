// solitaire-deals: makes, solves, checks and measures the game's deal libraries.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/bench.h"

int main(int argc, char** argv) {
    CLI::App app{"solitaire-deals: the deal-library tool"};
    app.require_subcommand(1);

    int draw = 1;
    std::string dealsFile;
    int64_t budgetMs = 10000;
    uint64_t maxStates = 3'000'000;
    bool verbose = false;
    CLI::App* bench = app.add_subcommand("bench", "solver figures on a set of deals, one thread");
    bench->add_option("--draw", draw, "cards per stock click")->check(CLI::IsMember({1, 3}))->required();
    bench->add_option("--deals", dealsFile, "lines of <id> <deal string>");
    bench->add_option("--budget-ms", budgetMs, "time cap per deal");
    bench->add_option("--max-states", maxStates, "state cap per deal");
    bench->add_flag("--verbose", verbose, "one line per deal on stderr");

    CLI11_PARSE(app, argc, argv);
    if (*bench) {
        std::ifstream in(dealsFile, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        auto list = deals::readDealList(ss.str());
        auto r = deals::runBench(list, draw, {maxStates, budgetMs}, verbose ? &std::cerr : nullptr);
        std::cout << deals::formatBench(r);
    }
    return 0;
}
