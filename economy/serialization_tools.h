#pragma once
// Text-to-value conversion for the configuration tables. Every conversion uses the invariant
// form ("." as decimal point) whatever the machine's language: numbers are read with from_chars,
// which never looks at the locale.
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "frame/type_name.h"

class SerializationTools {
public:
    // When true the table reader logs every row and every value it reads.
    static inline bool displayDEBUG = false;
    // The decimal point of the invariant culture.
    static constexpr char kDecimalPoint = '.';

    // `value` converted to V; throws std::invalid_argument (not a number, trailing characters,
    // out of V's range). Enumerations and booleans are read as 32-bit integers; a boolean is
    // true for any non-zero number (the words true and false are not numbers).
    template <class V>
    static V ChangeValueType(const std::string& value);

    // The short name of V used in the reader's error lines ("Int32", "Single", "ResourceType").
    template <class V>
    static std::string TypeNameOf();

private:
    static std::string_view trimmed(std::string_view s) {
        while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
        while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
        return s;
    }
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    template <class I>
    static I parseInteger(const std::string& value) {
        std::string_view s = trimmed(value);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        long long v = 0;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
            throw std::invalid_argument("Input string was not in a correct format.");
        if (v < (long long)std::numeric_limits<I>::min() || v > (long long)std::numeric_limits<I>::max())
            throw std::invalid_argument("Value was either too large or too small for " + TypeNameOf<I>() +
                                        ".");
        return static_cast<I>(v);
    }

    template <class F>
    static F parseFloat(const std::string& value) {
        std::string_view s = trimmed(value);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        F v = 0;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
            throw std::invalid_argument("Input string was not in a correct format.");
        return v;
    }
};

template <class V>
V SerializationTools::ChangeValueType(const std::string& value) {
    if constexpr (std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<V, bool>) {
        return parseInteger<int32_t>(value) != 0;
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<V>(parseInteger<int32_t>(value));
    } else if constexpr (std::is_integral_v<V>) {
        return parseInteger<V>(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return parseFloat<V>(value);
    } else {
        static_assert(!sizeof(V), "no table conversion for this type");
    }
}

template <class V>
std::string SerializationTools::TypeNameOf() {
    if constexpr (std::is_same_v<V, std::string>)
        return "String";
    else if constexpr (std::is_same_v<V, bool>)
        return "Boolean";
    else if constexpr (std::is_enum_v<V>)
        return TypeName<V>();
    else if constexpr (std::is_same_v<V, int16_t>)
        return "Int16";
    else if constexpr (std::is_same_v<V, int32_t>)
        return "Int32";
    else if constexpr (std::is_same_v<V, int64_t>)
        return "Int64";
    else if constexpr (std::is_same_v<V, float>)
        return "Single";
    else if constexpr (std::is_same_v<V, double>)
        return "Double";
    else
        return TypeName<V>();
}
