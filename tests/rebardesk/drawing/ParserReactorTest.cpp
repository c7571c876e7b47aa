// The document reactor: a changed plain bar lays the straight inclined bars
// out again, other bars do not and neither does a replay; a bar renamed onto
// a taken name is renamed again.
#include <gtest/gtest.h>

#include <algorithm>

#include "rebardesk/support/SteelSectionRowFixture.h"

namespace {

struct ParserReactorTest : SteelSectionRowFixture {
    unsigned AddInclined(const char* name) {
        const unsigned id = AddBar(name);
        Change(id, [](CLMSteelRefDataObject& bar) { bar.SetXieJin(1); });
        return id;
    }
    template <class Edit>
    void Change(unsigned id, Edit edit) {
        CGeneralSteelP0Data& document = *editor.document;
        document.BeginTransaction();
        auto* bar = dynamic_cast<CLMSteelRefDataObject*>(document.Open(id));
        edit(*bar);
        document.Close(nullptr, bar, true);
        document.Commit();
    }
    int Modifies(unsigned id, bool undoing) const {
        const auto& events = editor.reactor.m_vecEvent;
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const RebarTestEvent& event) {
            return event.kind == "modify" && event.id == id && event.undoing == undoing;
        }));
    }
};

TEST_F(ParserReactorTest, OnlyAPlainBarsChangeReopensTheStraightInclinedBarsAndAReplayReopensNone) {
    const unsigned plain = AddBar("N1"), side = AddBar("N2"), inclined = AddInclined("N3");
    Change(side, [](CLMSteelRefDataObject& bar) { bar.m_nSide = 1; });
    ASSERT_TRUE(Get<CLMSteelRefDataObject>(inclined)->IsStraightXieJin());
    const struct {
        const char* name;
        unsigned changed;
        int reopened;
    } cases[] = {{"plain bar", plain, 1}, {"side bar", side, 0}, {"the inclined bar itself", inclined, 1}};
    for (const auto& test : cases) {
        const int before = Modifies(inclined, false);
        Change(test.changed, [](CLMSteelRefDataObject& bar) { bar.m_dDiameter += 1; });
        EXPECT_EQ(Modifies(inclined, false) - before, test.reopened) << test.name;
    }
    // Undoing the plain bar's change replays its recorded steps, the
    // inclined bar's one among them, and adds none.
    Change(plain, [](CLMSteelRefDataObject& bar) { bar.m_dDiameter = 32; });
    const int replayed = Modifies(inclined, true);
    ASSERT_TRUE(editor.document->Undo(1));
    EXPECT_EQ(Modifies(inclined, true) - replayed, 1);
    EXPECT_DOUBLE_EQ(Get<CLMSteelRefDataObject>(plain)->m_dDiameter, 13);
}

TEST_F(ParserReactorTest, ABarRenamedOntoATakenNameIsRenamedAgain) {
    const unsigned first = AddBar("N1"), second = AddBar("N2");
    Change(second, [](CLMSteelRefDataObject& bar) { bar.SetName("N1"); });
    EXPECT_EQ(Get<CLMSteelRefDataObject>(first)->GetName(), "N1");
    const CString renamed = Get<CLMSteelRefDataObject>(second)->GetName();
    EXPECT_NE(renamed, "N1");
    std::vector<CString> bars = ProjectBars();
    std::sort(bars.begin(), bars.end());
    EXPECT_EQ(std::adjacent_find(bars.begin(), bars.end()), bars.end());
    EXPECT_EQ(bars.size(), 2u);
}

}  // namespace
