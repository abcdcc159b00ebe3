#pragma once
// Lists kept as JSON text: an array wrapped in an object with the one member "private_ad".
#include <optional>
#include <string>
#include <vector>

#include "platform/json_record.h"

// Arrays stored as {"private_ad":[...]}.
class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        OrderedJson j = OrderedJson::object();
        j["private_ad"] = jsonrec::Write(array);
        return j.dump();
    }
    // The array in "private_ad"; none when the text is not such an object (or breaks the bounds of
    // jsonrec::CheckShape).
    template <class T>
    static std::optional<std::vector<T>> FromJson(const std::string& json) {
        OrderedJson j;
        if (!jsonrec::ParseChecked(json, j) || !j.is_object()) return std::nullopt;
        auto it = j.find("private_ad");
        if (it == j.end()) return std::nullopt;
        std::vector<T> out;
        if (!jsonrec::Read(*it, out)) return std::nullopt;
        return out;
    }
};
