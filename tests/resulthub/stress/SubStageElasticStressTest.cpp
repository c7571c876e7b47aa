// The sub-stage elastic stress driver on construction stage 1 of a model
// with prestress effects: elements 5 to 10 of "主梁", a C50 section of
// 500 × 1000 mm (A 5.0e5 mm², I 4.1667e10 mm⁴) with the points TOP
// (z 500) and BOT (z -500) at both ends. An end moment M gives the top
// M·0.5/0.041667 Pa (M in N·m), the bottom its negative:
//   结构重力            6.5e5 N·m   TOP +7.8e6
//   预应力总效应_施工阶段 -2.5e5     TOP -3.0e6
//   预应力主效应_施工阶段 -5.0e5     TOP -6.0e6 (type 2: stored, not summed)
//   预应力次效应_施工阶段  2.5e5     TOP +3.0e6 (type 3: stored, not summed)
// so the stage sum "阶段累计" at TOP is 7.8e6 - 3.0e6 = 4.8e6.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/loads/liveload/CVND_ZXMovingLoad.h"
#include "modelkeeper/model/stages/CVNM_OperationStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/afx/CodePage.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/results/effects/StgBasicRst.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/stress/VnSubStageElasticStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/CapturingSink.h"
#include "support/models/FemComponentKeys.h"
#include "support/models/FemParts.h"
#include "support/results/FixtureBlocks.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

constexpr double SubStageTestE = 3.45e10;
const char* const SubStageTestCode = "2018公路规范";
constexpr unsigned SubStageTestElements[] = {5, 6, 7, 8, 9, 10};

Vn::VnStressPoint SubStageTestPoint(int id, const char* name, double z) {
    Vn::VnStressPoint point(id, name, 1);
    point.m_dZ = z;
    point.m_dValue1 = SubStageTestE;
    point.m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    point.EnableMain();
    point.m_pMainData->m_dData3 = 500.0;
    point.m_pMainData->m_dData4 = 1000.0;
    return point;
}

std::unique_ptr<CVnStressPointSection> SubStageTestSection() {
    auto section = std::make_unique<CVnStressPointSection>();
    section->m_vecPoint = {SubStageTestPoint(1, "TOP", 500.0), SubStageTestPoint(2, "BOT", -500.0)};
    section->SetPartCount(1);
    for (const Vn::VnStressPoint& point : section->m_vecPoint) section->RegisterPoint(point);
    section->m_dEleMatE = SubStageTestE;
    VnData::SectionPropBase whole;
    whole.p0 = 5.0e5;
    whole.p3 = 5.0e11 / 12.0;
    whole.p4 = whole.p3 / 4.0;
    section->m_SectionProp[0].SetSectionProp(true, whole);
    section->m_SectionProp[1].SetSectionProp(true, whole);
    return section;
}

void SubStageTestSections(VnData::SubStageStressSection& block) {
    block.Init(static_cast<int>(std::size(SubStageTestElements)) + 4);
    for (unsigned element : SubStageTestElements) {
        auto* sections = new VnData::StressElementSection;
        sections->m_pLeft = SubStageTestSection();
        sections->m_pRight = SubStageTestSection();
        block.SetAt(element, sections);
    }
}

// A stage's end forces that, once given a name, warn with it and the
// element whenever an element's forces are read: the order in which the
// elements' messages arrive.
class SubStageTestForces : public VnData::StgBasicRst {
public:
    bool GetElementForce(unsigned int element, VnData::ForcePair& pair) const override {
        if (!m_strSpoken.IsEmpty()) VnWarn("%s 单元 %u", m_strSpoken.GetString(), element);
        return VnData::StgBasicRst::GetElementForce(element, pair);
    }
    CString m_strSpoken;
};

// A post-processor whose stage holds the end moments the test gives each
// case, with the parallel count of a run file.
class SubStageTestHub : public CVnResultHub {
public:
    const DataBlock* GetElementForceBuffer(const Vn::LoadCase& loadCase) const override {
        const auto found = m_mapForces.find(loadCase.m_strName);
        return found == m_mapForces.end() ? nullptr : &found->second;
    }

    // The moment My at both ends of both elements.
    void SetMoment(const CString& loadCase, double moment) {
        for (unsigned element : SubStageTestElements) {
            VnData::ForcePair pair;
            pair.first[4] = moment;
            pair.second[4] = moment;
            VnData::StgBasicRst& stage = m_mapForces[loadCase];
            stage.m_mapElements[element].m_nID = element;
            stage.m_mapElements[element].SetForce(pair);
        }
    }

    void SetParallel(const TempFolder& folder, int groups) {
        const std::filesystem::path file = folder / "run.ini";
        std::ofstream(file, std::ios::binary) << "[文件标记]\r\n并行数量=" << groups << "\r\n";
        m_TestConfigure.Initialize(codepage::FromFsPath(file));
    }

    std::map<CString, SubStageTestForces> m_mapForces;
};

class SubStageElasticStress : public ::testing::Test {
protected:
    static void SetUpTestSuite() { section_fixtures::RegisterBlocks(); }

    void SetUp() override {
        CVND_SynModelGeneral& general = m_model.m_SynModelGeneral.m_General;
        general.m_strCurCode = SubStageTestCode;
        general.m_bPreStress = 1;
        general.m_bShrink = general.m_bCreep = 0;
        m_model.SetDesignModel(new CVND_SynModel);
        m_model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
        auto* entry = new CVNM_Component;
        entry->SetName("主梁");
        entry->SetComponent(std::make_unique<CVND_Component>());
        m_model.m_ComponentTable.push_back(entry);
        AddStageModel(FemModelIndex(Vn::STAGE_CONSTRUCTION, 1, 0));
        m_hub = new SubStageTestHub;
        m_model.SetResultHubBase(m_hub);  // the model owns it
        m_hub->ResetGuiFan(GetVLGuiFanRule()->GetGuiFan(SubStageTestCode));
        OpenFile("stage.vn");
    }

    // The finite-element model of a stage: elements 5 to 10 of "主梁", element
    // e from node e - 4 to node e - 3.
    void AddStageModel(const FemModelIndex& index) {
        auto* stage = new CVNF_Model;
        stage->SetFemModelIndex(index);
        for (unsigned node = 1; node <= std::size(SubStageTestElements) + 1; ++node)
            FemPartsAddNode(*stage, FemPartsNode(node));
        for (unsigned element : SubStageTestElements) {
            auto created = FemPartsElement(element, element - 4, element - 3, 0);
            created->SetComponentName("主梁");
            FemComponentKeysLink(m_model, *stage, *FemPartsAddElement(*stage, std::move(created)));
        }
        m_model.AddFemModel(stage);
    }

    // A new result file holding the stage's stress points.
    void OpenFile(const char* name) {
        m_hub->GetResultFile()->Close();
        ASSERT_EQ(m_hub->GetResultFile()->OpenEx(CString((m_folder / name).string()), CVnDataFile::modeCalculate,
                                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        ASSERT_NE(HandOver<VnData::SubStageStressSection>(*m_hub->GetResultFile(), section_fixtures::StressPath(1),
                                                          SubStageTestSections),
                  nullptr);
    }

    void SetCaseMoments() {
        m_hub->SetMoment("结构重力", 6.5e5);
        m_hub->SetMoment("预应力总效应_施工阶段", -2.5e5);
        m_hub->SetMoment("预应力主效应_施工阶段", -5.0e5);
        m_hub->SetMoment("预应力次效应_施工阶段", 2.5e5);
    }

    bool RunSingle(int groups) {
        m_hub->SetParallel(m_folder, groups);
        VnData::VnSubStageElasticStress driver;
        return driver.CalcSubStageStress_Single(&m_model, m_hub, 1, Vn::STAGE_CONSTRUCTION, nullptr);
    }

    // The stored block of the stage-1 case, null when none is stored.
    const VnData::VnStructElasticSingleStress* Stored(const char* name, int increment) {
        Vn::LoadCase loadCase;
        loadCase.m_strName = name;
        loadCase.m_eStageType = Vn::STAGE_CONSTRUCTION;
        loadCase.m_nStageNo = 1;
        loadCase.m_nSubIndex = increment;
        CVnDataIndex path;
        path.SetSingleStress(loadCase);
        return dynamic_cast<const VnData::VnStructElasticSingleStress*>(m_hub->GetResultFile()->ReadResult(path, -1));
    }

    static double Top(const VnData::VnStructElasticSingleStress& block, unsigned element, bool left) {
        double factor = 0.0;
        const VnData::VnPointElasticSingleStress* point = block.FindPointStress(element, 1, left, factor);
        return point ? point->GetSigmaX() : -1.0;
    }

    static std::vector<BYTE> Bytes(const VnData::VnStructElasticSingleStress& block) {
        CVnBlockFile file;
        block.Write(&file);
        return file.GetPayload();
    }

    CapturingSink m_sink;
    TempFolder m_folder;
    CVNM_SynModel m_model;
    SubStageTestHub* m_hub = nullptr;
};

TEST_F(SubStageElasticStress, EveryCaseIsStoredAndTheSumTakesOnlyTheCasesThatAccumulate) {
    SetCaseMoments();
    ASSERT_TRUE(RunSingle(2));
    struct Row {
        const char* name;
        int increment;
        double top;
    };
    const Row rows[] = {{"结构重力", 0, 7.8e6},          {"结构重力", 1, 7.8e6},
                        {"预应力总效应_施工阶段", 0, -3.0e6}, {"预应力主效应_施工阶段", 0, -6.0e6},
                        {"预应力次效应_施工阶段", 1, 3.0e6},  {"阶段累计", 0, 4.8e6},
                        {"阶段累计", 1, 4.8e6}};
    for (const Row& row : rows) {
        const VnData::VnStructElasticSingleStress* block = Stored(row.name, row.increment);
        ASSERT_NE(block, nullptr) << row.name << row.increment;
        for (unsigned element : SubStageTestElements) {
            for (bool left : {true, false}) {
                EXPECT_NEAR(Top(*block, element, left), row.top, 1.0) << row.name << row.increment << element << left;
            }
        }
    }
}

TEST_F(SubStageElasticStress, TheBlocksAreTheSameAtAnyParallelCount) {
    SetCaseMoments();
    std::map<CString, std::vector<BYTE>> first;
    for (int groups : {1, 4}) {
        OpenFile(groups == 1 ? "one.vn" : "four.vn");
        ASSERT_TRUE(RunSingle(groups));
        for (const char* name : {"结构重力", "预应力主效应_施工阶段", "阶段累计"}) {
            for (int increment : {0, 1}) {
                const VnData::VnStructElasticSingleStress* block = Stored(name, increment);
                ASSERT_NE(block, nullptr) << name << increment << " at " << groups;
                CString key;
                key.Format("%s/%d", name, increment);
                if (groups == 1) {
                    first[key] = Bytes(*block);
                } else {
                    EXPECT_EQ(Bytes(*block), first[key]) << name << increment;
                }
            }
        }
    }
}

// The stage's cases and a case's elements are computed side by side; what
// each element reports still arrives case by case in the stage's list
// order and, within a case, element by element.
TEST_F(SubStageElasticStress, WhatTheElementsReportArrivesInTheirOrderAtAnyParallelCount) {
    SetCaseMoments();
    std::vector<Vn::LoadCase> cases;
    ASSERT_TRUE(m_hub->GetLoadCaseList(FemModelIndex(Vn::STAGE_CONSTRUCTION, 1, 0), cases, CString()));
    std::vector<CString> expected;
    for (const Vn::LoadCase& loadCase : cases) {
        const auto found = m_hub->m_mapForces.find(loadCase.m_strName);
        if (found == m_hub->m_mapForces.end()) continue;
        found->second.m_strSpoken = loadCase.m_strName;
        for (unsigned element : SubStageTestElements) {
            CString text;
            text.Format("%s 单元 %u", loadCase.m_strName.GetString(), element);
            expected.push_back(text);
        }
    }
    ASSERT_EQ(expected.size(), 4 * std::size(SubStageTestElements));
    for (int groups : {1, 4}) {
        OpenFile(groups == 1 ? "one.vn" : "four.vn");
        m_sink.Clear();
        ASSERT_TRUE(RunSingle(groups));
        EXPECT_EQ(m_sink.Texts(hostlink::kMessageWarning), expected) << groups << " groups";
    }
}

TEST_F(SubStageElasticStress, AStageWhoseCasesGiveNoStressStoresAnEmptySum) {
    ASSERT_TRUE(RunSingle(4));
    EXPECT_EQ(Stored("结构重力", 0), nullptr);
    for (int increment : {0, 1}) {
        const VnData::VnStructElasticSingleStress* sum = Stored("阶段累计", increment);
        ASSERT_NE(sum, nullptr) << increment;
        EXPECT_FALSE(sum->IsValid()) << increment;
    }
}

// Without a design code in the model no load case has a load type, and the
// stage lists its sum alone: both sums are written, empty.
TEST_F(SubStageElasticStress, AStageListingOnlyItsSumWritesBothSumsEmpty) {
    m_model.m_SynModelGeneral.m_General.m_strCurCode = "";
    std::vector<Vn::LoadCase> cases;
    ASSERT_TRUE(m_hub->GetLoadCaseList(FemModelIndex(Vn::STAGE_CONSTRUCTION, 1, 0), cases, CString()));
    ASSERT_EQ(cases.size(), 1u);
    ASSERT_EQ(cases[0].m_strName, CString("阶段累计"));
    ASSERT_TRUE(RunSingle(4));
    for (int increment : {0, 1}) {
        const VnData::VnStructElasticSingleStress* sum = Stored("阶段累计", increment);
        ASSERT_NE(sum, nullptr) << increment;
        EXPECT_FALSE(sum->IsValid()) << increment;
    }
}

// The operation stage of a live load "L" with impact: each of its envelope
// members (type 13) is stored under the one path of a live load. The
// members with impact (type 14), which read their live member's stresses
// from that path, are never computed: had they been, their moment would
// have been filed there after the live members'.
TEST_F(SubStageElasticStress, ALiveLoadIsStoredOnceAndItsImpactCasesAreSkipped) {
    m_model.m_Operation.SetRelationPointer();
    CVND_ZXMovingLoad live;
    live.m_strName = "L";
    live.m_dImpactFactor = 0.3;
    live.m_vecHxfbLive.push_back(CVND_ZXfbLive{"L", "公路-I级", {}});
    m_model.m_Operation.GetVNDOperStage().m_vecZxLiveLoad.push_back(live);
    AddStageModel(FemModelIndex(Vn::STAGE_OPERATION, 0, 0));
    ASSERT_NE(HandOver<VnData::SubStageStressSection>(*m_hub->GetResultFile(), section_fixtures::StressPath(0),
                                                      SubStageTestSections),
              nullptr);
    std::vector<Vn::LoadCase> cases;
    ASSERT_TRUE(m_hub->GetLoadCaseList(FemModelIndex(Vn::STAGE_OPERATION, 0, 0), cases, CString()));
    std::vector<const Vn::LoadCase*> members;
    std::vector<const Vn::LoadCase*> impacts;
    for (const Vn::LoadCase& loadCase : cases) {
        if (loadCase.IsCompound()) continue;
        if (loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT) members.push_back(&loadCase);
        if (loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT) impacts.push_back(&loadCase);
        // 2.5e5 N·m: TOP +3.0e6 Pa; 5.0e5 N·m: +6.0e6 Pa.
        m_hub->SetMoment(loadCase.m_strName, loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT ? 5.0e5 : 2.5e5);
    }
    ASSERT_EQ(members.size(), 12u);
    ASSERT_EQ(impacts.size(), 12u);
    m_hub->SetParallel(m_folder, 2);
    VnData::VnSubStageElasticStress driver;
    ASSERT_TRUE(driver.CalcSubStageStress_Single(&m_model, m_hub, 0, Vn::STAGE_OPERATION, nullptr));
    const auto stored = [&](const Vn::LoadCase& loadCase, int increment) {
        Vn::LoadCase keyed = loadCase;
        keyed.m_nSubIndex = increment;
        CVnDataIndex path;
        path.SetSingleStress(keyed);
        return dynamic_cast<const VnData::VnStructElasticSingleStress*>(m_hub->GetResultFile()->ReadResult(path, -1));
    };
    for (const Vn::LoadCase* member : members) {
        const VnData::VnStructElasticSingleStress* total = stored(*member, 0);
        ASSERT_NE(total, nullptr) << member->m_strName;
        EXPECT_NEAR(Top(*total, 5, true), 3.0e6, 1.0) << member->m_strName;
    }
    for (const Vn::LoadCase* impact : impacts) {
        const VnData::VnStructElasticSingleStress* read = stored(*impact, 0);
        ASSERT_NE(read, nullptr) << impact->m_strName;
        EXPECT_NEAR(Top(*read, 5, true), 3.0e6, 1.0) << impact->m_strName;
    }
}

TEST_F(SubStageElasticStress, CombinationsAndPrincipalStressesWithoutComponentsOrCombinationsStoreNothing) {
    SetCaseMoments();
    VnData::VnSubStageElasticStress driver;
    // The component has no check type: no combination relates to it.
    EXPECT_TRUE(driver.CalcSubStageStress_Comb(&m_model, m_hub, 1, Vn::STAGE_CONSTRUCTION, {"标准组合"}, nullptr));
    CVnDataIndex comb;
    comb.SetCombStress("标准组合", 1);
    EXPECT_EQ(m_hub->GetResultFile()->ReadResult(comb, -1), nullptr);
    // The road code checks no principal stresses in construction stages.
    std::vector<CString> combs{"留下"};
    EXPECT_FALSE(VnData::VnSubStageElasticStress::GetMainStressCombList(m_hub, Vn::STAGE_CONSTRUCTION, combs));
    EXPECT_TRUE(combs.empty());
    EXPECT_TRUE(driver.CalcSubStageStress_MainComb(&m_model, m_hub, 1, Vn::STAGE_CONSTRUCTION));
    EXPECT_TRUE(VnData::VnSubStageElasticStress::GetMainStressCombList(m_hub, Vn::STAGE_OPERATION, combs));
    ASSERT_GE(combs.size(), 2u);
    EXPECT_EQ(combs[0], CString("标准组合"));
    EXPECT_EQ(combs[1], CString("频遇组合"));
    // Without design code nothing runs.
    CVnResultHub bare;
    EXPECT_FALSE(driver.CalcSubStageStress_MainComb(&m_model, &bare, 1, Vn::STAGE_CONSTRUCTION));
}

}  // namespace
