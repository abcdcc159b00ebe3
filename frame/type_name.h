#pragma once
// The plain name of a class ("TimeManager"), used where the game names things after their type:
// event names of the managers, the mode objects, the top-layer screens' layouts.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

inline std::string DemangledName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(info.name());
}

// Without namespaces: "TipPanel" for a screen declared in any namespace.
inline std::string SimpleName(const std::string& full) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        char c = full[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

template <class T>
const std::string& TypeName() {
    static const std::string name = SimpleName(DemangledName(typeid(T)));
    return name;
}
