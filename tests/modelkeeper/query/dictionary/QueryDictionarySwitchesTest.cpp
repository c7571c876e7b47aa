// Connection kinds, envelope selectors, plate kinds and the query switches
// of the query dictionary, the rewriting of envelope names, and the
// process-wide query cache the host binds to a model.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "modelkeeper/DesignCodeTestSupport.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "modelkeeper/query/CVND_QueryCache.h"

namespace {

using QuerySwitchesTypes = std::vector<GuiFanConst::EComponentType>;

GuiFanConst::EComponentType QuerySwitchesType(int value) { return static_cast<GuiFanConst::EComponentType>(value); }

const char* const QuerySwitchesCode =
    "[规范]\nName=试验规范\nCalType=5\n[构件验算类型]\nName,CompType,StrengthType\n"
    "钢筋混凝土构件,2,\n全预应力混凝土构件,3,\nA类预应力混凝土构件,3,\n";

// A component of the model with its own check type and one construction
// segment giving further check types.
void QuerySwitchesAddComponent(CVNM_SynModel& model, const CString& name, const CString& checkType,
                               std::vector<CString> segmentTypes) {
    auto design = std::make_unique<CVND_CurveComponent>();
    design->SetName(name);
    design->set_check_type(checkType);
    design->m_vecConsElementsLoadAge.emplace_back().m_vecCheckType = std::move(segmentTypes);
    auto* entry = new CVNM_Component;
    entry->SetName(name);
    entry->SetComponent(std::move(design));
    model.m_ComponentTable.push_back(entry);
}

}  // namespace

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

TEST(QueryDictionarySwitches, SetGCacheBindsTheProcessWideCacheUntilTheModelGoes) {
    const auto code = ParseCode(QuerySwitchesCode);
    ASSERT_NE(code, nullptr);
    DesignCodeScope scope(code.get());
    auto model = std::make_unique<CVNM_SynModel>();
    QuerySwitchesAddComponent(*model, "主梁", "全预应力混凝土构件", {"A类预应力混凝土构件", "钢筋混凝土构件", ""});
    QuerySwitchesAddComponent(*model, "桥墩", "钢筋混凝土构件", {"未知类型"});

    CQueryDictionaryX::SetGCache(nullptr);
    CQueryDictionaryX::SetGCache(model.get());
    const CVND_QueryCache& cache = GetG_Cache();
    EXPECT_EQ(cache.GetModel(), model.get());
    EXPECT_EQ(cache.m_mapComponents.size(), 2u);
    EXPECT_EQ(cache.GetECompType("A类预应力混凝土构件"), 3);
    EXPECT_EQ(cache.GetECompType("未知类型"), 0);
    // Two check types of one component that have one type list it once.
    EXPECT_EQ(cache.m_mapComponentTypes.at("主梁"), (QuerySwitchesTypes{QuerySwitchesType(3), QuerySwitchesType(2)}));
    EXPECT_EQ(cache.m_mapComponentTypes.at("桥墩"), (QuerySwitchesTypes{QuerySwitchesType(2), QuerySwitchesType(0)}));
    EXPECT_EQ(cache.m_mapTypeComponents.at(QuerySwitchesType(3)), std::vector<CString>{"主梁"});
    EXPECT_EQ(cache.m_mapTypeComponents.at(QuerySwitchesType(2)).size(), 2u);
    EXPECT_EQ(cache.m_mapTypeComponents.at(QuerySwitchesType(0)), std::vector<CString>{"桥墩"});

    // A null model leaves the binding; another model going leaves it too.
    CQueryDictionaryX::SetGCache(nullptr);
    { CVNM_SynModel other; }
    EXPECT_EQ(cache.GetModel(), model.get());

    model.reset();
    EXPECT_EQ(cache.GetModel(), nullptr);
    EXPECT_TRUE(cache.m_mapComponents.empty());
    EXPECT_EQ(cache.GetECompType("A类预应力混凝土构件"), 0);
}

TEST(QueryDictionarySwitches, AModelWithoutDesignCodeGetsOnlyItsComponents) {
    DesignCodeScope scope(nullptr);
    CVNM_SynModel model;
    QuerySwitchesAddComponent(model, "主梁", "钢筋混凝土构件", {});
    CQueryDictionaryX::SetGCache(&model);
    EXPECT_EQ(GetG_Cache().m_mapComponents.size(), 1u);
    EXPECT_TRUE(GetG_Cache().m_mapComponentTypes.empty());
    ClearG_Cache();
    EXPECT_EQ(GetG_Cache().GetModel(), nullptr);
}
