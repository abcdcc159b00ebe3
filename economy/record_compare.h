#pragma once
// Whether two records hold the same saved values, member by member through their field lists
// (members that are not saved, such as a task's table row, are not looked at). Lets a manager
// see at the end of a frame whether its record changed since it was last handed to the writer,
// without writing it out as text.
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace record_compare {

template <class T>
concept HasFields = requires {
    T::Fields();
};

// Same saved values, leaving out the members named in `skip`.
template <class T>
bool Same(const T& a, const T& b, std::initializer_list<const char*> skip = {});

template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (HasFields<T>) {
        return Same(a, b);
    } else if constexpr (requires {
                             a.size();
                             a.begin();
                             typename T::value_type;
                         } &&
                         !std::is_convertible_v<T, std::string_view>) {
        if (a.size() != b.size()) return false;
        auto ib = b.begin();
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib)
            if (!SameValue(*ia, *ib)) return false;
        return true;
    } else {
        return a == b;
    }
}

template <class T>
bool Same(const T& a, const T& b, std::initializer_list<const char*> skip) {
    bool same = true;
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                if (!same) return;
                for (const char* name : skip)
                    if (std::strcmp(name, f.name) == 0) return;
                same = SameValue(a.*(f.member), b.*(f.member));
            };
            (one(field), ...);
        },
        T::Fields());
    return same;
}

}  // namespace record_compare
