// Connection kinds, envelope selectors, plate kinds and the query switches
// of the query dictionary, and the rewriting of envelope names.
#include <gtest/gtest.h>

#include <vector>

#include "modelkeeper/query/CQueryDictionaryX.h"

TEST(QueryDictionarySwitches, ConnectionKindsAndEnvelopeSelectors) {
    EXPECT_EQ(CQueryDictionaryX::GetConnectStrTypeVec(),
              (std::vector<CString>{"弹性连接", "非线性连接", "阻尼器", "塑性铰", "主从约束"}));
    EXPECT_EQ(CQueryDictionaryX::GetConnectTypeMap().size(), 5u);
    EXPECT_EQ(CQueryDictionaryX::GetConnectType("弹性连接"), 0);
    EXPECT_EQ(CQueryDictionaryX::GetConnectType("阻尼器"), 2);
    EXPECT_EQ(CQueryDictionaryX::GetConnectType("主从约束"), 4);
    EXPECT_EQ(CQueryDictionaryX::GetConnectType(""), -1);
    EXPECT_EQ(CQueryDictionaryX::GetConnectType("阻尼器 "), -1);

    EXPECT_EQ(CQueryDictionaryX::GetForceDisEnvlopMap().size(), 12u);
    EXPECT_EQ(CQueryDictionaryX::GetEnvlopMaxIndex("Max_N/Dx"), 1);
    EXPECT_EQ(CQueryDictionaryX::GetEnvlopMaxIndex("Min_Qz/Dz"), 6);
    EXPECT_EQ(CQueryDictionaryX::GetEnvlopMaxIndex("Min_Mz/Rz"), 12);
    EXPECT_EQ(CQueryDictionaryX::GetEnvlopMaxIndex("ALL"), 0);
    EXPECT_EQ(CQueryDictionaryX::GetEnvlopMaxIndex("MAX_N/DX"), 0);
}

TEST(QueryDictionarySwitches, PlateKindsLookForStiffenersBeforeWebs) {
    EXPECT_EQ(CQueryDictionaryX::GetPlateType("加劲件腹板"), 1);
    EXPECT_EQ(CQueryDictionaryX::GetPlateType("连接件"), 1);
    EXPECT_EQ(CQueryDictionaryX::GetPlateType("腹板"), 2);
    EXPECT_EQ(CQueryDictionaryX::GetPlateType("顶板"), 3);
    EXPECT_EQ(CQueryDictionaryX::GetPlateType(""), 3);
}

TEST(QueryDictionarySwitches, TheCalculationModeIsKeptUntilChanged) {
    EXPECT_EQ(CQueryDictionaryX::GetOSTCalcmode(), 0);
    EXPECT_EQ(CQueryDictionaryX::system_stopQuery, 0);
    CQueryDictionaryX::SetOSTCalcmode(1);
    EXPECT_EQ(CQueryDictionaryX::GetOSTCalcmode(), 1);
    EXPECT_EQ(CQueryDictionaryX::system_ostcalcmode, 1);
    CQueryDictionaryX::SetOSTCalcmode(0);
}

TEST(QueryDictionarySwitches, EnvelopeNamesAreRewrittenOneRowAtATime) {
    const struct {
        const char* name;
        int kind;  // -1: the live-load names
        bool toNewer;
        const char* result;
    } rows[] = {
        {"汽车MAX_QZ", -1, true, "汽车Max_Qz/Dz/Fz"},
        {"汽车Max_Qz/Dz/Fz", -1, false, "汽车MAX_QZ"},
        // Row 4 comes before row 7: only MAX_T is rewritten.
        {"汽车MIN_N+MAX_T", -1, true, "汽车MIN_N+Max_T/Rx/Mx"},
        {"人群", -1, true, "人群"},
        {"人群", -1, false, "人群"},
        {"T1Max_Qz/Dz", 0, true, "T1Max_Qz/Dz/Fz"},
        // A name already in the newer form stays as it is.
        {"T1Max_Qz/Dz/Fz", 0, true, "T1Max_Qz/Dz/Fz"},
        {"Max_N/Dx/Fx", 0, true, "Max_N/Dx/Fx"},
        {"Max_N/Dx/Fx", 0, false, "Max_N/Dx"},
        {"Max_Mx/Rx", 0, true, "Max_T/Rx/Mx"},
        {"Min_T/Rx/Mx", 2, false, "Min_Mx/Rx"},
        {"Max_N/Dx", 1, true, "Max_Fx/Dx"},
        {"Max_Fx/Dx", 1, false, "Max_N/Dx"},
        {"Max_My/Ry", 1, true, "Max_My/Ry"},
        {"max_n/dx", 0, true, "max_n/dx"},
    };
    for (const auto& row : rows) {
        const CString result = row.kind < 0 ? CQueryDictionaryX::GetNewLoadTransform(row.name, row.toNewer)
                                            : CQueryDictionaryX::GetNewEnvlopTransform(row.name, row.kind, row.toNewer);
        EXPECT_EQ(result, row.result) << row.name << " kind " << row.kind << (row.toNewer ? " to newer" : " to older");
    }
}
