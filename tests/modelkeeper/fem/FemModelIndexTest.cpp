// The load-case prefix by which messages name the stage of a model.
#include <gtest/gtest.h>

#include "modelkeeper/fem/FemModelIndex.h"

TEST(FemModelIndex, TheLoadCasePrefixNamesTheStageKindAndNumber) {
    struct Case {
        FemModelIndex index;
        const char* prefix;
    };
    const Case cases[] = {
        {{1, 3, 0}, "施工分析3"},
        {{2, 0, 0}, "运营分析"},
        {{4, 1, 0}, "地震分析1"},
        {{4, 1, 2}, "地震分析PushOver1"},
        {{4, 0, 0}, "地震分析0"},
        {{3, 0, 0}, ""},
        {{5, 0, 0}, ""},
        {{100, 0, 0}, ""},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.index.GetLoadCasePrefix(), CString(test.prefix))
            << test.index.m_nStageType << " " << test.index.m_nStageNumber << " " << test.index.m_nPushOverCase;
}
