#include "drivers/autoplay_keys.h"

#include <gtest/gtest.h>

#include "platform/input_queue.h"

namespace {

TEST(KeyAutoplayer, ReadsTheKeyNamesOfItsListAndRefusesAnUnknownOne) {
    struct Case {
        const char* list;
        bool ok;
        std::vector<std::pair<int, int>> keys;
    };
    const Case cases[] = {
        {"down,enter,shift+tab,esc",
         true,
         {{Key::Down, 0}, {Key::Enter, 0}, {Key::Tab, KeyMod::Shift}, {Key::Escape, 0}}},
        {"left,right,up,space,tab,h,3",
         true,
         {{Key::Left, 0}, {Key::Right, 0}, {Key::Up, 0}, {Key::Space, 0}, {Key::Tab, 0}, {'h', 0}, {'3', 0}}},
        {"f2,f12,f1", true, {{Key::F1 + 1, 0}, {Key::F1 + 11, 0}, {Key::F1, 0}}},
        {"f0", false, {}},
        {"f13", false, {}},
        {"f01", false, {}},
        {"", false, {}},
        {"down,,enter", false, {}},
        {"down,jump", false, {}},
        {"H", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        std::vector<KeyAutoplayer::Press> got;
        ASSERT_EQ(KeyAutoplayer::Parse(c.list, got), c.ok);
        if (!c.ok) continue;
        ASSERT_EQ(got.size(), c.keys.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].key, c.keys[i].first);
            EXPECT_EQ(got[i].mods, c.keys[i].second);
        }
    }
}

}  // namespace
