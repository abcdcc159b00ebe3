/*
 * Small container templates that work directly on what the caller passes in and keep no state. The
 * two AddOnly overloads treat a repeat differently: the vector one skips it, the map one
 * overwrites.
 */
#pragma once
// Collection helpers used across the game.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct Helper {
    template <class T>
    static void AddOnly(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class K, class V>
    static void AddOnly(std::map<K, V>& map, const K& key, const V& value) {
        map[key] = value;
    }
    template <class K, class V>
    static void AddUp(std::map<K, V>& map, const K& key, const V& value) {
        auto it = map.find(key);
        // A missing key starts at the value itself, not at a zero plus the value: adding 5 and
        // then 3 under one key stores 5, then 8.
        if (it == map.end())
            map.emplace(key, value);
        else
            it->second += value;
    }
    // "[ k1:v1 , k2:v2 ,  ]", for log lines.
    template <class Map>
    static std::string GetString(const Map& map) {
        std::ostringstream out;
        out << "[ ";
        for (auto& [k, v] : map) out << k << ":" << v << " , ";
        out << " ]";
        return out.str();
    }
    template <class T>
    static std::vector<T> ConvertToArray(const std::vector<T>& list) {
        return list;
    }
};
