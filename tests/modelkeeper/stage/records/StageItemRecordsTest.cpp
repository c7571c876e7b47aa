// The small records a construction stage is assembled from: general data,
// installed sub-sections, traveller operations and cable-force
// adjustments.
#include <memory>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/component/general/CVND_CableGroup.h"
#include "modelkeeper/component/general/CVND_UserDefinedComponent.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/stage/records/CVND_CableForce.h"
#include "modelkeeper/stage/records/CVND_ConsStageGeneral.h"
#include "modelkeeper/stage/records/CVND_InstallSection.h"
#include "modelkeeper/stage/records/CVND_StageOperations.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"

namespace {

// Girder "主梁" of six elements; element 3 has instance 1 on its left end
// and instance 2 on its right end, both with the sub-section "桥面板" whose
// own loading ages are 7 (left) and 14 (right) days.
struct InstallGirder {
    InstallGirder() {
        girder = truss_model::AddChord(model, "主梁", {{0}, {1000}, {2000}, {3000}, {4000}, {5000}, {6000}});
        girder->SetModel(nullptr);
        girder->SetSectionInst(1, Instance(7.0, 1));
        girder->SetSectionInst(2, Instance(14.0, 0));
        CVND_CompElement* third = girder->GetCompElement(3u);
        third->m_LeftSection = 1;
        third->m_RightSection = 2;
        fem.SetModel(&model);
        fem.AddCompElementFemID(CVNF_Model::ComponentObjectKey("主梁", 3), 103);
        install.m_Element.SetExpression("主梁", "", "3", 0);
        install.m_strSubSection = "桥面板";
        install.m_nInsType = 1;
    }

    static std::unique_ptr<CVND_SectionInst> Instance(double age, int mode) {
        auto instance = std::make_unique<CVND_SectionInst>();
        instance->AddSubSection(section_inst_fixture::RectPart("桥面板", 0, 0, 100, 20, 1));
        instance->GetSubSection(CString("桥面板"))->SetLoadAge(age, mode);
        return instance;
    }

    std::vector<CVND_CompElement*> Installed(unsigned last) const {
        std::vector<CVND_CompElement*> elements;
        for (unsigned id = 1; id <= last; ++id) elements.push_back(girder->GetCompElement(id));
        return elements;
    }

    CVNM_SynModel model;
    CVND_UserDefinedComponent* girder = nullptr;
    CVNF_Model fem;
    CVND_InstallSection install;
};

const CString kInstallPrefix = "施工分析\"S2\"";

CVND_CableForceItem Cable(const char* group, const char* cable, double force) {
    CVND_CableForceItem item;
    item.m_strGroup = group;
    item.m_strCable = cable;
    item.m_dForce = force;
    return item;
}

// Cable group "CS" with the cables "S1" to "S3" as elements 1 to 3 (finite
// elements 51 to 53); its first row gives the cable flag 2.
struct CableGroupModel {
    CableGroupModel() {
        auto* entry = new CVNM_Component;
        entry->SetName("CS");
        auto design = std::make_unique<CVND_CableGroup>();
        CVND_CableGroup* group = design.get();
        entry->SetComponent(std::move(design));
        model.m_ComponentTable.push_back(entry);
        CVND_CableNumber row;
        row.m_nOption = 2;
        group->m_vecCableNumber = {row};
        for (unsigned id = 1; id <= 3; ++id) {
            auto element = std::make_unique<CVND_CompElement>(id, id, id + 1);
            element->m_strCableNumber.Format("S%u", id);
            group->AddCompElement(std::move(element));
            fem.AddCompElementFemID(CVNF_Model::ComponentObjectKey("CS", id), 50 + id);
        }
        // The cables stand as given: the group is not installed again.
        group->ResetMCompMoFlag();
        fem.SetModel(&model);
    }

    CVNM_SynModel model;
    CVNF_Model fem;
};

}  // namespace

TEST(ConsStageGeneral, ANewStageLastsOneDayAndItsOptionStaysOutOfJson) {
    CVND_ConsStageGeneral general;
    EXPECT_EQ(general.m_nDurationDay, 1);
    EXPECT_EQ(general.m_dIncreTemp, 0.0);
    EXPECT_TRUE(general.m_strRemarks.IsEmpty());

    general.m_nDurationDay = 14;
    general.m_dAvarageTemp = 12.5;
    general.m_strRemarks = "合龙";
    general.m_nOption = 3;
    stored_forms::ExpectStoredFormsKept(general);
    Json::Value json;
    general.ToJsonValue(json);
    EXPECT_FALSE(json.isMember("m_nOption"));
    CVND_ConsStageGeneral read;
    read.m_nOption = 5;
    read.FromJsonValue(json);
    EXPECT_EQ(read.m_nDurationDay, 14);
    EXPECT_EQ(read.m_strRemarks, "合龙");
    EXPECT_EQ(read.m_nOption, 5);
}

TEST(InstallSection, InstalledElementsGetTheirSubSectionWithTheLoadingAgesOfBothEnds) {
    InstallGirder girder;
    std::vector<InstallSectionInfo> out;
    girder.install.GetSectionInfo(girder.fem, girder.Installed(6), out, kInstallPrefix);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].m_nElementID, 103u);
    EXPECT_EQ(out[0].m_strLeftSubSection, "桥面板");
    EXPECT_EQ(out[0].m_strRightSubSection, "桥面板");
    EXPECT_EQ(out[0].m_nKind, 1);
    EXPECT_DOUBLE_EQ(out[0].m_dLeftLoadAge, 7.0);
    EXPECT_DOUBLE_EQ(out[0].m_dRightLoadAge, 14.0);

    girder.install.m_dLoadAge = 28.0;
    girder.install.GetSectionInfo(girder.fem, girder.Installed(6), out, kInstallPrefix);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_DOUBLE_EQ(out[0].m_dLeftLoadAge, 28.0) << "the stage's age replaces the sub-section's";
    EXPECT_DOUBLE_EQ(out[0].m_dRightLoadAge, 28.0);
}

TEST(InstallSection, AnElementNotInstalledYetGetsNoRecordAndIsReported) {
    InstallGirder girder;
    CapturingSink sink;
    std::vector<InstallSectionInfo> out(2);
    girder.install.GetSectionInfo(girder.fem, girder.Installed(2), out, kInstallPrefix);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(sink.Contains(0, "施工分析\"S2\"：构件\"主梁\"单元[3]未安装，不能安装截面"));

    sink.Clear();
    girder.install.GetSectionInfo(girder.fem, {}, out, kInstallPrefix);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(sink.Contains(0, "施工分析\"S2\"：未安装构件不能被安装截面"));
}

TEST(InstallSection, AMissingSubSectionIsReportedAndKeepsTheStagesAge) {
    InstallGirder girder;
    girder.install.m_strSubSection = "铺装";
    CapturingSink sink;
    std::vector<InstallSectionInfo> out;
    girder.install.GetSectionInfo(girder.fem, girder.Installed(6), out, kInstallPrefix);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_DOUBLE_EQ(out[0].m_dLeftLoadAge, 0.0);
    EXPECT_TRUE(sink.Contains(0, "施工分析\"S2\"：施工分析安装截面\"铺装\"不存在。"));
    EXPECT_TRUE(sink.Contains(0, "施工分析\"S2\"：施工分析安装截面\"铺装\"不存在"));
}

TEST(InstallSection, RecordsDifferingOnlyInAgesBelowTheGlobalToleranceAreEqual) {
    InstallSectionInfo first;
    first.m_nElementID = 4;
    first.m_strLeftSubSection = first.m_strRightSubSection = "梁";
    first.m_dLeftLoadAge = 7.0;
    InstallSectionInfo second = first;
    second.m_dLeftLoadAge = 7.0 + 1e-12;
    EXPECT_TRUE(first == second);
    second.m_dLeftLoadAge = 7.5;
    EXPECT_FALSE(first == second);
}

TEST(BasketOper, TheFiveTravellerListsRoundTripAndCompare) {
    CVND_BasketOper oper;
    oper.m_vecInstall = {"挂篮1"};
    oper.m_vecPour = {"挂篮1", "挂篮2"};
    oper.m_vecForward = {"挂篮2"};
    CVND_BasketOper read = ArchiveRoundTrip<CVND_BasketOper>(
        oper, [](CVND_BasketOper& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(oper);
    read.m_vecRemove = {"挂篮1"};
    EXPECT_FALSE(read.IsDataSame(oper));
}

TEST(CableForce, ItemsAreAddedChangedAndDeletedByGroupAndCable) {
    CVND_CableForce force;
    force.AddItem(Cable("CS", "S1", 100.0));
    force.AddItem(Cable("CS", "S2", 200.0));
    force.AddItem(Cable("CS", "S1", 300.0));
    force.ModifyItem(Cable("CS", "S1", 150.0));
    EXPECT_DOUBLE_EQ(force.GetForce("CS", "S1"), 150.0) << "the first of the names changes";
    EXPECT_DOUBLE_EQ(force.m_vecForceItem[2].m_dForce, 300.0);
    force.ModifyItem(Cable("CS", "S9", 1.0));
    force.DeleteItem(Cable("CX", "S2", 0.0));
    EXPECT_EQ(force.m_vecForceItem.size(), 3u);
    force.DeleteItem(Cable("CS", "S1", 0.0));
    ASSERT_EQ(force.m_vecForceItem.size(), 1u) << "both items of the names go";
    EXPECT_EQ(force.m_vecForceItem[0].m_strCable, "S2");
    EXPECT_EQ(force.IsExisted("CS", "S1"), 0);
    EXPECT_DOUBLE_EQ(force.GetForce("CS", "S1"), 0.0);
}

TEST(CableForce, AnItemOfAVersionWithoutKnownLayoutIsAnArchiveError) {
    for (int version : {0, 4}) {
        const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << version << CString("CS") << CString("S1"); });
        CVND_CableForceItem item;
        EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { item.Serialize(ar); })) << version;
    }
    CVND_CableForceItem written = Cable("CS", "S1", 120.0);
    const Bytes first = StoreBytes([&](CArchive& ar) {
        ar << 1 << written.m_strGroup << written.m_strCable << 0 << 0;
        written.m_MatInfo.Serialize(ar);
        ar << 0 << 0.0 << 0.0 << written.m_dForce << 0;
    });
    CVND_CableForceItem read;
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_DOUBLE_EQ(read.m_dForce, 120.0);
    EXPECT_EQ(read.m_nComponentID, 0u);
    EXPECT_EQ(read.m_strAdjustType, "索力");
}

TEST(CableForce, TheCableIsFoundByItsNameOrAfterAWarningByItsIndex) {
    CableGroupModel group;
    CapturingSink sink;
    struct Row {
        const char* group;
        const char* cable;
        int found;
        unsigned element;
        int flag;
        const char* message;
        int level;
    };
    for (const Row& row : {Row{"CS", "S2", 1, 52, 2, nullptr, 0},
                           Row{"CS", "S9", 1, 51, 2, "索力调整：索号\"S9\"在索群\"CS\"中不存在。", 1},
                           Row{"X", "S2", 0, 0, 1, "索力调整：索群\"X\"的索号\"S2\"不存在。", 0}}) {
        sink.Clear();
        CVND_CableForceItem item = Cable(row.group, row.cable, 0.0);
        unsigned element = 99;
        int flag = 99;
        EXPECT_EQ(item.GetFemElementID(element, flag, group.fem), row.found) << row.cable;
        EXPECT_EQ(element, row.element) << row.cable;
        EXPECT_EQ(flag, row.flag) << row.cable;
        if (row.message) {
            EXPECT_TRUE(sink.Contains(row.level, row.message)) << row.message;
        } else {
            EXPECT_TRUE(sink.Messages().empty());
        }
    }
}
