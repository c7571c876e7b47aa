// The master plates a concrete deck restrains from the stage it joins the
// steel, and the cable forces the stages assign to cable elements.
#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/component/general/CVND_CableGroup.h"
#include "modelkeeper/component/general/CVND_Derrick.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "modelkeeper/stage/StageWorksGirder.h"
#include "support/CodeLibraryScope.h"
#include "support/sections/SectionInstFixture.h"
#include "support/models/TrussModel.h"

namespace {

constexpr const char* StagePlatesCode =
    "[规范]\nName=试验规范\nCalType=5\n[构件验算类型]\nName,CompType,StrengthType\n钢混组合梁,4,\n";

MasterPlateGeometry StagePlatesPlate(const char* name, double y) {
    MasterPlateGeometry plate;
    plate.m_bPlate = 1;
    plate.m_strName = name;
    plate.m_vecOutline = {{-1000, y - 10}, {1000, y - 10}, {1000, y}, {-1000, y}};
    return plate;
}

// The girder of two elements, every end with a section of the steel
// "钢梁" (top plate "顶板" up to y 2000, bottom plate "底板") under the deck
// "桥面板" from 2000 to 2200; the cache says S1 installs the steel and S2
// the deck.
struct StagePlatesBridge : StageWorksGirder {
    StagePlatesBridge() : StageWorksGirder(2000, 1000) {
        girder->m_General.m_strCheckType = "钢混组合梁";
        unsigned id = 100;
        for (const auto& element : girder->m_vecCompElement) {
            element->set_left_section(AddInstance(++id));
            element->set_right_section(AddInstance(++id));
            stageRecords[1].push_back({element.get(), "钢梁", "钢梁", 0, 0, 0, ""});
            stageRecords[2].push_back({element.get(), "桥面板", "桥面板", 0, 0, 0, ""});
        }
        auto* fem = new CVNF_Model;
        fem->getMapCompElementFemID() = whole.getMapCompElementFemID();
        fem->SetFemModelIndex(FemModelIndex(StageWorksWholeModel, 0, 0));
        model.AddFemModel(fem);
        for (const char* name : {"S1", "S2", "S3", "S4", "S5"}) AddStage(name);
    }

    CVND_SectionInst* AddInstance(unsigned id) {
        auto section = std::make_unique<CVND_SectionInst>();
        auto steel = std::make_unique<CVND_SubSection_FoldedPlate>();
        steel->m_strName = "钢梁";
        steel->m_MatInfo.m_MatType = VND_MAT_STEEL;
        steel->m_vecGeometry = {StagePlatesPlate("顶板", 2000), StagePlatesPlate("底板", 0)};
        section->AddSubSection(std::move(steel));
        auto deck = section_inst_fixture::PolygonPart("桥面板", {{-1500, 2000}, {1500, 2000}, {1500, 2200}, {-1500, 2200}});
        deck->m_MatInfo.m_MatType = VND_MAT_CONCRETE;
        section->AddSubSection(std::move(deck));
        CVND_SectionInst* added = section.get();
        girder->SetSectionInst(id, std::move(section));
        return added;
    }

    void Recalc() {
        model.m_ConsStageTable.m_mapInstallSectionInfo = stageRecords;
        model.m_ConsStageTable.RecalcMasterPlateConstraint();
    }

    std::map<int, std::vector<CVND_InstallSectionInfo>> stageRecords;
};

}  // namespace

TEST(StagePlates, ADeckRestrainsTheTopPlateFromTheStageItJoinsTheSteel) {
    const CodeLibraryScope library({StagePlatesCode});
    StagePlatesBridge bridge;
    bridge.model.m_SynModelGeneral.m_General.m_strCurCode = "试验规范";
    bridge.Recalc();
    const CVNM_ConstructStageTable& table = bridge.model.m_ConsStageTable;
    struct Row {
        int stage;
        int element;
        bool left;
        const char* plate;
        bool constrained;
    };
    for (const Row& row : {Row{1, 101, true, "顶板", false}, Row{2, 101, true, "顶板", true},
                           Row{5, 102, false, "顶板", true}, Row{5, 101, true, "底板", false},
                           Row{5, 103, true, "顶板", false}})
        EXPECT_EQ(table.IsMasterPlateConstrained(row.stage, row.element, row.left, row.plate), row.constrained)
            << row.stage << " " << row.element << " " << row.plate;

    // A deck that only comes as records of kind 2 restrains nothing.
    for (CVND_InstallSectionInfo& record : bridge.stageRecords[2]) record.m_nKind = 2;
    bridge.Recalc();
    EXPECT_FALSE(table.IsMasterPlateConstrained(5, 101, true, "顶板"));
}

TEST(StagePlates, TheShippedHighwayCodeSelectsNoCompositeGirderYet) {
    StagePlatesBridge bridge;
    // The shipped highway code has no composite-girder check type.
    bridge.model.m_SynModelGeneral.m_General.m_strCurCode = "2018公路规范";
    bridge.Recalc();
    EXPECT_FALSE(bridge.model.m_ConsStageTable.IsMasterPlateConstrained(5, 101, true, "顶板"));
    EXPECT_TRUE(bridge.model.m_ConsStageTable.m_mapMasterPlateConstraint.empty());
}

TEST(StageCableForces, TheLastAdjustmentOfACableElementsGroupAndNumberWins) {
    CVNM_SynModel model;
    auto* derrick = truss_model::AddLine<CVND_Derrick>(model, "斜拉索", {{0}, {1000}});
    derrick->m_DerrickNumber.m_strCableGroup = "索群A";
    derrick->m_vecCompElement[0]->m_strCableNumber = "C1";
    truss_model::AddLine<CVND_CableGroup>(model, "空索群", {{0}, {1000}});
    const auto adjust = [](CVND_ConstructStage& stage, const char* cable, double force) {
        CVND_CableForceItem item;
        item.m_strGroup = "索群A";
        item.m_strCable = cable;
        item.m_dForce = force;
        stage.m_StageCableForce.AddItem(item);
    };
    AddConstructStage(model, "S1");
    adjust(AddConstructStage(model, "S2"), "C1", 1000);
    AddConstructStage(model, "S3");
    CVND_ConstructStage& fifth = AddConstructStage(model, "S5");
    adjust(fifth, "C1", 1100);
    adjust(fifth, "C1", 1200);
    adjust(fifth, "C2", 900);
    const CVNM_ConstructStageTable& table = model.m_ConsStageTable;
    double force = -1;
    EXPECT_EQ(table.GetCableForce(force, "斜拉索", 0), 1);
    EXPECT_EQ(force, 1200);
    struct Row {
        const char* component;
        int index;
    };
    for (const Row& row : {Row{"斜拉索", -1}, Row{"斜拉索", 1}, Row{"空索群", 0}, Row{"无此构件", 0}}) {
        force = -1;
        EXPECT_EQ(table.GetCableForce(force, row.component, row.index), 0) << row.component << row.index;
        EXPECT_EQ(force, 0);
    }
}
