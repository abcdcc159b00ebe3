#pragma once
// Records to and from JSON through one field list per record type:
//
//   struct StatsGame {
//       std::vector<int> gamesPlayed;
//       float winRate = 0;
//       static constexpr auto Fields() {
//           return std::make_tuple(JsonField("gamesPlayed", &StatsGame::gamesPlayed),
//                                  JsonField("winRate", &StatsGame::winRate));
//       }
//   };
//
// Members are written in field-list order (nlohmann::ordered_json). On reading, missing members
// keep their defaults, unknown members are ignored, and a member of the wrong type keeps its
// default. Floats are written in their shortest round-trip text.
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

using OrderedJson = nlohmann::ordered_json;

template <class R, class M>
struct JsonFieldDef {
    const char* name;
    M R::*member;
};

template <class R, class M>
constexpr JsonFieldDef<R, M> JsonField(const char* name, M R::*member) {
    return {name, member};
}

namespace jsonrec {

template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(T::Fields())>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class V>
struct IsStringMap<std::map<std::string, V>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Shortest text that reads back as the same float, stored as the double of that text.
inline double ShortFloat(float f) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return d;
}

template <class T>
OrderedJson Write(const T& v);

template <class T>
bool Read(const OrderedJson& j, T& v);

template <class T>
OrderedJson WriteRecord(const T& rec) {
    OrderedJson obj = OrderedJson::object();
    std::apply([&](auto... f) { ((obj[f.name] = Write(rec.*(f.member))), ...); }, T::Fields());
    return obj;
}

// Lenient reading keeps the default of a member of the wrong type; strict reading fails the record.
template <class T>
bool ReadRecord(const OrderedJson& j, T& rec, bool strict = false) {
    if (!j.is_object()) return false;
    bool ok = true;
    std::apply(
        [&](auto... f) {
            (
                [&] {
                    auto it = j.find(f.name);
                    if (it == j.end()) return;
                    auto value = rec.*(f.member);
                    if (Read(*it, value))
                        rec.*(f.member) = std::move(value);
                    else
                        ok = false;
                }(),
                ...);
        },
        T::Fields());
    return ok || !strict;
}

template <class T>
OrderedJson Write(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v;
    } else if constexpr (std::is_same_v<T, float>) {
        return ShortFloat(v);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return v;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (IsOptional<T>::value) {
        return v ? Write(*v) : OrderedJson(nullptr);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        OrderedJson arr = OrderedJson::array();
        for (const auto& e : v) arr.push_back(Write(e));
        return arr;
    } else if constexpr (IsStringMap<T>::value) {
        OrderedJson obj = OrderedJson::object();
        for (const auto& [k, e] : v) obj[k] = Write(e);
        return obj;
    } else {
        static_assert(HasFields<T>::value, "record type needs a Fields() list");
        return WriteRecord(v);
    }
}

template <class T>
bool Read(const OrderedJson& j, T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        v = j.get<bool>();
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        v = j.get<T>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer() && !j.is_number_unsigned()) {
            // Whole floats written by other writers ("3.0") still read as integers.
            if (j.is_number_float() && j.get<double>() == double(int64_t(j.get<double>()))) {
                v = T(j.get<double>());
                return true;
            }
            return false;
        }
        v = j.get<T>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        if (!j.is_number_integer()) return false;
        v = static_cast<T>(j.get<std::underlying_type_t<T>>());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) {
            v.clear();
            return true;
        }
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!Read(j, inner)) return false;
        v = std::move(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) {
            v.clear();
            return true;
        }
        if (!j.is_array()) return false;
        T out;
        for (const auto& e : j) {
            typename T::value_type item{};
            if (!Read(e, item)) return false;
            out.push_back(std::move(item));
        }
        v = std::move(out);
        return true;
    } else if constexpr (IsArray<T>::value) {
        if (!j.is_array()) return false;
        T out = v;
        for (size_t i = 0; i < out.size() && i < j.size(); ++i)
            if (!Read(j[i], out[i])) return false;
        v = out;
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return false;
        T out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type item{};
            if (!Read(it.value(), item)) return false;
            out[it.key()] = std::move(item);
        }
        v = std::move(out);
        return true;
    } else {
        return ReadRecord(j, v);
    }
}

}  // namespace jsonrec

// Compact JSON text of a record, members in field-list order.
template <class T>
std::string ToJsonText(const T& rec) {
    return jsonrec::Write(rec).dump();
}

// Parses a record; none when the text is not JSON or its root is not an object (and, when strict,
// when a member holds a value of the wrong type).
template <class T>
std::optional<T> FromJsonText(const std::string& text, std::string* error = nullptr, bool strict = false) {
    OrderedJson j = OrderedJson::parse(text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        if (error) *error = "the root is not an object";
        return std::nullopt;
    }
    T rec{};
    if (!jsonrec::ReadRecord(j, rec, strict)) {
        if (error) *error = "a member does not fit the record";
        return std::nullopt;
    }
    return rec;
}
