/*
 * Checks how a deal library's text becomes playable deals. The text alternates deal lines and
 * solution lines ended by "\r\n"; SolutionAsset counts the pairs and hands them out by index or by
 * a seeded draw, and CalendarParser turns the two strings into cards and commands. The tests
 * follow that path from splitting and drawing, through refusing and logging broken pairs, to the
 * exact wording of parse errors. The seed, the log hook and the text loader are state outside the
 * asset, so a test sets them before the asset that depends on them is built.
 */
#include "engine/deal_library.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/solitaire.h"
#include "engine_test_support.h"

using enginetest::LogCapture;
using enginetest::ScopedSeed;

namespace {

// The 52 cards in id order, every face flag "0".
std::string OrderedDealString() {
    // Fields are id, rank, suit and face. Id 14 gives suit (14 - 1) / 13 = 1 and rank 14 - 13 = 1,
    // so its text is "14:1:1:0". The separator goes before each card but the first, because an
    // empty part between separators is a format error.
    std::string out;
    for (int id = 1; id <= 52; ++id) {
        const int suit = (id - 1) / 13;
        if (id > 1) out += "*";
        out += std::to_string(id) + ":" + std::to_string(id - 13 * suit) + ":" + std::to_string(suit) + ":0";
    }
    return out;
}

// The pairs share one deal and differ only in the solution line, so a test can tell from that line
// alone which pair it was given.
std::string ThreePairs() {
    const std::string deal = OrderedDealString();
    return deal + "\r\n1:1:-102\r\n" + deal + "\r\n3:-1:-1\r\n" + deal + "\r\n6:-1:-1\r\n";
}

// Only DealFormatError is turned into text; another exception type escapes and fails the test. The
// fallback text contains none of the expected messages, so a missing throw is noticed too.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const DealFormatError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(SolutionAsset, ThreePairsWithFinalLineEndCountThreeAndYieldOnlyThem) {
    // The seed has to be fixed before the asset exists, since it reaches only random sources made
    // while it lives. That makes the 200 draws below the same on each run.
    ScopedSeed seed(5);
    SolutionAsset asset(ThreePairs());
    EXPECT_EQ(asset.Count(), 3);
    const std::string deal = OrderedDealString();
    // Pair counts from 0, so 2 is the third pair, and its strings come back without their line
    // ends.
    EXPECT_EQ(asset.Pair(2), (std::array<std::string, 2>{deal, "6:-1:-1"}));
    std::set<std::string> solutions;
    for (int i = 0; i < 200; ++i) {
        const std::array<std::string, 2> pair = asset.Get();
        EXPECT_EQ(pair[0], deal);
        solutions.insert(pair[1]);
    }
    // Comparing the whole set shows both that each pair can be drawn and that the final line end
    // adds no empty fourth one.
    EXPECT_EQ(solutions, (std::set<std::string>{"1:1:-102", "3:-1:-1", "6:-1:-1"}));
}

TEST(SolutionAsset, CountIgnoresAnUnpairedLineButKeepsALastPairWithoutLineEnd) {
    struct Case {
        const char* text;
        int count;
        std::array<std::string, 2> lastPair;
    };
    const Case cases[] = {
        {"", 0, {}},
        {"a\r\nb\r\nc\r\n", 1, {"a", "b"}},  // "c" has no solution line
        {"a\r\nb", 1, {"a", "b"}},           // the last line has no line end
        {"a\r\nb\r\nc\r\nd", 2, {"c", "d"}},
        {"a\r\nb\r\nc\r\nd\r", 2, {"c", "d"}},  // a carriage return but no line feed
    };
    for (const Case& c : cases) {
        SolutionAsset asset(c.text);
        EXPECT_EQ(asset.Count(), c.count) << c.text;
        // With a count of 0 the last index would be -1, so the empty library is checked by its
        // count only.
        if (c.count > 0) {
            EXPECT_EQ(asset.Pair(c.count - 1), c.lastPair) << c.text;
        }
    }
    // A shipped-style library whose file lost its final line end still deals its last deal.
    std::string library = ThreePairs();
    // Cuts exactly the closing "\r\n", leaving "6:-1:-1" as the unended last line. It is one
    // record, hence the single command expected below.
    library.resize(library.size() - 2);
    SolutionAsset asset(library);
    ASSERT_EQ(asset.Count(), 3);
    EXPECT_EQ(asset.Parse(2).commands.size(), 1u);
}

TEST(SolutionAsset, TheSameSeedDrawsTheSamePairs) {
    // Each call builds a new asset under its own seed, so nothing carries over from one sequence
    // to the next. Only the solution line is collected, because the deal is the same in every
    // pair.
    auto draws = [](std::uint64_t s) {
        ScopedSeed seed(s);
        SolutionAsset asset(ThreePairs());
        std::string seen;
        for (int i = 0; i < 30; ++i) seen += asset.Get()[1] + " ";
        return seen;
    };
    EXPECT_EQ(draws(11), draws(11));
    EXPECT_NE(draws(11), draws(12));
}

TEST(SolutionAsset, ReadsTheLibraryOfTheDrawModeThroughTheLoader) {
    // The loader belongs to the class, not to one asset. The two modes get libraries of different
    // size, so the counts 1 and 2 show which flag reached it.
    SolutionAsset::SetTextLoader([](bool isOneCard) {
        return isOneCard ? std::string("a\r\nb\r\n") : std::string("a\r\nb\r\nc\r\nd\r\n");
    });
    EXPECT_EQ(SolutionAsset(true).Count(), 1);
    EXPECT_EQ(SolutionAsset(false).Count(), 2);
    // Takes the loader away again, which the next check needs and which keeps it from leaking into
    // later tests.
    SolutionAsset::SetTextLoader({});
    EXPECT_THROW(SolutionAsset(true), DealLibraryError);
}

TEST(SolutionAsset, PlayablePairSkipsBrokenPairsAndLogsThem) {
    LogCapture log;
    const std::string deal = OrderedDealString();
    // Pair 0 has a card with three fields instead of four, and the solution of pair 2 ends in "*",
    // which leaves an empty second record. Only pair 1 can be played.
    SolutionAsset asset("1:1:0\r\n3:-1:-1\r\n" + deal + "\r\n3:-1:-1\r\n" + deal + "\r\n2:9:-1*\r\n");
    // Repeated because a single call might come upon the good pair without meeting a broken one.
    for (int i = 0; i < 10; ++i) {
        DealPair pair = asset.GetPlayable();
        EXPECT_EQ(pair.index, 1);
        EXPECT_EQ(pair.cards.size(), 52u);
        EXPECT_EQ(pair.commands,
                  std::vector<ContractCommand>{ContractCommand(ContractCommand::State::ShiftDeckOnece)});
    }
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("is broken"), std::string::npos) << log.lines[0];
}

TEST(SolutionAsset, ALibraryOfRandomBytesLogsOneEscapedSummaryLine) {
    LogCapture log;
    std::string text;
    // A fixed start state gives the same bytes on each run. The unsigned product wraps at 64 bits
    // by definition, and the top byte is taken because the low bits of such a generator repeat
    // after short periods.
    uint64_t state = 12345;
    for (int i = 0; i < 4000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        text += static_cast<char>(state >> 56);
    }
    SolutionAsset asset(text);
    // About one byte in 256 is a line feed, so 4000 bytes hold roughly 15 lines, or 7 pairs. The
    // check makes sure there are several refusals to sum up in one line.
    ASSERT_GT(asset.Count(), 2);
    EXPECT_THROW(asset.GetPlayable(), DealLibraryError);
    ASSERT_EQ(log.lines.size(), 1u);
    const std::string& line = log.lines[0];
    EXPECT_NE(line.find("refused " + std::to_string(asset.Count()) + " of " + std::to_string(asset.Count())),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("is broken: "), std::string::npos) << line;
    EXPECT_LT(line.size(), 600u);
    // Unsigned, so that a byte of 0x80 or more is printed as 128..255 instead of a negative
    // number.
    for (unsigned char c : line)
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "raw byte " << int(c) << " in " << line;
}

TEST(SolutionAsset, NoUsablePairIsALibraryErrorWithAMessage) {
    LogCapture log;
    const std::string deal = OrderedDealString();
    std::string duplicate = deal;
    // Both texts are 7 characters long. The deal keeps 52 well-formed cards, but id 1 now occurs
    // twice and id 2 is gone, so reading the fields alone cannot reveal the error.
    duplicate.replace(duplicate.find("2:2:0:0"), 7, "1:1:0:0");
    // In order: no pair at all, an unreadable deal, a deal with an empty solution line, and a deal
    // with a repeated card.
    const std::vector<std::string> texts = {"", "x\r\n3:-1:-1\r\n", deal + "\r\n\r\n",
                                            duplicate + "\r\n3:-1:-1\r\n"};
    for (const std::string& text : texts) {
        SolutionAsset asset(text);
        try {
            asset.GetPlayable();
            ADD_FAILURE() << "no error for " << text.substr(0, 20);
        } catch (const DealLibraryError& e) {
            EXPECT_NE(std::string(e.what()).find("no usable pair"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(SolutionAsset("").Get(), DealLibraryError);
}

TEST(CalendarParser, DeckParseReadsCardsInOrderWithTheirFaces) {
    // Spaces and a plus sign around numbers are accepted and fields after the fourth are ignored.
    // Of the face flags here only "1" opens the card; "x" is no error and reads as face down.
    const std::vector<Card> cards = CalendarParser::DeckParse(" +40 :1: 3 :1*2:2:0:0:extra*15:2:1:x");
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0], Card(40, 1, 3, true));
    EXPECT_EQ(cards[1], Card(2, 2, 0, false));
    EXPECT_EQ(cards[2], Card(15, 2, 1, false));
}

TEST(CalendarParser, AllFaceDownFlagsLeaveExactlyTheSevenColumnTopsFaceUp) {
    Solitaire game(CalendarParser::DeckParse(OrderedDealString()), {});
    int faceUp = 0;
    for (const IDebugCardInfo& c : game.GetAllCards()) {
        if (c.isOpen) {
            ++faceUp;
            EXPECT_EQ(c.zone, IDebugCardInfo::Zone::Tableu);
            // Column i is dealt i + 1 cards and both indexes count from 0, so its top card has
            // stack index i: 0 in the first column, 6 in the last.
            EXPECT_EQ(c.cardIndexInStack, c.zoneIndex) << "only the top of column " << c.zoneIndex;
        }
    }
    EXPECT_EQ(faceUp, 7);
}

TEST(CalendarParser, SolutionParseReadsRecordsInPlayingOrder) {
    // A record is action, idFrom, idTo. Action 1 is a move and 3 a deck shift; -1 fills the ids
    // that the shift does not use.
    EXPECT_EQ(
        CalendarParser::SolutionCommandsParse("1:40:-104*3:-1:-1"),
        (std::vector<ContractCommand>{ContractCommand(ContractCommand::State::Move, 40, -104),
                                      ContractCommand(ContractCommand::State::ShiftDeckOnece, -1, -1)}));
    EXPECT_EQ(CalendarParser::SolutionCommandsParse("6:-1:-1:7"),
              std::vector<ContractCommand>{ContractCommand(ContractCommand::State::ReverseDeck)});
}

TEST(CalendarParser, MalformedStringsFailNamingThePart) {
    struct Case {
        bool deck;
        std::string text;
        std::string message;  // a part of the error text
    };
    // Part numbers in the messages count from 1. Numbers must fit -32768..32767, and one too large
    // even for 32 bits, such as 3000000000, is still reported as out of range and not as a
    // non-integer.
    const Case cases[] = {
        {true, "", "deal string: the string is empty"},
        {true, "1:1:0:0**2:2:0:0", "card 2 \"\": the card is empty"},
        {true, "1:1:0:0*2:2:0", "card 2 \"2:2:0\": has 3 fields, needs 4"},
        {true, "1:x:0:0", "card 1 \"1:x:0:0\": rank \"x\" is not an integer"},
        {true, "1:1:0:0*1.5:1:0:0", "id \"1.5\" is not an integer"},
        {true, "40000:1:0:0", "id \"40000\" is out of the range -32768..32767"},
        {true, "1:1:-32769:0", "suit \"-32769\" is out of the range"},
        {false, "", "solution string: the string is empty"},
        {false, "2:9:-1*", "record 2 \"\": the record is empty"},
        {false, "1:40", "record 1 \"1:40\": has 2 fields, needs 3"},
        {false, "1:40:abc", "idTo \"abc\" is not an integer"},
        {false, "1: :-104", "idFrom \" \" is not an integer"},
        {false, "1:40:3000000000", "idTo \"3000000000\" is out of the range"},
        {false, "9:-1:-1", "action \"9\" is out of the range 0..6"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf([&] {
            if (c.deck) {
                CalendarParser::DeckParse(c.text);
            } else {
                CalendarParser::SolutionCommandsParse(c.text);
            }
        });
        EXPECT_NE(error.find(c.message), std::string::npos) << "\"" << c.text << "\" gave: " << error;
    }
}
