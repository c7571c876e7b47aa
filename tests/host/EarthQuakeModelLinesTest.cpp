// The lines a recalculation prints for each earthquake stage's models.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HostRun.h"
#include "host/EarthQuakeModelLines.h"
#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/loads/CVND_EarthQuakeStage.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

TEST(EarthQuakeModelLines, EachStageListsItsFiledModelsWithKeysElementCountsAndCases) {
    CVNM_SynModel model;
    auto* entry = new CVNM_EarthQuakeStage;
    entry->SetName("E1");
    model.m_EarthQuakeTable.push_back(entry);
    CVND_EarthQuakeStage& stage = entry->GetEarthquakeStage();
    stage.SetModel(&model);
    stage.SetMEarthQuakeStage(entry);
    for (const char* name : {"P1_强度_正向", "P1_强度_负向"}) stage.m_vecPushOverCalc.emplace_back().m_sLoadCase = name;
    stage.m_vecPushOverCalc[1].m_bGenerated = true;
    for (unsigned caseNumber : {0u, 2u}) {
        auto* fem = new CVNF_Model;
        fem->SetFemModelIndex(FemModelIndex(4, 1, caseNumber));
        for (unsigned id = 1; id <= 3 - caseNumber / 2; ++id) fem->AddElement(id, std::make_unique<CVNF_Element>());
        model.AddFemModel(fem);
    }
    testing::internal::CaptureStdout();
    host::PrintEarthQuakeModelLines(model);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, host_test::Utf8(u8"  地震阶段E1:\n    {4, 1, 0}: 单元 3  抗震分析\n"
                                   u8"    {4, 1, 2}: 单元 2  P1_强度_负向\n"));
}
