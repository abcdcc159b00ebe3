/*
 * Turns the text of a deal library into checked deals. The text comes from the installed loader or
 * straight from the caller, is cut into lines, and Pair picks two of them for Parse, which runs
 * both CalendarParser methods and then checks the pack. A DealFormatError condemns one pair, and
 * GetPlayable answers it by drawing another; a DealLibraryError means the library or the requested
 * index cannot serve. The loader is shared by the whole process behind a mutex and must be
 * installed before a library is built from a draw mode.
 */
#include "engine/deal_library.h"

#include <cstdint>
#include <limits>
#include <mutex>
#include <string_view>

#include "engine/engine_log.h"

namespace {

// Keeps empty pieces, so "a**b" cut at the star gives "a", "" and "b", and an empty text gives one
// empty piece. The result therefore has at least one element. The pieces are views into the
// caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A decimal integer with an optional sign and blanks around it, within [low, high].
bool ParseInteger(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t& value,
                  std::string& why) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Catches blanks alone and a sign with no digits after it.
    if (digits.empty()) {
        why = "is not an integer";
        return false;
    }
    std::int64_t magnitude = 0;
    bool tooBig = false;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            why = "is not an integer";
            return false;
        }
        // Past every range asked for here; keep reading to tell "not a number" from "too big".
        if (magnitude < (std::int64_t(1) << 40)) {
            // The magnitude is below 2^40 before this step, so it ends near 1.1e13 at most and
            // cannot overflow 64 bits.
            magnitude = magnitude * 10 + (c - '0');
        } else {
            tooBig = true;
        }
    }
    value = negative ? -magnitude : magnitude;
    if (tooBig || value < low || value > high) {
        why = "is out of the range " + std::to_string(low) + ".." + std::to_string(high);
        return false;
    }
    return true;
}

// Text of the input as an error message quotes it: escaped and cut, so a library of random bytes
// never puts raw bytes or whole lines into the log.
std::string Printable(std::string_view text) {
    constexpr std::size_t kMax = 200;
    std::string out;
    for (unsigned char c : text) {
        // Tested before each byte, and an escape adds four characters, so the result can run
        // slightly past the limit before the dots are added.
        if (out.size() >= kMax) {
            out += "...";
            break;
        }
        // The loop variable is unsigned so that bytes from 0x80 up give valid hex indexes: 0xE9 is
        // written as \xe9.
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Parts are counted from one in the message. The detail is escaped too, because callers put the
// raw field text into it.
[[noreturn]] void Fail(const char* what, std::size_t part, const char* partName, std::string_view partText,
                       const std::string& detail) {
    throw DealFormatError(std::string(what) + ": " + partName + " " + std::to_string(part + 1) + " \"" +
                          Printable(partText) + "\": " + Printable(detail));
}

std::vector<std::string_view> Parts(const std::string& text, const char* what) {
    // Needs its own test: Split would return one empty piece, and the error would speak of an
    // empty first part instead of an empty string.
    if (text.empty()) throw DealFormatError(std::string(what) + ": the string is empty");
    return Split(text, '*');
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    // Splitting at the line feed leaves the carriage return of a CRLF ending on the line; one at
    // most is removed.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::mutex& LoaderMutex() {
    // A local static is created on first use, and the language makes that creation thread-safe, so
    // a loader may be set even during start-up of other static objects.
    static std::mutex mutex;
    return mutex;
}

SolutionAsset::TextLoader& Loader() {
    static SolutionAsset::TextLoader loader;
    return loader;
}

std::string LoadLibrary(bool isOneCard) {
    SolutionAsset::TextLoader loader;
    {
        // The loader is copied under the lock and called after its release. A slow loader then
        // blocks nobody, and one that calls SetTextLoader itself does not deadlock.
        std::lock_guard<std::mutex> lock(LoaderMutex());
        loader = Loader();
    }
    const char* which = isOneCard ? "draw-one" : "draw-three";
    if (!loader) {
        throw DealLibraryError(std::string("the ") + which +
                               " deal library cannot be read: no loader is installed");
    }
    // Whatever standard exception the loader throws becomes a DealLibraryError carrying its text,
    // so callers have one type to catch.
    try {
        return loader(isOneCard);
    } catch (const std::exception& e) {
        throw DealLibraryError(std::string("the ") + which + " deal library cannot be read: " + e.what());
    }
}

}  // namespace

std::vector<Card> CalendarParser::DeckParse(const std::string& deck) {
    static constexpr const char* kWhat = "deal string";
    static constexpr const char* kFields[3] = {"id", "rank", "suit"};
    std::vector<Card> cards;
    const std::vector<std::string_view> parts = Parts(deck, kWhat);
    cards.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) Fail(kWhat, i, "card", parts[i], "the card is empty");
        const std::vector<std::string_view> fields = Split(parts[i], ':');
        if (fields.size() < 4) {
            Fail(kWhat, i, "card", parts[i],
                 "has " + std::to_string(fields.size()) + " fields, needs 4 (id:rank:suit:faceUp)");
        }
        std::int64_t values[3];
        for (int f = 0; f < 3; ++f) {
            std::string why;
            if (!ParseInteger(fields[f], std::numeric_limits<std::int16_t>::min(),
                              std::numeric_limits<std::int16_t>::max(), values[f], why)) {
                Fail(kWhat, i, "card", parts[i],
                     std::string(kFields[f]) + " \"" + std::string(fields[f]) + "\" " + why);
            }
        }
        // The face field is compared exactly, without trimming: "1" is face up, while " 1" or "01"
        // is face down. The 16-bit range checked above lets the casts to int keep every value.
        cards.emplace_back(int(values[0]), int(values[1]), int(values[2]), fields[3] == "1");
    }
    return cards;
}

std::vector<ContractCommand> CalendarParser::SolutionCommandsParse(const std::string& commands) {
    static constexpr const char* kWhat = "solution string";
    static constexpr const char* kFields[3] = {"action", "idFrom", "idTo"};
    std::vector<ContractCommand> records;
    const std::vector<std::string_view> parts = Parts(commands, kWhat);
    records.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) Fail(kWhat, i, "record", parts[i], "the record is empty");
        const std::vector<std::string_view> fields = Split(parts[i], ':');
        if (fields.size() < 3) {
            Fail(kWhat, i, "record", parts[i],
                 "has " + std::to_string(fields.size()) + " fields, needs 3 (action:idFrom:idTo)");
        }
        std::int64_t values[3];
        for (int f = 0; f < 3; ++f) {
            std::string why;
            const std::int64_t low = f == 0 ? 0 : std::numeric_limits<std::int32_t>::min();
            // The limit of 6 is the last State value and makes the cast to State below valid; it
            // has to grow together with the enum.
            const std::int64_t high = f == 0 ? 6 : std::numeric_limits<std::int32_t>::max();
            if (!ParseInteger(fields[f], low, high, values[f], why)) {
                Fail(kWhat, i, "record", parts[i],
                     std::string(kFields[f]) + " \"" + std::string(fields[f]) + "\" " + why);
            }
        }
        records.emplace_back(static_cast<ContractCommand::State>(values[0]), int(values[1]), int(values[2]));
    }
    return records;
}

void SolutionAsset::SetTextLoader(TextLoader loader) {
    std::lock_guard<std::mutex> lock(LoaderMutex());
    Loader() = std::move(loader);
}

// The delegated constructor loads and splits the text first, so a loading error leaves before this
// body replaces the general name.
SolutionAsset::SolutionAsset(bool isOneCard) : SolutionAsset(LoadLibrary(isOneCard)) {
    name = isOneCard ? "draw-one deal library" : "draw-three deal library";
}

SolutionAsset::SolutionAsset(std::string text) : name("deal library") {
    // The piece after the final line feed counts as a line, which Count() subtracts: a deal line
    // and a solution line, both ended, give 3 pieces and (3 - 1) / 2 = 1 pair. An empty text gives
    // 1 piece and 0 pairs.
    for (std::string_view line : Split(text, '\n')) txtLines.emplace_back(line);
    // A last line without its line end is still a whole line: the empty piece a final line end
    // leaves is added, so Count() takes that line's pair too.
    if (!text.empty() && text.back() != '\n') txtLines.emplace_back();
}

std::array<std::string, 2> SolutionAsset::Pair(int index) const {
    if (index < 0 || index >= Count()) {
        throw DealLibraryError("the " + name + " has no pair " + std::to_string(index) + " (it has " +
                               std::to_string(Count()) + ")");
    }
    return {std::string(WithoutCarriageReturn(txtLines[2 * index])),
            std::string(WithoutCarriageReturn(txtLines[2 * index + 1]))};
}

std::array<std::string, 2> SolutionAsset::Get() {
    // Without a pair there is no index to draw, so this comes before the random number.
    if (Count() == 0) throw DealLibraryError("the " + name + " holds no deal");
    return Pair(utils.RandomInt(0, Count()));
}

// Checks in stages: the index, the form of both strings, the number of cards, then each card. An
// index out of range throws DealLibraryError from Pair, not DealFormatError.
DealPair SolutionAsset::Parse(int index) const {
    DealPair pair;
    pair.index = index;
    pair.strings = Pair(index);
    pair.cards = CalendarParser::DeckParse(pair.strings[0]);
    pair.commands = CalendarParser::SolutionCommandsParse(pair.strings[1]);
    if (pair.cards.size() != 52) {
        throw DealFormatError("deal string: has " + std::to_string(pair.cards.size()) + " cards, needs 52");
    }
    // One bit per card id. With exactly 52 cards, each valid and none repeated, the whole pack
    // must be present, so no separate search for missing cards is needed.
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < pair.cards.size(); ++i) {
        const Card& c = pair.cards[i];
        // The id must follow from suit and rank: suit 2 with rank 5 needs id 13 * 2 + 5 = 31.
        // Valid ids thus run from 1 to 52.
        if (c.Rank() < 1 || c.Rank() > 13 || c.Suit() < 0 || c.Suit() > 3 ||
            c.Id() != 13 * c.Suit() + c.Rank()) {
            throw DealFormatError("deal string: card " + std::to_string(i + 1) + " (id " +
                                  std::to_string(c.Id()) + ", rank " + std::to_string(c.Rank()) + ", suit " +
                                  std::to_string(c.Suit()) + ") is no card of the pack");
        }
        // Id 1 uses bit 0 and id 52 bit 51. The check above must come first, since an id of 0 or
        // one above 64 would make the shift undefined.
        const std::uint64_t bit = std::uint64_t(1) << (c.Id() - 1);
        if (seen & bit) {
            throw DealFormatError("deal string: card " + std::to_string(i + 1) + " (id " +
                                  std::to_string(c.Id()) + ") appears twice");
        }
        seen |= bit;
    }
    return pair;
}

// Draws without putting back: each refused pair leaves the list, so the loop ends after Count()
// draws at the latest. Only DealFormatError leads to another draw; other exceptions pass to the
// caller.
DealPair SolutionAsset::GetPlayable() {
    std::vector<int> left;  // pairs not yet found broken
    left.reserve(Count());
    for (int i = 0; i < Count(); ++i) left.push_back(i);
    int refused = 0;
    std::string first;  // why the first refused pair was refused
    // One line for the whole draw, however many pairs were broken.
    auto report = [&] {
        if (refused == 0) return;
        EngineLog(EngineLogLevel::Error, "the " + name + " refused " + std::to_string(refused) + " of " +
                                             std::to_string(Count()) + " pairs while drawing; the first " +
                                             first);
    };
    while (!left.empty()) {
        // The pick is used as an index unchecked, so this relies on RandomInt leaving out its
        // upper bound.
        const std::size_t pick = static_cast<std::size_t>(utils.RandomInt(0, static_cast<int>(left.size())));
        const int index = left[pick];
        try {
            DealPair pair = Parse(index);
            report();
            return pair;
        } catch (const DealFormatError& e) {
            // Only the first refusal is described; later ones just raise the count.
            if (refused++ == 0) first = "(pair " + std::to_string(index) + ") is broken: " + e.what();
            // Removes the pick without shifting the rest: from 0, 1, 2, 3, refusing position 1
            // leaves 0, 3, 2. Order is irrelevant because the next pick is random.
            left[pick] = left.back();
            left.pop_back();
        }
    }
    // Logged before the throw as well, so the reason for the first refusal is kept even when no
    // pair is usable.
    report();
    throw DealLibraryError("the " + name + " has no usable pair (" + std::to_string(Count()) +
                           (Count() == 1 ? " pair, broken)" : " pairs, all broken)"));
}
