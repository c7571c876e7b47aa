// The sub-sections the construction stages install, from the history that
// replaying the stages gives every girder element.
#include <gtest/gtest.h>

#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "modelkeeper/stage/StagedGirder.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"

namespace {

struct InstalledSectionsRow {
    unsigned id;
    const char* name;
    int kind;
};

void InstalledSectionsExpect(const std::vector<InstallSectionInfo>& actual,
                             const std::vector<InstalledSectionsRow>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(actual[index].m_nElementID, expected[index].id) << index;
        EXPECT_EQ(actual[index].m_strLeftSubSection, expected[index].name) << index;
        EXPECT_EQ(actual[index].m_strRightSubSection, expected[index].name) << index;
        EXPECT_EQ(actual[index].m_nKind, expected[index].kind) << index;
    }
}

std::vector<InstalledSectionsRow> InstalledSectionsOnGirder(const char* name, int kind = 0) {
    std::vector<InstalledSectionsRow> rows;
    for (unsigned id = 101; id <= 106; ++id) rows.push_back({id, name, kind});
    return rows;
}

}  // namespace

TEST(InstalledSections, ASecondInstallationBringsTheSubSectionsOfNumberTwo) {
    CapturingSink sink;
    StagedGirder girder;
    StagedGirder::InstallGirder(girder.AddStage("S1", 10));
    StagedGirder::InstallGirder(girder.AddStage("S2", 20));
    girder.AddStage("S3", 30);
    const CVNM_ConstructStageTable& table = girder.model.m_ConsStageTable;

    std::vector<InstallSectionInfo> records;
    table.GetInstallSectionInfo(records, 3, &girder.whole);
    std::vector<InstalledSectionsRow> expected = InstalledSectionsOnGirder("钢梁");
    for (const InstalledSectionsRow& row : InstalledSectionsOnGirder("桥面板")) expected.push_back(row);
    InstalledSectionsExpect(records, expected);

    table.GetInstallSectionInfo_ConsSelf(records, 2, &girder.whole);
    InstalledSectionsExpect(records, InstalledSectionsOnGirder("桥面板"));
    table.GetInstallSectionInfo_ConsSelf(records, 3, &girder.whole);
    EXPECT_TRUE(records.empty());
    ASSERT_NE(table.GetResInstallSectionInfo(3), nullptr);
    EXPECT_TRUE(table.GetResInstallSectionInfo(3)->empty());
    EXPECT_EQ(table.GetResInstallSectionInfo(4), nullptr);
    EXPECT_EQ(table.GetResInstallSectionInfo(0), nullptr);
    EXPECT_TRUE(sink.Texts(hostlink::kMessageError).empty());
}

TEST(InstalledSections, InstallingAgainWithoutASecondEntryIsReportedAtEachEndAndCounted) {
    CapturingSink sink;
    StagedGirder girder;
    for (unsigned id = 1; id <= 12; ++id) girder.girder->GetSectionInst(id)->m_vecSubSectionInstall = {{"钢梁", 1, 0}};
    StagedGirder::InstallGirder(girder.AddStage("S1", 10));
    StagedGirder::InstallGirder(girder.AddStage("S2", 20));
    girder.model.m_ConsStageTable.RecalcInstallSection();

    std::vector<CString> errors;
    for (const CString& error : sink.Texts(hostlink::kMessageError)) {
        if (error.Find("不能重复安装") >= 0) errors.push_back(error);
    }
    ASSERT_EQ(errors.size(), 12u);
    EXPECT_EQ(errors[0].Find("施工分析\"S2\" 构件\"主梁\"施工段\""), 0) << errors[0];
    EXPECT_NE(errors[0].Find("单元\"1\"不能重复安装。"), -1) << errors[0];
    ASSERT_NE(girder.model.m_ConsStageTable.GetResInstallSectionInfo(2), nullptr);
    EXPECT_TRUE(girder.model.m_ConsStageTable.GetResInstallSectionInfo(2)->empty());
}

TEST(InstalledSections, ARemovalStartsTheCountAgain) {
    StagedGirder girder;
    StagedGirder::InstallGirder(girder.AddStage("S1", 10));
    StagedGirder::RemoveGirder(girder.AddStage("S2", 20));
    StagedGirder::InstallGirder(girder.AddStage("S3", 30));
    std::vector<InstallSectionInfo> records;
    girder.model.m_ConsStageTable.GetInstallSectionInfo_ConsSelf(records, 3, &girder.whole);
    InstalledSectionsExpect(records, InstalledSectionsOnGirder("钢梁"));
}

TEST(InstalledSections, KindsGoInTheirOrderAndKindThreeBecomesTwo) {
    StagedGirder girder;
    for (unsigned id = 1; id <= 12; ++id)
        girder.girder->GetSectionInst(id)->m_vecSubSectionInstall = {
            {"横隔板", 1, 1}, {"湿接缝", 1, 3}, {"钢梁", 1, 0}, {"", 1, 0}, {"临时", 1, 2}};
    StagedGirder::InstallGirder(girder.AddStage("S1", 10));
    girder.model.m_ConsStageTable.RecalcInstallSection();
    const std::vector<CVND_InstallSectionInfo>* records = girder.model.m_ConsStageTable.GetResInstallSectionInfo(1);
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->size(), 24u);
    const std::vector<std::pair<const char*, int>> expected{{"钢梁", 0}, {"湿接缝", 2}, {"临时", 2}, {"横隔板", 1}};
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ((*records)[index].m_pElement, girder.girder->GetCompElement(1));
        EXPECT_EQ((*records)[index].m_strLeftSubSection, expected[index].first);
        EXPECT_EQ((*records)[index].m_nKind, expected[index].second);
    }
}

TEST(InstalledSections, AFilledTubeListsOnlyWhatItsLeftInstanceHas) {
    StagedGirder girder;
    auto* tube = truss_model::AddComponent<CVND_CFTComponent>(girder.model, "管");
    auto left = std::make_unique<CVND_SectionInst>();
    left->m_vecSubSectionInstall = {{"钢管", 1, 0}, {"混凝土", 1, 0}};
    left->m_vecSubSection.push_back(std::make_unique<CVND_SubSection>());
    left->m_vecSubSection.back()->m_strName = "钢管";
    CVND_CompElement* element = tube->AddCompElement(std::make_unique<CVND_CompElement>(1, 1, 2));
    element->SetComponent(tube);
    CVND_SectionInst* instance = left.get();
    tube->SetSectionInst(1, std::move(left));
    element->set_left_section(instance);
    girder.AddStage("S1", 10).m_vecInstalledComp.emplace_back().SetExpression("管", "", "1", 0);
    girder.model.m_ConsStageTable.RecalcInstallSection();
    const std::vector<CVND_InstallSectionInfo>* records = girder.model.m_ConsStageTable.GetResInstallSectionInfo(1);
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ(records->front().m_strLeftSubSection, "钢管");
}

TEST(InstalledSections, AStopWhileTheCacheFillsLeavesItEmptyForTheNextFill) {
    StagedGirder girder;
    StagedGirder::InstallGirder(girder.AddStage("S1", 10));
    StagedGirder::InstallGirder(girder.AddStage("S2", 20));
    vn_global_parameters::request_stop_calculate();
    girder.model.m_ConsStageTable.RecalcInstallSection();
    vn_global_parameters::clear_stop_calculate();
    EXPECT_TRUE(girder.model.m_ConsStageTable.m_mapInstallSectionInfo.empty());
    std::vector<InstallSectionInfo> records;
    girder.model.m_ConsStageTable.GetInstallSectionInfo_ConsSelf(records, 2, &girder.whole);
    InstalledSectionsExpect(records, InstalledSectionsOnGirder("桥面板"));
}
