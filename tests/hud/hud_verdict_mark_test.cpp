// The verdict's mark on the real HUD: the table's answer reaches the hint button, each verdict has
// its own glyph, and a verdict switched off hides the mark.
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "table/stage_verdict.h"
#include "table/verdict_worker.h"
#include "tests/hud/hud_world.h"

namespace hudtest {
namespace {

GameObject* MarkOf(HudWorld& w) {
    GameObject* hint = w.Find("PokerRoot/BottomPanel/Content/MainButtons/Hint");
    return hint ? hint->FindChild("Verdict") : nullptr;
}

std::string GlyphOf(GameObject* mark) {
    GameObject* glyph = mark->FindChild("Glyph");
    return glyph ? glyph->GetComponent<Text>()->text() : "";
}

TEST(HudVerdictMark, TheTablesVerdictShowsAtTheHintButtonWithAGlyphForEachState) {
    HudWorld w;
    w.settings().isVerdictSet = true;  // the test tables keep it off
    StageVerdict* verdict = w.stage().gameObject()->GetComponent<StageVerdict>();
    ASSERT_NE(verdict, nullptr);
    w.world.Step();
    if (VerdictWorker* worker = verdict->Worker()) {
        ASSERT_TRUE(worker->WaitForAnswer(verdict->Serial()));
    }
    w.world.Step();
    ASSERT_EQ(verdict->Verdict(), TableVerdict::Winnable);
    GameObject* mark = MarkOf(w);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeInHierarchy());
    EXPECT_EQ(GlyphOf(mark), "\u2713");

    struct Case {
        TableVerdict verdict;
        bool shown;
        const char* glyph;
    };
    const Case cases[] = {{TableVerdict::Lost, true, "\u2717"},
                          {TableVerdict::Unknown, true, "?"},
                          {TableVerdict::Winnable, true, "\u2713"},
                          {TableVerdict::Off, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.verdict));
        w.hud->SetVerdict(c.verdict);
        EXPECT_EQ(mark->activeSelf(), c.shown);
        if (c.glyph) {
            EXPECT_EQ(GlyphOf(mark), c.glyph);
        }
    }
    EXPECT_EQ(MarkOf(w), mark);  // one mark, reused
}

}  // namespace
}  // namespace hudtest
