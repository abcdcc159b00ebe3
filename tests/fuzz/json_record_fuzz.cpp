// Stored JSON (saves, preferences records) may be damaged on disk: reading it must never crash.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/json_record.h"

namespace {
struct Nested {
    int a = 0;
    std::vector<std::string> names;
    // Ties each JSON key to its member; a member left out of this tuple is neither read nor
    // written.
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("a", &Nested::a), JsonField("names", &Nested::names));
    }
};
// Holds one field of each shape under test: flag, 64-bit integer, float, text, list, fixed array,
// map and a list of nested records.
struct Record {
    bool flag = false;
    int64_t big = 0;
    float ratio = 0;
    std::string text;
    std::vector<int> list;
    std::array<int, 3> fixed{};
    std::map<std::string, float> byName;
    std::vector<Nested> nested;
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("flag", &Record::flag), JsonField("big", &Record::big),
                               JsonField("ratio", &Record::ratio), JsonField("text", &Record::text),
                               JsonField("list", &Record::list), JsonField("fixed", &Record::fixed),
                               JsonField("byName", &Record::byName), JsonField("nested", &Record::nested));
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // The same text is read leniently and strictly, as the two modes may accept different inputs.
    for (bool strict : {false, true}) {
        if (auto r = FromJsonText<Record>(text, nullptr, strict)) {
            // What was read must write and read back the same.
            std::string again = ToJsonText(*r);
            // The second reading is strict even after a lenient first one, because the program's
            // own output must meet the stricter rules.
            auto back = FromJsonText<Record>(again, nullptr, true);
            // The written texts are compared, as Record has no equality operator. The trap ends
            // the process, which marks the input as failing.
            if (!back || ToJsonText(*back) != again) __builtin_trap();
        }
    }
    return 0;
}
