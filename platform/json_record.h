#pragma once
// Records to and from JSON through one field list per record type (platform/record_fields.h).
//
// Members are written in field-list order (nlohmann::ordered_json). On reading, missing members
// keep their defaults, unknown members are ignored, and a member of the wrong type keeps its
// default. A number that does not fit its field (3000000000 in an int, -1 in an unsigned, 1e300 in a
// float, 2.5 in an int) is of the wrong type. Floats are written in their shortest round-trip text;
// a record holding an infinite or NaN float is not written at all (JsonWriteError).
//
// Text is measured before it is turned into values (CheckShape): our records are a few levels deep
// and hold short lists, so nesting, list lengths and string sizes far beyond that, and a member
// named twice, make the text unreadable rather than costing the stack or the memory. A record may
// also refuse values that fit their type but that no rule of the game can produce (Unallowed()).
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/record_fields.h"

using OrderedJson = nlohmann::ordered_json;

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
// A record that declares `const char* Unallowed() const` names there the first member holding a
// value that no rule allows (a negative stock), or returns null.
template <class T, class = void>
struct HasUnallowed : std::false_type {};
template <class T>
struct HasUnallowed<T, std::void_t<decltype(std::declval<const T&>().Unallowed())>> : std::true_type {};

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

// Bounds far above anything the game writes.
inline constexpr int kMaxDepth = 32;                        // arrays and objects inside each other
inline constexpr size_t kMaxEntries = 100000;               // members of one object or items of one array
inline constexpr size_t kMaxStringBytes = size_t(1) << 20;  // one string, or one member's name

// Checks `text` without building it: valid JSON (UTF-8 strings, no NaN), within the bounds above,
// no object naming a member twice. False with the reason in `error`.
bool CheckShape(std::string_view text, std::string* error = nullptr);

// CheckShape, then the parse; false with the reason when either fails.
bool ParseChecked(std::string_view text, OrderedJson& out, std::string* error = nullptr);

// Where the last strict read failed ("mDailyTaskList.mProgress"); empty when none did. One per thread.
std::string& MisfitPath();

template <class T>
OrderedJson Write(const T& v);

// Strict reading fails a nested record with a member that does not fit, as it fails the outer one.
template <class T>
bool Read(const OrderedJson& j, T& v, bool strict = false);

template <class T>
OrderedJson WriteRecord(const T& rec) {
    OrderedJson obj = OrderedJson::object();
    std::apply(
        [&](auto... f) {
            (
                [&] {
                    try {
                        obj[f.name] = Write(rec.*(f.member));
                    } catch (const JsonWriteError& e) {
                        throw JsonWriteError(std::string(f.name) + ": " + e.what());
                    }
                }(),
                ...);
        },
        T::Fields());
    return obj;
}

// JSON has no infinity or NaN (the library would write null, which no reader takes back).
inline OrderedJson FiniteNumber(double d) {
    if (!std::isfinite(d)) throw JsonWriteError("not a finite number");
    return d;
}

// Whether a JSON number fits the integer type T exactly.
template <class T>
bool FitsInteger(const OrderedJson& j) {
    using L = std::numeric_limits<T>;
    if (j.is_number_unsigned()) return j.get<uint64_t>() <= uint64_t(L::max());
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if (v < 0) return L::is_signed && v >= int64_t(L::min());
        return uint64_t(v) <= uint64_t(L::max());
    }
    if (!j.is_number_float()) return false;
    // Whole floats written by other writers ("3.0") read as integers when they are in range:
    // [-2^digits, 2^digits) for signed types, [0, 2^digits) for unsigned ones, compared exactly.
    double d = j.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return false;
    double limit = std::ldexp(1.0, L::digits);
    return d < limit && d >= (L::is_signed ? -limit : 0.0);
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
                    if (!ok && strict) return;
                    auto value = rec.*(f.member);
                    if (Read(*it, value, strict)) {
                        rec.*(f.member) = std::move(value);
                    } else {
                        if (strict) {
                            std::string& path = MisfitPath();
                            path = path.empty() ? std::string(f.name) : std::string(f.name) + "." + path;
                        }
                        ok = false;
                    }
                }(),
                ...);
        },
        T::Fields());
    if (!ok && strict) return false;
    if constexpr (HasUnallowed<T>::value) {
        if (const char* member = rec.Unallowed()) {
            MisfitPath() = std::string(member) + " (a value no rule allows)";
            return false;
        }
    }
    return true;
}

template <class T>
OrderedJson Write(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v;
    } else if constexpr (std::is_same_v<T, float>) {
        return FiniteNumber(ShortFloat(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        return FiniteNumber(double(v));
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
bool Read(const OrderedJson& j, T& v, bool strict) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        v = j.get<bool>();
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<T>::max())) return false;
        v = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (!FitsInteger<T>(j)) return false;
        v = j.is_number_float() ? static_cast<T>(j.get<double>()) : j.get<T>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if (!j.is_number_integer() || !FitsInteger<U>(j)) return false;
        v = static_cast<T>(j.get<U>());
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
        if (!Read(j, inner, strict)) return false;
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
            if (!Read(e, item, strict)) return false;
            out.push_back(std::move(item));
        }
        v = std::move(out);
        return true;
    } else if constexpr (IsArray<T>::value) {
        if (!j.is_array()) return false;
        T out = v;
        for (size_t i = 0; i < out.size() && i < j.size(); ++i)
            if (!Read(j[i], out[i], strict)) return false;
        v = out;
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return false;
        T out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type item{};
            if (!Read(it.value(), item, strict)) return false;
            out[it.key()] = std::move(item);
        }
        v = std::move(out);
        return true;
    } else {
        return ReadRecord(j, v, strict);
    }
}

}  // namespace jsonrec

template <class T>
std::string ToJsonText(const T& rec) {
    return jsonrec::Write(rec).dump();
}

template <class T>
std::optional<T> FromJsonText(const std::string& text, std::string* error, bool strict) {
    OrderedJson j;
    if (!jsonrec::ParseChecked(text, j, error)) return std::nullopt;
    if (!j.is_object()) {
        if (error) *error = "the root is not an object";
        return std::nullopt;
    }
    T rec{};
    jsonrec::MisfitPath().clear();
    if (!jsonrec::ReadRecord(j, rec, strict)) {
        const std::string& where = jsonrec::MisfitPath();
        if (error)
            *error = where.empty() ? "a member does not fit the record" : where + " does not fit the record";
        return std::nullopt;
    }
    return rec;
}

// Makes the two conversions of `Type` once, for the files that see only platform/record_fields.h.
#define SOLITAIRE_JSON_RECORD(Type)                         \
    template std::string ToJsonText<Type>(const Type& rec); \
    template std::optional<Type> FromJsonText<Type>(const std::string& text, std::string* error, bool strict)
