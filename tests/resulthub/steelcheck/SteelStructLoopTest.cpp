// The element loop of the steel structure results over a girder of the
// shipped two-cell steel box: each element whose steel data fill is taken
// once, serially or in parallel groups; components checked by the cracking
// stress method and elements without a section are left out. With stored
// check sections each end is checked through its plates end to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modelkeeper/fem/CVNF_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/SectionTemplateFile.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "platform/afx/CodePage.h"
#include "resulthub/checksections/_CompFemModel.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/results/combfactors/StressCombFactor.h"
#include "resulthub/results/combfactors/VnAdjustCombFactor.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/vnchecksection/CVnCheckSection.h"
#include "resulthub/vnchecksection/ElementCheckSection.h"
#include "resulthub/vnchecksection/SubStageCheckSection.h"
#include "resulthub/vnelasticstress/VnElementElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/records/steel/SteelSectionRecords.h"
#include "resulthub/records/steel/SteelStageRes.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/CapturingSink.h"
#include "support/ElementForceBlocks.h"
#include "support/FixtureBlocks.h"
#include "support/GirderModel.h"
#include "support/SteelBoxSection.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace {

// The steel box on elements 101 to 106 of a girder of seven elements;
// element 107 keeps no section.
class SteelBoxGirder {
public:
    SteelBoxGirder() : m_girder({0, 10, 20, 30, 40, 50, 60, 70}, {0, 70}) {
        CVND_Section section;
        const std::string path = (test_paths::AppDir() / "template" / "steel-box.json").string();
        EXPECT_TRUE(SectionTemplateFile::Read(CString(path.c_str()), section));
        auto instance = std::make_unique<CVND_SectionInst>();
        instance->SetComponent(m_girder.m_pGirder);
        SectionTemplateFile::InstanceAt(section, m_girder.m_model, *instance, VnModelPreprocessingOptions());
        m_girder.UseSection(std::move(instance), {101, 102, 103, 104, 105, 106});
    }

    std::map<CString, _CompFemModel> Components(int type) const {
        _CompFemModel component;
        component.m_pComponent = m_girder.m_pGirder;
        component.m_strCheckType = "钢梁";
        component.m_nGJType = type;
        for (unsigned id = 101; id <= 107; ++id) component.m_vecElement.push_back(m_girder.m_pStage->GetFemElement(id));
        return {{"主梁", component}};
    }

    GirderModel m_girder;
};

class LoopHub : public CVnResultHub {
public:
    LoopHub(CVNM_SynModel& model, const TempFolder& folder, int groups) {
        SetModel(&model);
        ResetGuiFan(const_cast<CGuiFanP0*>(steel_box::Highway()));
        const std::filesystem::path file = folder / "run.ini";
        std::ofstream(file, std::ios::binary) << "[文件标记]\r\n并行数量=" << groups << "\r\n";
        m_TestConfigure.Initialize(codepage::FromFsPath(file));
    }
    ~LoopHub() { SetModel(nullptr); }
};

std::vector<unsigned> StoredElements(const VnData::SteelStructRes& structure) {
    std::vector<unsigned> ids;
    for (const auto& [id, element] : structure.m_mapElement) ids.push_back(id);
    return ids;
}

TEST(SteelStructLoop, EveryFilledElementIsTakenOnceWhateverTheGroups) {
    SteelBoxGirder girder;
    TempFolder folder;
    std::vector<VnData::SteelStructRes> results;
    for (int groups : {1, 4}) {
        LoopHub hub(girder.m_girder.m_model, folder, groups);
        ASSERT_EQ(hub.GetTestConfigure().GetParallelNum(), groups);
        VnData::SteelStructRes structure;
        EXPECT_TRUE(structure.CalcStructComb(&girder.m_girder.m_model, &hub, 0, "基本组合", Vn::STAGE_OPERATION,
                                             Vn::MAX_N, girder.Components(5), nullptr));
        EXPECT_EQ(StoredElements(structure), (std::vector<unsigned>{101, 102, 103, 104, 105, 106})) << groups;
        results.push_back(structure);
    }
    EXPECT_EQ(results[0], results[1]);
}

TEST(SteelStructLoop, CrackStressComponentsGetNoSteelResults) {
    SteelBoxGirder girder;
    TempFolder folder;
    LoopHub hub(girder.m_girder.m_model, folder, 1);
    VnData::SteelStructRes structure;
    EXPECT_FALSE(structure.CalcStructComb(&girder.m_girder.m_model, &hub, 0, "基本组合", Vn::STAGE_OPERATION,
                                          Vn::MAX_N, girder.Components(1), nullptr));
    EXPECT_TRUE(structure.m_mapElement.empty());
    EXPECT_FALSE(structure.CalcStructComb(nullptr, &hub, 0, "基本组合", Vn::STAGE_OPERATION, Vn::MAX_N,
                                          girder.Components(5), nullptr));
}

// The steel box of the plate checks (support/SteelBoxSection.h) stored as
// the operation stage's check section of some ends: both ends of element
// 101, one section serving both ends of 102, the right end of 103 alone,
// none for 104 to 106. The weight case gives every element N = -2e6 N at
// its left end and +1e6 N at its right end, which the right end's sign
// turns into a tension of 1e6 N; every point takes the case at 1.0 for the
// maximum and the minimum of every envelope key. σ = N / A with A = 63040
// mm²: -2e6 / 0.06304 = -3.17259e7 Pa at a left end and -1e6 / 0.06304 =
// -1.58629e7 Pa at a right end.
constexpr const char* kComb = "基本组合";
constexpr double kLeftSigma = -3.17259e7;
constexpr double kRightSigma = -1.58629e7;
// The stage block's envelope keys: σ maximum and minimum, τ maximum and
// minimum.
constexpr int kStageKeys[] = {1, 2, 11, 12};

void StoreCheckSections(VnData::SubStageCheckSection& block) {
    const auto section = [](unsigned element) {
        auto box = std::make_unique<CVnCheckSection>();
        box->m_nElementID = static_cast<int>(element);
        box->m_mapFoldedPlate[1] = steel_box::Box();
        return box;
    };
    auto both = std::make_unique<VnData::ElementCheckSection>();
    both->m_pLeft = section(101);
    both->m_pRight = section(101);
    block.m_mapElement[101] = std::move(both);
    auto shared = std::make_unique<VnData::ElementCheckSection>();
    shared->m_pLeft = section(102);
    block.m_mapElement[102] = std::move(shared);
    auto right = std::make_unique<VnData::ElementCheckSection>();
    right->m_pRight = section(103);
    block.m_mapElement[103] = std::move(right);
}

// The box's four plate points at both ends of every element.
void StoreStressPoints(VnData::SubStageStressSection& block) {
    block.Init(107);
    for (int element = 101; element <= 107; ++element) {
        auto* sections = new VnData::StressElementSection;
        sections->m_pLeft = std::make_unique<CVnStressPointSection>();
        sections->m_pLeft->m_vecPoint = steel_box::Info().m_vecPoints;
        sections->m_pRight = std::make_unique<CVnStressPointSection>();
        sections->m_pRight->m_vecPoint = steel_box::Info().m_vecPoints;
        block.SetAt(element, sections);
    }
}

void StoreCombFactors(VnData::VnStructElasticCombStress& block) {
    for (unsigned element = 101; element <= 107; ++element) {
        auto* stresses = new VnData::VnElementElasticCombStress;
        for (auto* points : {&stresses->m_LeftPoints, &stresses->m_RightPoints}) {
            points->Init(4);
            for (int id = 1; id <= 4; ++id) {
                auto* point = new VnData::VnPointElasticCombStress;
                point->m_pAdjustFactor = std::make_unique<VnData::VnAdjustCombFactor>();
                // The minimum's and the maximum's factors.
                for (auto& factors : point->m_pAdjustFactor->m_mapStressFactor) {
                    factors["结构重力"] = VnData::StressCombFactor(1.0, 1.0);
                }
                points->SetAt(id, point);
            }
        }
        block.SetAt(element, stresses);
    }
}

// A hub of the parallel count over its own result file holding the stage's
// sections, stress points, combination factors and weight forces.
class StoredEndsHub : public LoopHub {
public:
    StoredEndsHub(CVNM_SynModel& model, const TempFolder& folder, int groups) : LoopHub(model, folder, groups) {
        FixtureBlock<VnData::SubStageCheckSection>::Register("TestCheckSections");
        FixtureBlock<VnData::SubStageStressSection>::Register("TestStressSections");
        FixtureBlock<VnData::VnStructElasticCombStress>::Register("TestCombStresses");
        CVnResultFile& file = *GetResultFile();
        const std::filesystem::path name = folder / ("ends-" + std::to_string(groups) + ".vn");
        EXPECT_EQ(file.OpenEx(CString(name.string()), CVnDataFile::modeCalculate, CVnFileVersion::nVersion,
                              CVnDataFile::flagCreate),
                  1);
        CVnDataIndex sections, points, factors;
        sections.SetCheckSectionPath(0);
        points.SetStressSectionPath(0);
        factors.SetCombStress(kComb, 0);
        EXPECT_NE(HandOver<VnData::SubStageCheckSection>(file, sections, StoreCheckSections), nullptr);
        EXPECT_NE(HandOver<VnData::SubStageStressSection>(file, points, StoreStressPoints), nullptr);
        EXPECT_NE(HandOver<VnData::VnStructElasticCombStress>(file, factors, StoreCombFactors), nullptr);
        std::vector<Vn::LoadCase> cases;
        GetLoadCaseList(FemModelIndex(Vn::STAGE_OPERATION, 0, 0), cases, "");
        VnData::Force left, right;
        left[0] = -2.0e6;
        right[0] = 1.0e6;
        for (const Vn::LoadCase& loadCase : cases) {
            if (loadCase.m_strName != "结构重力") continue;
            m_bHasWeight = WriteElementForces(*this, loadCase, {101, 102, 103, 104, 105, 106, 107}, left, right);
        }
    }

    bool m_bHasWeight = false;
};

// The normal stress at each of the box's points of an end; empty for an
// end without results.
std::vector<double> EndSigmas(const VnData::SteelSectRes& end) {
    std::vector<double> sigmas;
    if (!end.IsValid()) return sigmas;
    for (const char* point : {"上缘", "下缘", "左中", "右中"}) {
        double value = 0.0;
        EXPECT_TRUE(end.Find(point, VnData::STEEL_NORMAL, value)) << point;
        sigmas.push_back(value);
    }
    return sigmas;
}

TEST(SteelStructLoop, StoredEndsAreCheckedThroughTheirPlatesAtOneAndFourGroups) {
    SteelBoxGirder girder;
    TempFolder folder;
    const std::vector<double> left(4, kLeftSigma), right(4, kRightSigma), none;
    const struct {
        unsigned element;
        std::vector<double> left, right;
    } rows[] = {{101, left, right}, {102, left, right}, {103, none, right},
                {104, none, none},  {105, none, none},  {106, none, none}};
    std::vector<VnData::SteelStructRes> results;
    for (int groups : {1, 4}) {
        CapturingSink sink;
        StoredEndsHub hub(girder.m_girder.m_model, folder, groups);
        ASSERT_TRUE(hub.m_bHasWeight);
        VnData::SteelStructRes structure;
        EXPECT_TRUE(structure.CalcStructComb(&girder.m_girder.m_model, &hub, 0, kComb, Vn::STAGE_OPERATION,
                                             Vn::MAX_N, girder.Components(5), nullptr));
        EXPECT_EQ(StoredElements(structure), (std::vector<unsigned>{101, 102, 103, 104, 105, 106})) << groups;
        for (const auto& row : rows) {
            const VnData::SteelSectRes* ends[] = {structure.GetSteelPlateCheck(row.element, true),
                                                  structure.GetSteelPlateCheck(row.element, false)};
            ASSERT_NE(ends[0], nullptr) << row.element;
            ASSERT_NE(ends[1], nullptr) << row.element;
            const std::vector<double> sigmas[] = {EndSigmas(*ends[0]), EndSigmas(*ends[1])};
            const std::vector<double>* expected[] = {&row.left, &row.right};
            for (int end = 0; end < 2; ++end) {
                ASSERT_EQ(sigmas[end].size(), expected[end]->size()) << row.element << " end " << end;
                for (std::size_t i = 0; i < sigmas[end].size(); ++i) {
                    EXPECT_NEAR(sigmas[end][i], (*expected[end])[i], 1e2) << row.element << " end " << end;
                }
            }
        }
        results.push_back(structure);
    }
    EXPECT_EQ(results[0], results[1]);
}

// The operation stage's block computes each envelope key over the stored
// ends; written at its path, the reader answers an end's plate stresses
// from it. An element's query asks both its ends, so the end of 103 that
// was not checked finds the point of the other end and reads 0; an element
// without checked ends finds nothing.
TEST(SteelStructLoop, TheStageBlockOfStoredEndsIsReadBackByTheReader) {
    SteelBoxGirder girder;
    TempFolder folder;
    CapturingSink sink;
    StoredEndsHub hub(girder.m_girder.m_model, folder, 1);
    VnData::SteelStageRes block;
    ASSERT_TRUE(block.CalcStress(&girder.m_girder.m_model, &hub, 0, Vn::STAGE_OPERATION, kComb, girder.Components(5)));
    std::vector<int> keys;
    for (const auto& [key, structure] : block.m_mapStruct) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>(std::begin(kStageKeys), std::end(kStageKeys))));
    CVnDataIndex path;
    path.SetSteelSection(Vn::STAGE_OPERATION, 0, kComb);
    ASSERT_NE(hub.WriteObject(path, &block), 0);

    for (const int key : kStageKeys) {
        Vn::CombCase comb;
        comb.m_eStageType = Vn::STAGE_OPERATION;
        comb.m_strName = kComb;
        comb.m_nEnvelopeIndex = key;
        VnData::SteelPlateStress stress;
        ASSERT_TRUE(hub.GetSteelPlateStressDetail(101, comb, "下缘", true, stress)) << key;
        EXPECT_NEAR(stress.m_dNormal, kLeftSigma, 1e2) << key;
        ASSERT_TRUE(hub.GetSteelPlateStressDetail(103, comb, "左中", false, stress)) << key;
        EXPECT_NEAR(stress.m_dNormal, kRightSigma, 1e2) << key;
        ASSERT_TRUE(hub.GetSteelPlateStressDetail(103, comb, "左中", true, stress)) << key;
        EXPECT_EQ(stress.m_dNormal, 0.0) << key;
        EXPECT_FALSE(hub.GetSteelPlateStressDetail(104, comb, "左中", true, stress)) << key;
    }
}

}  // namespace
