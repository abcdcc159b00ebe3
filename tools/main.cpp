// solitaire-deals: makes, solves, checks and measures the game's deal libraries.
//
// CLI11 is slow to compile, so it stays in this one file; the work is done by the deals_tool
// library.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "tools/bench.h"
#include "tools/generate.h"
#include "tools/verdict_bench.h"
#include "tools/verify.h"

namespace {

constexpr int kUsageError = 2;

// States a deal may take: generation keeps to deals found within a modest count (the rest are
// skipped, and the run stays quick); solve and bench may search longer.
constexpr uint64_t kGenerateStates = 500'000;
constexpr uint64_t kDefaultStates = 2'000'000;
constexpr uint64_t kBenchStates = 50'000'000;  // bench is capped by its time budget first
constexpr uint64_t kVerdictStates = 400'000;   // the live verdict's budget per position

// Binary mode keeps CR LF line ends as they are in the file. An empty file counts as read and
// gives an empty text; on failure `text` is left untouched.
bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

// Written beside the target and renamed over it, so a crash never leaves half a library.
bool writeFile(const std::string& path, const std::string& text) {
    // The same directory means the same file system, which a plain rename needs.
    std::string tmp = path + ".tmp";
    {
        // Truncation discards what an interrupted run may have left. Binary mode keeps the CR LF
        // of the library text from being translated on Windows.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        // Buffered data may fail to reach the disk only now, for instance when it is full.
        // Returning here leaves the old target in place. The block closes the stream before the
        // rename, since Windows may refuse to rename an open file.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    // The error_code form reports failure through ec instead of throwing, so the caller gets a
    // plain false.
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

// A phase's priority weights, given as G,H,D.
void addWeights(CLI::Option_group* g, const std::string& name, deals::PhaseWeights& w,
                const std::string& what) {
    // The callback runs during parsing, after this function has returned. It therefore holds its
    // own copy of the name, while w is held by reference and must live until then; here it is part
    // of main's `search`.
    g->add_option_function<std::vector<int>>(
         name,
         [&w, name](const std::vector<int>& v) {
             // "1,2,0" passes; "1,2" and "1,-2,0" are refused. The size is tested first, so the
             // indexes are valid.
             if (v.size() != 3 || v[0] < 0 || v[1] < 0 || v[2] < 0) {
                 // Thrown while CLI11 parses, so it is reported as a usage error like any other
                 // bad option.
                 throw CLI::ValidationError(name, "three weights G,H,D, none below 0");
             }
             w = {v[0], v[1], v[2]};
         },
         what + " priority: G*moves made + H*moves-left bound + D*face-down cards")
        ->delimiter(',')
        ->type_name("G,H,D")
        ->default_str(std::to_string(w.g) + "," + std::to_string(w.h) + "," + std::to_string(w.down));
}

// Every setting of the search, so that nothing but the command line changes what it finds.
void addSearchFlags(CLI::App* cmd, deals::SearchSettings& s) {
    CLI::Option_group* g = cmd->add_option_group("Search settings");
    g->add_option("--one-turn-states", s.oneTurnStates,
                  "states of phase 1: quick moves within --one-turn-recycles")
        ->capture_default_str();
    g->add_option("--one-turn-recycles", s.oneTurnRecycles, "waste turns allowed in phase 1")
        ->check(CLI::Range(0, 99))
        ->capture_default_str();
    g->add_option("--two-turn-states", s.twoTurnStates,
                  "states of phase 2: quick moves within two waste turns")
        ->capture_default_str();
    g->add_option("--quick-states", s.quickStates,
                  "states of phase 3: quick moves, any number of waste turns")
        ->capture_default_str();
    addWeights(g, "--one-turn-weights", s.oneTurn, "phase 1");
    addWeights(g, "--two-turn-weights", s.twoTurn, "phase 2");
    addWeights(g, "--quick-weights", s.quick, "phase 3");
    addWeights(g, "--full-weights", s.full, "phase 4 (every move; running dry proves unsolvable)");
    g->add_option("--king-for-empty", s.kingForEmpty, "quick moves empty a column only with a King in sight")
        ->capture_default_str();
    g->add_option("--stock-weight", s.stockWeight,
                  "weight of the stock cards left to draw in the priority of phases 1 and 2")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    g->add_option("--extra-mul", s.extraMul,
                  "after a first goal a phase goes on for its states times this...")
        ->capture_default_str();
    g->add_option("--extra-min", s.extraMin, "...at least this many...")->capture_default_str();
    g->add_option("--extra-max", s.extraMax,
                  "...at most this many, keeping the cheapest goal (0: first goal wins)")
        ->capture_default_str();
    g->add_option("--vegas-mul", s.vegasMul,
                  "a solution over two waste turns is searched again within two, for the states found in "
                  "times this...")
        ->capture_default_str();
    g->add_option("--vegas-min", s.vegasMin, "...at least this many...")->capture_default_str();
    g->add_option("--vegas-max", s.vegasMax, "...at most this many")->capture_default_str();
    addWeights(g, "--vegas-weights", s.vegas, "the search within two waste turns");
    g->add_option("--prune", s.prune,
                  "sound pruning where the waste may be turned at will (false only to check it)")
        ->capture_default_str();
    g->add_option("--shorten-depth", s.shortenDepth,
                  "moves per detour of the shortcut pass (0: no shortcuts)")
        ->check(CLI::Range(0, 8))
        ->capture_default_str();
    g->add_option("--shorten-passes", s.shortenPasses, "sweeps of the shortcut pass")->capture_default_str();
    g->add_option("--shorten-boards", s.shortenBoards, "boards the shortcut pass may look at")
        ->capture_default_str();
    g->add_option("--improve-rounds", s.improveRounds,
                  "rounds of the search for a cheaper solution bounded by the one found (0: off)")
        ->capture_default_str();
    g->add_option("--improve-states", s.improveStates, "states of each improving round")
        ->capture_default_str();
    addWeights(g, "--improve-weights", s.improve, "the improving search");
    addWeights(g, "--improve-alt-weights", s.improveAlt, "every other improving round (G 0: the same)");
    g->add_option("--improve-complete", s.improveComplete,
                  "the improving search tries every legal move (else the quick moves)")
        ->capture_default_str();
    g->add_option("--cap-direct", s.capDirect,
                  "under --max-recycles 0..2 every phase keeps to the cap (running dry: no win within it)")
        ->capture_default_str();
    g->add_option("--first-states", s.firstStates,
                  "boards the depth-first search of the first-answer mode may enter")
        ->capture_default_str();
}

// Used by all four subcommands. There is no default, because a solution found for one draw count
// need not be playable with the other.
void addDraw(CLI::App* cmd, int& draw) {
    cmd->add_option("--draw", draw, "cards per stock click: 1 or 3")
        ->check(CLI::IsMember({1, 3}))
        ->required();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"solitaire-deals: makes, solves, checks and measures the game's deal libraries"};
    app.set_version_flag("--version", std::string("solitaire-deals ") + SOLITAIRE_VERSION);
    app.require_subcommand(1);

    int draw = 1;
    int count = 0;
    uint64_t seed = 1;
    int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    std::string out, file, dealsFile;
    int64_t budgetMs = 0;
    uint64_t maxStates = kDefaultStates;
    bool verbose = false;
    int maxRecycles = -1;
    deals::SearchSettings search;
    auto addMaxRecycles = [&maxRecycles](CLI::App* cmd, const char* what) {
        cmd->add_option("--max-recycles", maxRecycles, what)
            ->check(CLI::Range(-1, 99))
            ->capture_default_str();
    };

    CLI::App* gen = app.add_subcommand("generate", "solved deals from a seed, written as a deal library");
    addDraw(gen, draw);
    gen->add_option("--count", count, "deal/solution pairs to write")->required()->check(CLI::PositiveNumber);
    gen->add_option("--seed", seed, "the seed the deals are shuffled from")->required();
    gen->add_option("--jobs", jobs, "threads (the output does not depend on it)")->check(CLI::PositiveNumber);
    uint64_t generateStates = kGenerateStates;
    gen->add_option("--max-states", generateStates, "solver states per deal before it gives up")
        ->capture_default_str();
    gen->add_option("--out", out, "the library file to write")->required();
    addMaxRecycles(gen, "keep only deals solved within this many waste turns (-1: any number)");
    addSearchFlags(gen, search);

    CLI::App* sol =
        app.add_subcommand("solve", "deal strings on stdin, one line each: solution, unsolvable or unknown");
    addDraw(sol, draw);
    sol->add_option("--budget-ms", budgetMs, "time cap per deal (0: none)");
    sol->add_option("--max-states", maxStates, "solver states per deal")->capture_default_str();
    addMaxRecycles(sol,
                   "answer unknown for a deal solved only beyond this many waste turns (-1: any number)");
    addSearchFlags(sol, search);

    CLI::App* ver = app.add_subcommand("verify", "replays every pair of a library through the game's engine");
    ver->add_option("file", file, "the library file")->required();
    addDraw(ver, draw);
    addMaxRecycles(ver, "fail a pair whose solution turns the waste more often (-1: any number)");

    CLI::App* ben = app.add_subcommand("bench", "solver figures on a set of deals, one thread");
    addDraw(ben, draw);
    int benchCount = 200;
    ben->add_option("--count", benchCount, "deals shuffled from --seed")->capture_default_str();
    ben->add_option("--seed", seed, "the seed of the shuffled deals")->capture_default_str();
    ben->add_option("--deals", dealsFile, "lines of <id> <deal string> instead of shuffled deals");
    int64_t benchBudget = 10000;
    ben->add_option("--budget-ms", benchBudget, "time cap per deal")->capture_default_str();
    uint64_t benchStates = kBenchStates;
    ben->add_option("--max-states", benchStates, "solver states per deal")->capture_default_str();
    ben->add_flag("--verbose", verbose, "one line per deal on stderr");
    bool firstAnswer = false;
    ben->add_flag("--first-answer", firstAnswer,
                  "the live verdict's mode: any solution, depth first, before the best-first phases");
    addMaxRecycles(ben, "count a deal solved only beyond this many waste turns as unknown (-1: any number)");
    addSearchFlags(ben, search);

    CLI::App* vb = app.add_subcommand(
        "verdict", "the live verdict's answer times along a library's solutions and in random play");
    vb->add_option("file", file, "the library file")->required();
    addDraw(vb, draw);
    deals::VerdictBenchOptions vo;
    vo.limits.maxStates = kVerdictStates;
    vo.limits.shorten = false;
    vo.limits.firstAnswer = true;
    vo.limits.search.capDirect = true;  // as the live verdict asks under a turn limit
    vb->add_option("--pairs", vo.pairs, "the library's first pairs, walked along their solutions")
        ->capture_default_str();
    vb->add_option("--random-games", vo.randomGames, "random legal games on those deals")
        ->capture_default_str();
    vb->add_option("--random-steps", vo.randomSteps, "moves per random game at most")->capture_default_str();
    vb->add_option("--seed", vo.seed, "the seed of the random games")->capture_default_str();
    vb->add_option("--max-states", vo.limits.maxStates, "solver states per position")->capture_default_str();
    vb->add_option("--first-answer", vo.limits.firstAnswer, "the verdict's first-answer mode")
        ->capture_default_str();
    vb->add_option("--fast-ms", vo.fastMs, "an answer within this many ms counts as fast")
        ->capture_default_str();
    vb->add_flag("--verbose", verbose, "progress on stderr");
    addMaxRecycles(vb, "waste turns the game allows (-1: any number; Vegas: 2)");
    addSearchFlags(vb, vo.limits.search);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end with 0; every refused command line with 2, as GNU tools do.
        return app.exit(e) == 0 ? 0 : kUsageError;
    }

    try {
        if (*gen) {
            deals::GenerateOptions o;
            o.draw = draw;
            o.count = count;
            o.seed = seed;
            o.jobs = jobs;
            o.limits.maxStates = generateStates;
            o.limits.maxRecycles = maxRecycles;
            o.limits.search = search;
            o.progress = &std::cerr;
            deals::GenerateStats stats;
            auto pairs = deals::generate(o, &stats);
            if (!writeFile(out, deals::libraryText(pairs))) {
                std::cerr << "cannot write " << out << "\n";
                return 1;
            }
            std::cerr << "wrote " << pairs.size() << " pairs to " << out << " (" << stats.tried
                      << " deals tried, " << stats.unsolvable << " unsolvable, " << stats.unknown
                      << " undecided, " << stats.overRecycles << " solved only beyond the turn limit)\n";
            return 0;
        }
        if (*sol) {
            deals::SolveLimits limits;
            limits.maxStates = maxStates;
            limits.budgetMs = budgetMs;
            limits.maxRecycles = maxRecycles;
            limits.search = search;
            std::string line;
            int bad = 0;
            while (std::getline(std::cin, line)) {
                deals::DealCodes codes;
                std::string error;
                if (!deals::parseDeal(line, codes, error)) {
                    std::cerr << "line " << (bad + 1) << ": " << error << "\n";
                    std::cout << "invalid\n" << std::flush;
                    ++bad;
                    continue;
                }
                deals::SolveResult r = deals::solve(codes, draw, limits);
                if (r.outcome == deals::Outcome::Solved) {
                    std::cout << deals::formatSolution(r.records) << "\n";
                } else {
                    std::cout << (r.outcome == deals::Outcome::Unsolvable ? "unsolvable" : "unknown") << "\n";
                }
                std::cout << std::flush;
            }
            return bad ? 2 : 0;
        }
        if (*ver) {
            std::string text;
            if (!readFile(file, text)) {
                std::cerr << "cannot read " << file << "\n";
                return 1;
            }
            deals::VerifyReport r = deals::verifyLibrary(text, draw, maxRecycles);
            for (const std::string& f : r.faults) std::cout << f << "\n";
            std::cout << deals::formatLibraryFigures(r) << "\n";
            std::cout << r.passed << " passed, " << r.failed << " failed\n";
            return r.failed ? 1 : 0;
        }
        if (*vb) {
            std::string text;
            if (!readFile(file, text)) {
                std::cerr << "cannot read " << file << "\n";
                return 1;
            }
            vo.draw = draw;
            vo.limits.maxRecycles = maxRecycles;
            deals::VerdictBenchReport r = deals::runVerdictBench(text, vo, verbose ? &std::cerr : nullptr);
            std::cout << deals::formatVerdictBench(r, vo.fastMs);
            return 0;
        }
        if (*ben) {
            std::vector<deals::NamedDeal> list;
            if (!dealsFile.empty()) {
                std::string text;
                if (!readFile(dealsFile, text)) {
                    std::cerr << "cannot read " << dealsFile << "\n";
                    return 1;
                }
                list = deals::readDealList(text);
            } else {
                for (int i = 0; i < benchCount; ++i) {
                    list.push_back(
                        {std::to_string(i), deals::formatDeal(deals::shuffledDeal(seed, uint64_t(i)))});
                }
            }
            deals::SolveLimits limits;
            limits.maxStates = benchStates;
            limits.budgetMs = benchBudget;
            limits.firstAnswer = firstAnswer;
            limits.maxRecycles = maxRecycles;
            limits.search = search;
            deals::BenchReport r = deals::runBench(list, draw, limits, verbose ? &std::cerr : nullptr);
            std::cout << deals::formatBench(r);
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "solitaire-deals: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
