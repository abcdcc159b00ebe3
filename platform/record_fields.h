#pragma once
// The field list of a record, and the two conversions to and from JSON text, without the JSON
// library: a header that declares a record needs only this. The conversions are defined in
// platform/json_record.h; a record whose text is made or read where that header is not included
// names its type once, in the .cpp beside it, with SOLITAIRE_JSON_RECORD(Type).
//
//   struct StatsGame {
//       std::vector<int> gamesPlayed;
//       float winRate = 0;
//       static constexpr auto Fields() {
//           return std::make_tuple(JsonField("gamesPlayed", &StatsGame::gamesPlayed),
//                                  JsonField("winRate", &StatsGame::winRate));
//       }
//   };
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

template <class R, class M>
struct JsonFieldDef {
    const char* name;
    M R::*member;
};

template <class R, class M>
constexpr JsonFieldDef<R, M> JsonField(const char* name, M R::*member) {
    return {name, member};
}

// A record that cannot be written as it stands; what() names the member.
class JsonWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Compact JSON text of a record, members in field-list order. Throws JsonWriteError when a float
// member is infinite or NaN.
template <class T>
std::string ToJsonText(const T& rec);

// Parses a record; none when the text is not JSON or its root is not an object (and, when strict,
// when a member holds a value of the wrong type). `error` says why.
template <class T>
std::optional<T> FromJsonText(const std::string& text, std::string* error = nullptr, bool strict = false);
