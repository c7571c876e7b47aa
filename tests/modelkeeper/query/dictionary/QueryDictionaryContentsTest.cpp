// The model content tests and the check and query needs, on the small
// query bridge with three components of a code's check types installed by
// a fourth construction stage: "主梁" (type 2), "钢梁" (5) and "拉索1" (9).
#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/DesignCodeTestSupport.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "modelkeeper/query/QueryBridgeFixture.h"
#include "modelkeeper/query/lookups/QueryModelLookups.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVnVerticalTendon.h"
#include "support/CapturingSink.h"

namespace {

constexpr const char* ContentsTestCode =
    "[规范]\nName=内容测试规范\n"
    "[构件验算类型]\nName,CompType\n混凝土梁,2\n钢梁构件,5\n拉索构件,9\n";

GuiFanConst::EComponentType ContentsTestType(int type) { return static_cast<GuiFanConst::EComponentType>(type); }

struct ContentsTestBridge : QueryBridgeFixture {
    ContentsTestBridge() : code(ParseCode(ContentsTestCode)), scope(code.get()) {
        CVND_ConstructStage& fourth = AddStage("S4");
        for (const auto& [name, checkType] :
             {std::pair{"主梁", "混凝土梁"}, std::pair{"钢梁", "钢梁构件"}, std::pair{"拉索1", "拉索构件"}}) {
            truss_model::AddChord(model, name, {{0}, {1}})->set_check_type(checkType);
            fourth.m_vecInstalledComp.emplace_back().SetExpression(name, "", "", 1);
        }
    }

    // A stage as built, entry n - 1 of the table for stage n.
    CVND_ConstructStage& AddBuiltStage(const char* name) {
        auto* entry = new CVNM_ConstructStage;
        entry->SetName(name);
        model.m_ConsStageTable.push_back(entry);
        return entry->GetVNDConstructStage();
    }

    CVND_EarthQuakeStage& earthquake(int position) {
        return static_cast<CVNM_EarthQuakeStage*>(model.m_EarthQuakeTable[position])->GetEarthquakeStage();
    }

    CVND_SynModelGeneral& general() { return model.m_SynModelGeneral.m_General; }

    std::unique_ptr<CGuiFanP0> code;
    DesignCodeScope scope;
    CapturingSink sink;
};

}  // namespace

TEST(QueryDictionaryContents, CheckTypeFamilyOverObjectSets) {
    ContentsTestBridge bridge;
    const CVNM_SynModel* model = &bridge.model;
    // Unbound, no component has check types: every any-test fails.
    const auto any = [&](const char* objects) {
        return CQueryDictionaryX::HasSomeTypeObj(model, "施工阶段", "S4", ContentsTestType(5), objects) ||
               CQueryDictionaryX::HasGJG(model, "施工阶段", "S4", objects) ||
               CQueryDictionaryX::HasHNT(model, "施工阶段", "S4", objects) ||
               CQueryDictionaryX::HasLasuo(model, "施工阶段", "S4", objects) ||
               CQueryDictionaryX::HasSteelStruct(model, "施工阶段", "S4", objects) ||
               CQueryDictionaryX::HasSectionCrack(model, "施工阶段", "S4", objects) ||
               CQueryDictionaryX::HasJiaGu(model, "施工阶段", "S4", objects) ||
               CQueryDictionaryX::HasDieHeLiang(model, "施工阶段", "S4", objects);
    };
    EXPECT_FALSE(any(""));
    EXPECT_FALSE(any("钢梁"));

    bridge.cache().intial(&bridge.model);
    struct Row {
        const char* objects;
        bool someSteel;
        bool steelOnly;
        bool cable;
        bool concrete;
    };
    const Row rows[] = {
        {"", true, false, true, true},
        {"钢梁", true, true, false, false},
        // "全部" anywhere means the whole stage.
        {"全部,钢梁", true, false, true, true},
        {"钢梁,全部", true, false, true, true},
        {"拉索1,主梁", false, false, true, true},
        // No component: any-tests false, every-tests true.
        {"无此构件", false, true, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CQueryDictionaryX::HasSomeTypeObj(model, "施工阶段", "S4", ContentsTestType(5), row.objects),
                  row.someSteel)
            << row.objects;
        EXPECT_EQ(CQueryDictionaryX::HasSteelStructOnly(model, "施工阶段", "S4", row.objects), row.steelOnly)
            << row.objects;
        EXPECT_EQ(CQueryDictionaryX::HasLasuo(model, "施工阶段", "S4", row.objects), row.cable) << row.objects;
        EXPECT_EQ(CQueryDictionaryX::HasHNT(model, "施工阶段", "S4", row.objects), row.concrete) << row.objects;
    }
    EXPECT_TRUE(CQueryDictionaryX::HasSomeTypeObjOnly(model, "施工阶段", "S4", ContentsTestType(9), "拉索1"));
    EXPECT_TRUE(CQueryDictionaryX::HasJiaGuOnly(model, "施工阶段", "S4", "无此构件"));
    EXPECT_FALSE(CQueryDictionaryX::HasJiaGuOnly(model, "施工阶段", "S4", "主梁"));
    // Every component of the model has at least its own type.
    EXPECT_TRUE(CQueryDictionaryX::HasSectionCrack(model, "施工阶段", "S4", "A"));
    EXPECT_FALSE(CQueryDictionaryX::HasSomeTypeObj(nullptr, "施工阶段", "S4", ContentsTestType(5), ""));
}

TEST(QueryDictionaryContents, SteelConcreteOnlySkipsUntypedComponentsWithItsFlag) {
    ContentsTestBridge bridge;
    bridge.cache().intial(&bridge.model);
    const CVNM_SynModel* model = &bridge.model;
    // A has no check type (0): only the skip flag passes it over.
    EXPECT_TRUE(CQueryDictionaryX::HasSteelConcretOnly(model, "施工阶段", "S4", "主梁,A", true));
    EXPECT_FALSE(CQueryDictionaryX::HasSteelConcretOnly(model, "施工阶段", "S4", "主梁,A", false));
    // Steel (5) is not checked by the cracking-stress method.
    EXPECT_FALSE(CQueryDictionaryX::HasSteelConcretOnly(model, "施工阶段", "S4", "主梁,钢梁", true));
    EXPECT_TRUE(CQueryDictionaryX::HasSteelConcretOnly(model, "施工阶段", "S4", "无此构件", false));
}

TEST(QueryDictionaryContents, TendonsTensionedUpToTheStage) {
    ContentsTestBridge bridge;
    const CVNM_SynModel* model = &bridge.model;
    bridge.AddBuiltStage("S1");
    bridge.AddBuiltStage("S2").m_vecTensiledTendon.emplace_back();
    bridge.AddBuiltStage("S3");
    using QD::QD_STAGE_CONSTRUCTION, QD::QD_STAGE_OPERATION, QD::QD_STAGE_EARTHQUAKE;
    EXPECT_FALSE(CQueryDictionaryX::HasValidTendon(model, QD_STAGE_CONSTRUCTION, 1u));
    EXPECT_TRUE(CQueryDictionaryX::HasValidTendon(model, QD_STAGE_CONSTRUCTION, 2u));
    EXPECT_TRUE(CQueryDictionaryX::HasValidTendon(model, QD_STAGE_OPERATION, 0u));
    EXPECT_TRUE(CQueryDictionaryX::HasValidTendon(model, QD_STAGE_CONSTRUCTION, std::vector<unsigned>{1, 3}));
    EXPECT_FALSE(CQueryDictionaryX::HasValidTendon(model, QD_STAGE_CONSTRUCTION, std::vector<unsigned>{}));

    // Vertical tendons of B, which stage 2 installs.
    bridge.AddBuiltStage("S4");
    static_cast<CVNM_ConstructStage*>(bridge.model.m_ConsStageTable[1])
        ->GetVNDConstructStage()
        .m_vecInstalledComp.emplace_back()
        .SetExpression("B", "", "", 1);
    auto* tendon = new CVNM_Tendon;
    tendon->SetName("B");
    CVnVerticalTendon vertical;
    vertical.m_vecItem.emplace_back();
    tendon->AddVerTendon(vertical);
    bridge.model.m_TendonTable.push_back(tendon);
    EXPECT_FALSE(CQueryDictionaryX::HasValidVerTendon(model, QD_STAGE_CONSTRUCTION, 1u));
    EXPECT_TRUE(CQueryDictionaryX::HasValidVerTendon(model, QD_STAGE_CONSTRUCTION, 2u));
    EXPECT_TRUE(CQueryDictionaryX::HasValidVerTendon(model, QD_STAGE_OPERATION, 0u));
    EXPECT_FALSE(CQueryDictionaryX::HasValidVerTendon(model, QD_STAGE_EARTHQUAKE, 2u));
}

TEST(QueryDictionaryContents, SwitchesNeedOneWhileModalNeedsTakeAnyValue) {
    ContentsTestBridge bridge;
    const CVNM_SynModel* model = &bridge.model;
    bridge.general().m_bCheck = 2;
    bridge.general().m_bStable = 2;
    bridge.model.m_Operation.GetVNDOperStage().m_Bucking.m_nModeNum = 3;
    EXPECT_FALSE(CQueryDictionaryX::NeedCheck(model));
    EXPECT_FALSE(CQueryDictionaryX::NeedCheckStable(model));
    EXPECT_TRUE(CQueryDictionaryX::NeedBulkingModal(model, "运营阶段", ""));
    EXPECT_FALSE(CQueryDictionaryX::NeedBulkingModal(model, "地震阶段", "2"));
    // "施工汇总" looks at every construction stage as built.
    EXPECT_FALSE(CQueryDictionaryX::NeedBulkingModal(model, "施工汇总", ""));
    bridge.AddBuiltStage("S1");
    bridge.AddBuiltStage("S2").m_Bucking.m_nModeNum = 2;
    EXPECT_TRUE(CQueryDictionaryX::NeedBulkingModal(model, "施工汇总", ""));
    EXPECT_FALSE(CQueryDictionaryX::NeedBulkingModal(model, "施工阶段", "S1"));

    bridge.general().m_bVibration = 2;
    bridge.model.m_Operation.GetVNDOperStage().m_Vibration.m_nVibrationFlag = 1;
    EXPECT_FALSE(CQueryDictionaryX::NeedCheckShock(model));
    EXPECT_TRUE(CQueryDictionaryX::NeedVibrateModal(model, "运营阶段", ""));
    EXPECT_FALSE(CQueryDictionaryX::NeedVibrateModal(model, "撞击阶段", ""));
    EXPECT_FALSE(CQueryDictionaryX::NeedVibrateModal(model, "超载阶段", ""));
    bridge.general().m_bVibration = 0;
    EXPECT_FALSE(CQueryDictionaryX::NeedVibrateModal(model, "运营阶段", ""));

    bridge.general().m_bCheck = 1;
    EXPECT_TRUE(CQueryDictionaryX::NeedCheck(model));
    EXPECT_TRUE(CQueryDictionaryX::NeedCheckSupportSepra(model));
    EXPECT_FALSE(CQueryDictionaryX::NeedCheckSupportSepra(nullptr));
}

TEST(QueryDictionaryContents, MomentCurvatureKinds) {
    struct Row {
        int normalSectionCheck;
        int hingeCharacter;  // -1: no hinge
        const char* kind;
        int expected;
    };
    const Row rows[] = {
        {2, 1, "地震阶段", 1}, {1, 1, "地震阶段", 3}, {3, -1, "地震阶段", 2},
        {1, 0, "地震阶段", 0}, {2, 1, "运营阶段", 0},
    };
    for (const Row& row : rows) {
        ContentsTestBridge bridge;
        CVND_EarthQuakeStage& stage = bridge.earthquake(1);
        stage.m_General.m_eNormSectCheck = row.normalSectionCheck;
        if (row.hingeCharacter >= 0) stage.m_ModelModify.m_vecPlasticHinge.emplace_back().m_HingeCharacter = row.hingeCharacter;
        EXPECT_EQ(CQueryDictionaryX::NeedMomentCurvature(&bridge.model, row.kind, "2"), row.expected)
            << row.normalSectionCheck << " " << row.hingeCharacter << " " << row.kind;
    }
}

TEST(QueryDictionaryContents, OverturningNeedsItemsOfTheNamedStage) {
    ContentsTestBridge bridge;
    const CVNM_SynModel* model = &bridge.model;
    bridge.AddBuiltStage("S1").m_Overturning.m_vecItem.emplace_back();
    EXPECT_FALSE(CQueryDictionaryX::NeedCheckOverturn(model, "施工阶段", "S1")) << "switch off";
    bridge.general().m_bOverturn = 1;
    EXPECT_TRUE(CQueryDictionaryX::NeedCheckOverturn(model, "施工阶段", "S1"));
    EXPECT_FALSE(CQueryDictionaryX::NeedCheckOverturn(model, "施工阶段", ""));
    EXPECT_FALSE(CQueryDictionaryX::NeedCheckOverturn(model, "运营阶段", ""));
    EXPECT_EQ(CQueryDictionaryX::GetOverTurnMethordId(model, "地震阶段", "2"), -1);
    bridge.general().m_bOverturn = 0;
    EXPECT_EQ(CQueryDictionaryX::GetOverTurnMethordId(model, "地震阶段", "2"), 0);
}

TEST(QueryDictionaryContents, VerticalStiffenersOnTheFoldedPlatesOfCurveComponents) {
    ContentsTestBridge bridge;
    auto* curve = truss_model::AddLine<CVND_CurveComponent>(bridge.model, "曲梁", {{0}, {1}});
    auto folded = std::make_unique<CVND_SubSection_FoldedPlate>();
    folded->m_vecMasterPlate.emplace_back().m_strName = "底板";
    CVND_MasterPlate& top = folded->m_vecMasterPlate.emplace_back();
    top.m_strName = "顶板";
    top.m_vecRibLay.emplace_back();
    auto section = std::make_unique<CVND_SectionInst>();
    section->AddSubSection(std::move(folded));
    curve->SetSectionInst(1, std::move(section));
    CVNM_SynModel* model = &bridge.model;
    const struct {
        const char* components;
        const char* plates;
        bool expected;
    } rows[] = {
        {"曲梁", "", true},       {"曲梁", "顶板,腹板", true}, {"曲梁", "底板", false},
        {"主梁,曲梁", "顶板", true}, {"主梁", "", false},       {"", "顶板", true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CQueryDictionaryX::HasJiajinlei_V(model, row.components, row.plates), row.expected)
            << row.components << " / " << row.plates;
    EXPECT_FALSE(CQueryDictionaryX::HasJiajinlei_V(nullptr, "曲梁", ""));
}

TEST(QueryDictionaryContents, FoundationsCablesAndHingesOfAStage) {
    ContentsTestBridge bridge;
    const CVNM_SynModel* model = &bridge.model;
    // F, a pile-cap foundation with its calculation switched on, stands from
    // stage 1 on.
    EXPECT_TRUE(CQueryDictionaryX::HasJiChu(model, "施工阶段", "S1"));
    EXPECT_FALSE(CQueryDictionaryX::HasZhulan(model, "施工阶段", "S4", ""));
    EXPECT_FALSE(CQueryDictionaryX::HasZhulan(model, "施工阶段", "S4", "F,主梁"));
    for (const char* kind : {"施工阶段", "运营阶段", "撞击阶段"})
        EXPECT_FALSE(CQueryDictionaryX::HasHinge(model, kind, "S1", false)) << kind;
    // The live-load comparison is off while the calculation mode is 0, its
    // value at load.
    EXPECT_EQ(CQueryDictionaryX::system_ostcalcmode, 0);
    EXPECT_FALSE(CQueryDictionaryX::NeedLiveLoadComparision(&bridge.model, "运营阶段", ""));
    EXPECT_FALSE(CQueryDictionaryX::HasJiChu(nullptr, "施工阶段", "S1"));
}
