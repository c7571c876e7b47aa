// The element loop of the steel structure results over a girder of the
// shipped two-cell steel box: each element whose steel data fill is taken
// once, serially or in parallel groups; components checked by the cracking
// stress method and elements without a section are left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/fem/CVNF_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/SectionTemplateFile.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "platform/afx/CodePage.h"
#include "resulthub/checksections/_CompFemModel.h"
#include "resulthub/records/steel/SteelStageRes.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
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
        m_girder.m_pGirder->SetSectionInst(1, std::move(instance));
        auto femSection = std::make_unique<CVNF_Section>();
        femSection->m_nSectionID = 1;
        femSection->m_strComponentName = "主梁";
        femSection->m_nSectionInstID = 1;
        m_girder.m_pStage->AddSection(1, std::move(femSection));
        for (unsigned id = 101; id <= 106; ++id) {
            m_girder.m_pStage->GetFemElement(id)->SetSectionID(1, 1);
            m_girder.m_pStage->GetFemElement(id)->SetSectionID(0, 1);
        }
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

}  // namespace
