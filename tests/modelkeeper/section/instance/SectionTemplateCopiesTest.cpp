// The working copies of a template belong each to one thread: the thread
// that made a copy under its open scope is the only one that takes it for
// its own (and so evaluates on it without the template's lock), a copy
// evaluates with the values the template held when it was made, and
// released copies are made anew.
#include <gtest/gtest.h>

#include <thread>

#include "modelkeeper/core/BackgroundRelease.h"
#include "modelkeeper/section/instance/SectionTemplateCopies.h"
#include "modelkeeper/section/template/CVND_Section.h"

namespace {

TEST(SectionTemplateCopies, EachThreadTakesOnlyTheCopiesItMadeForItsOwn) {
    CVND_Section shared;
    shared.m_VarList.emplace_back("h", 2000.0);
    shared.InitVarList();
    SectionTemplateCopies copies;
    CVND_Section* mine = nullptr;
    {
        const SectionTemplateCopiesScope scope(copies);
        mine = WorkingTemplate(&shared);
        ASSERT_NE(mine, &shared);
        EXPECT_EQ(WorkingTemplate(&shared), mine);
        EXPECT_TRUE(IsOwnWorkingCopy(mine));
        EXPECT_FALSE(IsOwnWorkingCopy(&shared));
        EXPECT_DOUBLE_EQ(mine->DoEval("h/2", CString()), 1000.0);
        std::thread other([&] {
            EXPECT_FALSE(IsOwnWorkingCopy(mine));
            const SectionTemplateCopiesScope theirs(copies);
            CVND_Section* their = WorkingTemplate(&shared);
            EXPECT_NE(their, mine);
            EXPECT_TRUE(IsOwnWorkingCopy(their));
            EXPECT_FALSE(IsOwnWorkingCopy(mine));
        });
        other.join();
    }
    EXPECT_FALSE(IsOwnWorkingCopy(mine));
    EXPECT_EQ(WorkingTemplate(&shared), &shared);

    BackgroundRelease release;
    copies.ReleaseTo(release);
    release.Wait();
    const SectionTemplateCopiesScope again(copies);
    CVND_Section* renewed = WorkingTemplate(&shared);
    ASSERT_NE(renewed, &shared);
    EXPECT_TRUE(IsOwnWorkingCopy(renewed));
    EXPECT_DOUBLE_EQ(renewed->DoEval("h/2", CString()), 1000.0);
}

}  // namespace
