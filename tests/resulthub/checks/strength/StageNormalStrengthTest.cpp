// The stage normal strength of a C40 girder 500 × 1000 with five HRB400
// bars of 25 mm (2454.37 mm²) at d = 950 under the 2018 highway code,
// element 7 of "主梁" carrying My = 500 kN·m at both ends in every state of
// the basic combination. By hand: x = 330 × 2454.37 / (18.4 × 500) =
// 88.04 mm, within ξb·h0 = 0.53 × 950 = 503.5 mm, so the section is in pure
// bending and My1 = 330 × 2454.37 × (950 − 88.04 / 2) = 733.8 kN·m, a
// safety factor of 733.8 / 500 = 1.4676.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <memory>
#include <vector>

#include "analysis/SolverResultWriter.h"
#include "modelkeeper/TraceCapture.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Section.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/afx/CodePage.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "codes/rules/CGuiFanP0.h"
#include "codes/rules/CGuiFanYSPressHeight.h"
#include "resulthub/records/effects/StageEffect.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/records/strengths/NormalStrengthOption.h"
#include "resulthub/records/strengths/StageNormalStrength.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/checks/engine/CrackedRectangleFixture.h"
#include "resulthub/checks/strength/NormalStrengthCalc.h"
#include "resulthub/checks/sections/ElementCheckSection.h"
#include "resulthub/checks/sections/SubStageCheckSection.h"
#include "support/bytes/BlockBytes.h"
#include "support/models/FemComponentKeys.h"
#include "support/TempFolder.h"
#include "support/models/TrussModel.h"

namespace {

const char* const kBasicComb = "基本组合";
constexpr int kMaxMy = 9;

class StageNormalStrengthRun : public ::testing::Test {
protected:
    void SetUp() override {
        auto* concrete = dynamic_cast<CVND_Concrete*>(m_fixture.model.m_Material.GetMaterial(1));
        ASSERT_NE(concrete, nullptr);
        concrete->SetGuifanName("C40");
        concrete->m_fR = 40;
        concrete->m_fFcd = 18.4;
        concrete->m_fFck = 26.8;
        concrete->m_fFtd = 1.65;
        concrete->m_fFtk = 2.40;
        concrete->m_fE = 32500;
        ASSERT_EQ(m_fixture.hub.GetResultFile()->OpenEx(CString((m_folder / "strength.vn").string()),
                                                        CVnDataFile::modeCalculate, CVnFileVersion::nVersion,
                                                        CVnDataFile::flagCreate),
                  1);
        m_fixture.model.SetDesignModel(new CVND_SynModel);
        WriteForces(kBasicComb, 5e5);
        AddGirder();
        UseSections();
    }

    void TearDown() override {
        m_fixture.hub.SetBufferSection(nullptr);
        m_fixture.hub.SetBufferStressSection(nullptr);
    }

    // Every state of the combination: My (N·m) at both ends of element 7,
    // id / 7 of it on any other element.
    void WriteForces(const CString& comb, double moment) {
        VnData::ElementResults block;
        for (const unsigned id : m_vecIds) {
            VnData::ElementEffect effect;
            for (bool left : {true, false}) effect.InitCombEffect(left, 6);
            for (bool maximum : {true, false}) {
                for (int row = 0; row < 6; ++row) {
                    VnData::ForcePair pair;
                    pair.first[4] = moment * id / 7.0;
                    pair.second[4] = moment * id / 7.0;
                    VnData::ElementSimpleEffect state;
                    state.SetForce(pair, false);
                    effect.SetCombEffect(row, maximum, state);
                }
            }
            block.SetEffect(id, effect.Clone(), CString());
        }
        CVnDataIndex path;
        path.SetElementCombEffectPath(Vn::GetStageName(Vn::STAGE_OPERATION), comb, 1, 0);
        ASSERT_NE(m_fixture.hub.GetResultFile()->WriteObject(path, block), 0);
    }

    // Element 7 of the girder "主梁" in the operation stage's model.
    void AddGirder() {
        m_pGirder = truss_model::AddLine<CVND_CurveComponent>(m_fixture.model, "主梁", {{0, 0, 0}, {10000, 0, 0}});
        m_pGirder->SetSectionInst(1, std::make_unique<CVND_SectionInst>());
        m_pGirder->set_check_type("钢筋混凝土构件");
        m_pElement = AddStageModel(FemModelIndex(Vn::STAGE_OPERATION, 0, 0), m_vecIds);
        // The model's own hub knows the section's steels as the run's does.
        auto* own = new SectionFillHub;
        own->m_Tables = m_fixture.hub.m_Tables;
        m_fixture.model.SetResultHubBase(own);
        own->ResetGuiFan(m_fixture.model.GetGuiFan());
    }

    // A stage model of the girder's elements; its element 7.
    CVNF_Element* AddStageModel(const FemModelIndex& index, const std::vector<unsigned>& ids) {
        auto* fem = new CVNF_Model;
        fem->SetModel(&m_fixture.model);
        fem->SetFemModelIndex(index);
        auto section = std::make_unique<CVNF_Section>();
        section->m_strComponentName = "主梁";
        section->m_nSectionInstID = 1;
        fem->AddSection(1, std::move(section));
        CVNF_Element* seventh = nullptr;
        for (const unsigned id : ids) {
            CVNF_Element* element = fem->AddElement(id, std::make_unique<CVNF_Element>());
            element->SetFemID(id);
            element->SetSectionID(1, 1);
            element->SetSectionID(0, 1);
            element->SetComponentName("主梁");
            FemComponentKeysLink(m_fixture.model, *fem, *element);
            if (id == 7) seventh = element;
        }
        m_fixture.model.AddFemModel(fem);
        return seventh;
    }

    void UseSections() {
        m_points.Init(m_vecIds.back());
        for (const unsigned id : m_vecIds) {
            auto sections = std::make_unique<VnData::ElementCheckSection>();
            sections->m_pLeft = std::make_unique<CVnCheckSection>(m_fixture.section);
            sections->m_pRight = std::make_unique<CVnCheckSection>(m_fixture.section);
            m_sections.m_mapElement[id] = std::move(sections);
            auto* points = new VnData::StressElementSection;
            *points->Init(true) = m_fixture.points;
            ASSERT_TRUE(m_points.SetAt(id, points));
        }
        m_fixture.hub.SetBufferSection(&m_sections);
        m_fixture.hub.SetBufferStressSection(&m_points);
    }

    void SetParallel(int groups) {
        m_fixture.hub.SetSwitches(m_folder / "switches.ini", "并行数量=" + std::to_string(groups) + "\r\n");
    }

    CrackCheckFixture m_fixture;
    TempFolder m_folder;
    VnData::SubStageCheckSection m_sections;
    VnData::SubStageStressSection m_points;
    CVND_CurveComponent* m_pGirder = nullptr;
    CVNF_Element* m_pElement = nullptr;
    // The girder's elements, ascending.
    std::vector<unsigned> m_vecIds{7};
};

// Ten elements under moments from 71.4 to 714 kN·m.
class StageNormalStrengthGroups : public StageNormalStrengthRun {
protected:
    StageNormalStrengthGroups() { m_vecIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }
};

TEST_F(StageNormalStrengthRun, TheGirderGetsItsHandCalculatedResistanceAtBothEnds) {
    // d = 950 with the top in compression; no bars near the top.
    m_fixture.section.m_dValidHeight = {950.0, 1000.0, 500.0, 500.0};
    m_sections.m_mapElement.clear();
    UseSections();
    SetParallel(1);
    VnData::StageNormalStrength block;
    ASSERT_TRUE(block.Calc(Vn::STAGE_OPERATION, kBasicComb, &m_fixture.hub, 1, 0));
    VnData::ElementNormalStrength element;
    ASSERT_TRUE(block.Find(kMaxMy - 1, 7, element));
    for (const VnData::NormalStrength* end : {&element.m_Left, &element.m_Right}) {
        EXPECT_NEAR(end->m_My1, 733.8e3, 0.5e3);
        EXPECT_NEAR(end->m_dSafetyX, 1.4676, 1e-3);
        EXPECT_NEAR(end->m_dCompressHeight[0], 88.04, 0.05);
        EXPECT_EQ(end->m_nForceTypeX, VnData::FORCE_PURE_BENDING);
        EXPECT_STREQ(VnData::NormalStrength::GetForceKindName(end->m_nForceTypeX), "纯弯");
        // HRB400 in C40: ξb = 0.53 (JTG 3362-2018 table 5.2.1), 0.53 × 950.
        EXPECT_NEAR(end->m_dPermitCompressHeight[0], 503.5, 1e-9);
        EXPECT_EQ(end->m_bOK, 1);
    }
}

// Forty bars of 25 mm (19634.95 mm²) do not yield: with εcu = 0.0033, β =
// 0.8 and Es = 2e5 MPa, 18.4 × 500 · x = As · 660 · (760 / x − 1) gives x =
// 547.33 mm (σs = 256.5 MPa < 330), past ξb·h0 = 503.5 mm, though Mu =
// 18.4 × 500 · x · (950 − x / 2) = 3405.6 kN·m is 6.81 times the moment.
// Code data without the compression-zone table still bind x ≤ ξb·h0: ξb of
// HRB400 (fsd 330 MPa) in C40 is 0.53 by the table of the clause.
TEST_F(StageNormalStrengthRun, AnOverReinforcedGirderFailsOnItsCompressionZoneWhateverItsResistance) {
    const struct {
        bool table;
        const char* trace;
    } rows[] = {
        {true, "单元[7]的左截面受压区高度x=547.3超过容许高度503.5(超筋),正截面强度不满足"},
        {false, "单元[7]的左截面受压区高度x=547.3超过容许高度ξb·h0=0.530×950.0=503.5(超筋),正截面强度不满足"},
    };
    CGuiFanP0* code = m_fixture.model.GetGuiFan();
    ASSERT_NE(code, nullptr);
    // The code data are given back as they were, whatever fails.
    struct TableKeeper {
        CGuiFanP0* code;
        CGuiFanYSPressHeight table;
        ~TableKeeper() { code->m_YSPressHeight = table; }
    } keeper{code, code->m_YSPressHeight};
    const CGuiFanYSPressHeight& table = keeper.table;
    m_fixture.section.m_vecBars = {SectionFillBar(1, 50, 40)};
    m_fixture.section.m_dValidHeight = {950.0, 1000.0, 500.0, 500.0};
    m_sections.m_mapElement.clear();
    UseSections();
    SetParallel(1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.table);
        code->m_YSPressHeight = row.table ? table : CGuiFanYSPressHeight();
        TraceCapture traces;
        VnData::StageNormalStrength block;
        ASSERT_TRUE(block.Calc(Vn::STAGE_OPERATION, kBasicComb, &m_fixture.hub, 1, 0));
        VnData::ElementNormalStrength element;
        ASSERT_TRUE(block.Find(kMaxMy - 1, 7, element));
        const VnData::NormalStrength& end = element.m_Left;
        EXPECT_NEAR(end.m_dCompressHeight[0], 547.33, 0.3);
        EXPECT_NEAR(end.m_dPermitCompressHeight[0], 503.5, 1e-9);
        EXPECT_NEAR(end.m_My1, 3405.6e3, 3e3);
        EXPECT_GT(end.m_dSafetyX, 1.0);
        EXPECT_EQ(end.m_nForceTypeX, VnData::FORCE_PURE_BENDING);
        EXPECT_EQ(end.m_bOK, 0);
        EXPECT_EQ(element.m_Right.m_bOK, 0);
        EXPECT_TRUE(traces.HasTrace(row.trace));
    }
}

// x ≤ ξb·h0 binds a bending end only: a zone reaching its permitted height
// passes, an end without a permitted height (no ξb for its steels) and a
// compressed one are not judged by it.
TEST(NormalStrengthZone, OnlyABendingEndPastItsPermittedHeightIsOverReinforced) {
    const struct {
        int kind;
        double zone, permitted;
        bool over;
    } rows[] = {
        {VnData::FORCE_PURE_BENDING, 547.3, 503.5, true},  {VnData::FORCE_PURE_BENDING, 503.5, 503.5, false},
        {VnData::FORCE_PURE_BENDING, 547.3, 0.0, false},   {6, 547.3, 503.5, false},  // 大偏心受压
    };
    for (const auto& row : rows) {
        VnData::NormalStrength end;
        end.m_nForceTypeX = row.kind;
        end.m_dCompressHeight[0] = row.zone;
        end.m_dPermitCompressHeight[0] = row.permitted;
        EXPECT_EQ(VnData::IsOverReinforced(end), row.over) << row.kind << " " << row.zone << " " << row.permitted;
        VnData::JudgeCompressionZone(7, true, end);
        EXPECT_EQ(end.m_bOK, row.over ? 0 : 1) << row.kind << " " << row.zone << " " << row.permitted;
    }
}

TEST_F(StageNormalStrengthGroups, OneAndFourParallelGroupsGiveTheSameBlock) {
    SetParallel(1);
    VnData::StageNormalStrength serial;
    ASSERT_TRUE(serial.Calc(Vn::STAGE_OPERATION, kBasicComb, &m_fixture.hub, 1, 0));
    ASSERT_EQ(serial.m_mapElement[kMaxMy - 1].size(), 10u);
    // 733.8 / (500 x 4 / 7): the factor follows each element's own moment.
    EXPECT_NEAR(serial.m_mapElement[kMaxMy - 1].at(4).m_Left.m_dSafetyX, 733.8 / (500.0 * 4 / 7), 2e-3);
    SetParallel(4);
    VnData::StageNormalStrength parallel;
    ASSERT_TRUE(parallel.Calc(Vn::STAGE_OPERATION, kBasicComb, &m_fixture.hub, 1, 0));
    EXPECT_EQ(BlockOf(serial), BlockOf(parallel));
}

TEST_F(StageNormalStrengthRun, TheStageSavesOnlyTheCombinationsWithRecords) {
    SetParallel(1);
    TraceCapture traces;
    VnData::StageNormalStrength::CalcNormalStrength_Stage(&m_fixture.hub, Vn::STAGE_OPERATION, 0,
                                                          {kBasicComb, "频遇组合"});
    EXPECT_TRUE(traces.HasTrace("     组合: 基本组合"));
    for (const auto& [comb, written] : {std::pair{kBasicComb, true}, std::pair{"频遇组合", false}}) {
        CVnDataIndex path;
        path.SetNormalStrengthPath(Vn::GetStageName(Vn::STAGE_OPERATION), comb, 0);
        const auto* block =
            dynamic_cast<const VnData::StageNormalStrength*>(m_fixture.hub.GetResultFile()->ReadResult(path, -1));
        EXPECT_EQ(block != nullptr, written) << comb;
        VnData::ElementNormalStrength element;
        if (block) {
            EXPECT_TRUE(block->Find(kMaxMy - 1, 7, element));
        }
    }
}

TEST_F(StageNormalStrengthRun, APlainSectionWithoutBarsPassesOnlyWithoutMoment) {
    m_fixture.section.m_vecBars.clear();
    m_sections.m_mapElement.clear();
    UseSections();
    VnData::NormalStrengthOption option;
    option.m_CombCase.m_eStageType = Vn::STAGE_OPERATION;
    option.m_CombCase.m_strName = kBasicComb;
    option.m_nCodeType = GuiFanConst::CAL_JTG_3362_2018;
    const struct {
        double n, my, mz;
        int ok, ok90;
    } rows[] = {
        {0, 5e5, 0, 0, 1},      // a moment the plain section cannot take
        {-1e6, 0, 0, 1, 1},     // no moment: never failed by a stand-in
        {0, 0, 0, 1, 1},        // no force at all
        {0, 0, 2e4, 1, 0},
    };
    for (const auto& row : rows) {
        VnData::Force force;
        force[0] = row.n;
        force[4] = row.my;
        force[5] = row.mz;
        VnData::NormalStrength result;
        EXPECT_TRUE(VnData::CalcElementNormalStrength(false, &m_fixture.hub, m_pElement, true, force, option, result));
        EXPECT_EQ(result.m_bOK, row.ok) << row.n << " " << row.my << " " << row.mz;
        EXPECT_EQ(result.m_bOK_90, row.ok90) << row.n << " " << row.my << " " << row.mz;
    }
}

TEST_F(StageNormalStrengthRun, AnEndWithoutCheckSectionIsTracedAndNotPassed) {
    CVNF_Element unsectioned;
    unsectioned.SetFemID(8);
    TraceCapture traces;
    VnData::NormalStrengthOption option;
    option.m_CombCase.m_eStageType = Vn::STAGE_OPERATION;
    option.m_CombCase.m_strName = kBasicComb;
    VnData::NormalStrength result;
    EXPECT_FALSE(VnData::CalcElementNormalStrength(false, &m_fixture.hub, &unsectioned, false, VnData::Force(), option,
                                                   result));
    EXPECT_TRUE(traces.HasTrace("单元[8]的右截面未知,不能计算正截面强度"));
    VnData::NormalStrength unchecked;
    unchecked.m_bOK = 0;
    unchecked.m_bCalculated = 0;
    EXPECT_EQ(result, unchecked);
    EXPECT_EQ(VnData::NormalStrength().m_bOK, 1) << "the default record reads as a pass";
}

TEST_F(StageNormalStrengthRun, AnEditionWithoutTheCheckStoresNoRecord) {
    SetParallel(1);
    VnData::StageNormalStrength::SerialCalcOption serial;
    serial.m_pComponent = m_pGirder;
    serial.m_vecEffect = {kMaxMy};
    serial.m_pHub = &m_fixture.hub;
    serial.m_eStageType = Vn::STAGE_OPERATION;
    serial.m_strComb = kBasicComb;
    VnData::StageNormalStrength block;
    EXPECT_TRUE(block.CalcElementStrength(m_pElement, serial, false));
    EXPECT_EQ(block.m_mapElement[kMaxMy - 1].count(7), 1u);

    // An option code the checker does not carry.
    VnData::NormalStrengthOption option;
    option.m_CombCase.m_eStageType = Vn::STAGE_OPERATION;
    option.m_CombCase.m_strName = kBasicComb;
    option.m_CombCase.m_nEnvelopeIndex = kMaxMy;
    option.m_nCodeType = 99;
    VnData::ElementNormalStrength element;
    EXPECT_FALSE(VnData::CalcNormalStrengthSides(&m_fixture.hub, m_pElement, option, element));
}

TEST_F(StageNormalStrengthRun, TheTargetElementsDetailFilesStayInTheModelFolder) {
    const CString climbing = "..\\..\\逃逸组合";
    WriteForces(climbing, 5e5);
    const std::filesystem::path folder = m_folder / "model";
    std::filesystem::create_directories(folder);
    m_fixture.hub.SetModelFolder(codepage::FromFsPath(folder));
    m_fixture.hub.SetSwitches(m_folder / "switches.ini", "正截面强度=1\r\nStageOpera=1\r\nElement=7\r\n");
    for (const CString& comb : {CString(kBasicComb), climbing}) {
        VnData::NormalStrengthOption option;
        option.m_CombCase.m_eStageType = Vn::STAGE_OPERATION;
        option.m_CombCase.m_strName = comb;
        option.m_CombCase.m_nEnvelopeIndex = kMaxMy;
        option.m_nCodeType = GuiFanConst::CAL_JTG_3362_2018;
        VnData::ElementNormalStrength element;
        EXPECT_TRUE(VnData::CalcNormalStrengthSides(&m_fixture.hub, m_pElement, option, element));
        EXPECT_NEAR(element.m_Left.m_My1, 733.8e3, 0.5e3);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.path())) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name.starts_with("strength.vn") || name == "switches.ini") continue;
        EXPECT_EQ(entry.path().parent_path(), folder) << name;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    const std::string head = reinterpret_cast<const char*>(u8"正截面强度阶段[0]_[运营]组合[");
    const std::string tail = reinterpret_cast<const char*>(u8"]单元[7]Case[MAX_MY]_截面[");
    const std::string expected[] = {
        head + reinterpret_cast<const char*>(u8"....逃逸组合") + tail + reinterpret_cast<const char*>(u8"右].xml"),
        head + reinterpret_cast<const char*>(u8"....逃逸组合") + tail + reinterpret_cast<const char*>(u8"左].xml"),
        head + reinterpret_cast<const char*>(u8"基本组合") + tail + reinterpret_cast<const char*>(u8"右].xml"),
        head + reinterpret_cast<const char*>(u8"基本组合") + tail + reinterpret_cast<const char*>(u8"左].xml"),
    };
    EXPECT_EQ(names.size(), 4u);
    for (const std::string& name : expected) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    std::ifstream in(folder / expected[3], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string report = codepage::GbkToUtf8(text.str().c_str());
    const std::string opening = reinterpret_cast<const char*>(
        u8"<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n<基本参数>\n<N>");
    EXPECT_EQ(report.rfind(opening, 0), 0u)
        << report.substr(0, 300);
    EXPECT_NE(report.find(reinterpret_cast<const char*>(u8"<强度类型>弯矩</强度类型>")), std::string::npos);
    EXPECT_NE(report.find(reinterpret_cast<const char*>(u8"<验算结果>\n<N1>")), std::string::npos);
    EXPECT_NE(report.find("<My1>733"), std::string::npos);
    EXPECT_EQ(report.substr(report.size() - 8), "</Root>\n");
}

TEST_F(StageNormalStrengthRun, AComponentWithEveryForceFixedIsLeftOut) {
    SetParallel(1);
    m_pGirder->m_General.m_nStrengthCheckMode = 3;
    VnData::StageNormalStrength block;
    EXPECT_FALSE(block.Calc(Vn::STAGE_OPERATION, kBasicComb, &m_fixture.hub, 1, 0));
    EXPECT_TRUE(block.m_mapElement[kMaxMy - 1].empty());
}

TEST_F(StageNormalStrengthRun, ATubeElementTakesItsAreaLessTheTransformedPrestressingSteel) {
    VnData::SectionProperty strand;
    strand.m_eMatType = VND_MAT_PRESTRESS;
    strand.m_dERatio = 6.0;
    VnData::SectionPropBase area;
    area.p0 = 1000;
    strand.SetSectionProp(true, area);
    m_sections.m_mapElement[7]->m_pLeft->m_mapSubSectProp[0]["钢束"] = strand;
    VnData::NormalStrengthOption option;
    option.FillTubeParam(&m_fixture.hub, m_pElement);
    // 500 000 - 6 x 1000; without key positions the inertias stay.
    EXPECT_DOUBLE_EQ(option.m_dValue3, 494000.0);
    EXPECT_EQ(option.m_dEndValue[0], 1.0);
    EXPECT_EQ(option.m_dEndValue[1], 1.0);
    VnData::NormalStrengthOption untouched;
    CVNF_Element loose;
    untouched.FillTubeParam(&m_fixture.hub, &loose);
    EXPECT_EQ(untouched.m_dValue3, 1.0);
}

TEST_F(StageNormalStrengthRun, ACombinationWithoutTheElementsForceLeavesBothEndsNotComputed) {
    TraceCapture traces;
    VnData::NormalStrengthOption option;
    option.m_CombCase.m_eStageType = Vn::STAGE_OPERATION;
    option.m_CombCase.m_strName = "未计算组合";
    option.m_CombCase.m_nEnvelopeIndex = kMaxMy;
    VnData::ElementNormalStrength element;
    EXPECT_TRUE(VnData::CalcNormalStrengthSides(&m_fixture.hub, m_pElement, option, element));
    for (const VnData::NormalStrength* end : {&element.m_Left, &element.m_Right}) EXPECT_TRUE(end->IsCalcFailed());
    EXPECT_TRUE(traces.HasTrace("单元[7]组合[未计算组合]MAX_MY的内力未知,不能计算正截面强度"));
}

TEST_F(StageNormalStrengthRun, TheCheckPositionsPrintLeftBeforeRight) {
    m_fixture.hub.SetSwitches(m_folder / "switches.ini", "输出验算位置=1\r\n");
    VnData::NormalStrengthOption option;
    option.m_CombCase.m_eStageType = Vn::STAGE_OPERATION;
    option.m_CombCase.m_strName = kBasicComb;
    option.m_CombCase.m_nEnvelopeIndex = kMaxMy;
    option.m_nCodeType = GuiFanConst::CAL_JTG_3362_2018;
    VnData::ElementNormalStrength element;
    VnMsgFileDirect collect;
    EXPECT_TRUE(VnData::CalcNormalStrengthSides(&m_fixture.hub, m_pElement, option, element));
    const CString text = VnMsgFileDirect::m_strOutputText;
    const int left = text.Find("Ele=7  Side=L\n");
    const int right = text.Find("Ele=7 Side=R\n");
    EXPECT_GE(left, 0);
    EXPECT_GT(right, left);
}

// Earthquake stage 1 with a strength push case installing "主梁", one
// installing nothing and a displacement case; its stage model holds
// element 7.
class PushoverNormalStrengthRun : public StageNormalStrengthRun {
protected:
    void AddQuakeStage() {
        auto* entry = new CVNM_EarthQuakeStage;
        CVND_PushOver girder;
        girder.m_sLoadCase = "P_X_强度_1";
        girder.m_vecInstalledComp.emplace_back().SetExpression("主梁", "", "", 0);
        CVND_PushOver empty;
        empty.m_sLoadCase = "P_Y_强度_1";
        CVND_PushOver displacement = girder;
        displacement.m_sLoadCase = "P_X_位移_1";
        entry->GetEarthquakeStage().m_vecPushOver = {girder, empty, displacement};
        m_fixture.model.m_EarthQuakeTable.push_back(entry);
        AddStageModel(FemModelIndex(Vn::STAGE_EARTHQUAKE, 1, 0), {7});
    }

    const VnData::StageNormalStrength* PushBlock(const CString& pushCase, const CString& comb) {
        CVnDataIndex path;
        path.SetPushNormalStrength(pushCase, comb, 1);
        return dynamic_cast<const VnData::StageNormalStrength*>(m_fixture.hub.GetResultFile()->ReadResult(path, -1));
    }
};

TEST_F(PushoverNormalStrengthRun, AnUnreadForceLeavesBothEndsNotComputedAndEveryStrengthCaseWritesItsBlock) {
    AddQuakeStage();
    const std::vector<CString> combs{"推覆组合", "推覆组合二"};
    TraceCapture traces;
    VnData::CalcPushoverNStrength(&m_fixture.hub, 1, combs);
    for (const CString& comb : combs) {
        const VnData::StageNormalStrength* girder = PushBlock("P_X_强度_1", comb);
        ASSERT_NE(girder, nullptr) << comb.GetString();
        VnData::ElementNormalStrength element;
        ASSERT_TRUE(girder->Find(0, 7, element));
        for (const VnData::NormalStrength* end : {&element.m_Left, &element.m_Right}) {
            EXPECT_EQ(end->m_bOK, 0);
            EXPECT_EQ(end->m_bCalculated, 0);
            EXPECT_TRUE(end->IsCalcFailed());
        }
        const VnData::StageNormalStrength* empty = PushBlock("P_Y_强度_1", comb);
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->m_mapElement[0].empty());
        EXPECT_EQ(PushBlock("P_X_位移_1", comb), nullptr);
    }
    EXPECT_TRUE(traces.HasTrace("单元[7]Push工况[P_X_强度_1]组合[" + combs[0] + "]的左截面内力未知,不能计算正截面强度"));
    EXPECT_TRUE(traces.HasTrace("单元[7]Push工况[P_X_强度_1]组合[" + combs[1] + "]的右截面内力未知,不能计算正截面强度"));
}

TEST_F(PushoverNormalStrengthRun, AReadForceIsCheckedWithItsDetailFileNamedForThePushover) {
    AddQuakeStage();
    solver::LoadCaseResult forces;
    solver::ElementResult girder;
    girder.element = 7;
    girder.left.force[4] = 5e5;
    forces.elements.push_back(girder);
    CVnDataIndex path;
    path.SetPushComb(1, "P_X_强度_1", "推覆组合");
    ASSERT_NE(m_fixture.hub.GetResultFile()->WriteObject(path, solver::SolverResultWriter::MakeStageEffect(forces)), 0);
    const std::filesystem::path folder = m_folder / "model";
    std::filesystem::create_directories(folder);
    m_fixture.hub.SetModelFolder(codepage::FromFsPath(folder));
    m_fixture.hub.SetSwitches(m_folder / "switches.ini", "正截面强度=1\r\nStageAll=1\r\nElement=7\r\n");
    VnData::CalcPushoverNStrength(&m_fixture.hub, 1, {"推覆组合"});
    const VnData::StageNormalStrength* block = PushBlock("P_X_强度_1", "推覆组合");
    ASSERT_NE(block, nullptr);
    VnData::ElementNormalStrength element;
    ASSERT_TRUE(block->Find(0, 7, element));
    EXPECT_EQ(element.m_Left.m_bCalculated, 1);
    const std::string name = reinterpret_cast<const char*>(u8"正截面Push强度阶段[1]_单元[7]Push工况[P_X_强度_1]_截面[左].xml");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / name)) << name;
}

TEST(StrengthCombName, TheNextToLastPartNamesAStrengthCase) {
    EXPECT_TRUE(VnData::IsStrengthCombName("A_B_强度_1"));
    EXPECT_TRUE(VnData::IsStrengthCombName("Push_强度_2"));
    EXPECT_FALSE(VnData::IsStrengthCombName("强度_1"));
    EXPECT_FALSE(VnData::IsStrengthCombName("A_B_C_1"));
    EXPECT_FALSE(VnData::IsStrengthCombName("A_强度"));
}

}  // namespace
