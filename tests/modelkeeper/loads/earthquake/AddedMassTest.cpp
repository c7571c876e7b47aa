// Added masses and bending-rigidity adjustments turned into finite-element
// data of a stage model.
#include <gtest/gtest.h>

#include "modelkeeper/loads/earthquake/CVND_AddedMass.h"
#include "modelkeeper/loads/earthquake/CVND_BendRigiRdjust.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/sections/SectionInstFixture.h"
#include "support/models/SeismicGirder.h"

namespace {

// "主梁": six elements of 5000 mm, finite-element ids 101 to 106.
SeismicGirder AddedMassGirder() { return SeismicGirder("主梁", {0, 5000, 10000, 15000, 20000, 25000, 30000}); }

CVND_Position AddedMassAt(const CString& component, const char* node, const char* offset) {
    CVND_Position position;
    position.SetExpression(component, "", node, 0, offset, "0", "0");
    return position;
}

void ExpectShares(const std::vector<CompQualityLinearMass>& shares, const std::vector<CompQualityLinearMass>& rows) {
    ASSERT_EQ(shares.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(shares[i].m_nElementID, rows[i].m_nElementID) << i;
        EXPECT_NEAR(shares[i].m_dStartRatio, rows[i].m_dStartRatio, 1e-9) << i;
        EXPECT_NEAR(shares[i].m_dStartMass, rows[i].m_dStartMass, 1e-9) << i;
        EXPECT_NEAR(shares[i].m_dEndRatio, rows[i].m_dEndRatio, 1e-9) << i;
        EXPECT_NEAR(shares[i].m_dEndMass, rows[i].m_dEndMass, 1e-9) << i;
        EXPECT_NEAR(shares[i].m_dLength, rows[i].m_dLength, 1e-6) << i;
    }
}

// The coefficient routine, open to the tests.
class OpenBendRigiRdjust : public CVND_BendRigiRdjust {
public:
    using CVND_BendRigiRdjust::GetCoeff;
};

}  // namespace

TEST(AddedMass, ADistributedMassSharesOutOverTheElementsItCoversInEitherOrder) {
    SeismicGirder girder = AddedMassGirder();
    CapturingSink sink;
    CVND_CompQuality mass;
    mass.m_StartPos = AddedMassAt("主梁", "1", "2.5");
    mass.m_StartLoadValue = 1.0;
    mass.m_EndPos = AddedMassAt("主梁", "1", "12.5");
    mass.m_EndLoadValue = 3.0;
    const std::vector<CompQualityLinearMass> expected = {
        {101, 0.5, 1.0, 1.0, 1.5, 2500}, {102, 0, 1.5, 1.0, 2.5, 5000}, {103, 0, 2.5, 0.5, 3.0, 2500}};
    std::vector<CompQualityLinearMass> shares;
    mass.GetMassInfo(*girder.m_pStage, shares);
    ExpectShares(shares, expected);

    std::swap(mass.m_StartPos, mass.m_EndPos);
    std::swap(mass.m_StartLoadValue, mass.m_EndLoadValue);
    mass.GetMassInfo(*girder.m_pStage, shares);
    ExpectShares(shares, expected);
    EXPECT_TRUE(sink.Messages().empty());

    // Inside one element.
    mass.m_StartPos = AddedMassAt("主梁", "1", "1.25");
    mass.m_EndPos = AddedMassAt("主梁", "1", "3.75");
    mass.GetMassInfo(*girder.m_pStage, shares);
    ExpectShares(shares, {{101, 0.25, 3.0, 0.75, 1.0, 2500}});
}

TEST(AddedMass, PositionsThatDoNotResolveOrLieOnTwoComponentsGiveNoShare) {
    SeismicGirder girder = AddedMassGirder();
    girder.AddComponent("墩", 2, {0, 4000}, 8000);
    CapturingSink sink;
    CVND_CompQuality mass;
    mass.m_StartPos = AddedMassAt("主梁", "1", "0");
    mass.m_EndPos = AddedMassAt("墩", "2", "0");
    std::vector<CompQualityLinearMass> shares = {{1, 0, 0, 0, 0, 0}};
    mass.GetMassInfo(*girder.m_pStage, shares);
    EXPECT_TRUE(shares.empty());
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "附加分布质量起、终点位置应属于同一个构件。"));

    mass.m_EndPos = AddedMassAt("无", "2", "0");
    mass.GetMassInfo(*girder.m_pStage, shares);
    EXPECT_TRUE(shares.empty());
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError,
                              "地震分析1 附加分布质量 终点位置\"" + mass.m_EndPos.m_strExpression + "\"输入错误。"));
}

TEST(AddedMass, ANodalMassIsAConcentratedLoadOfAThousandTimesItsMass) {
    SeismicGirder girder = AddedMassGirder();
    CVND_NodeQuality mass;
    mass.m_Pos = AddedMassAt("主梁", "3", "0");
    mass.m_M = 2.5;
    CVND_Concload load;
    load.m_Fx = 9;
    load.m_My = 9;
    load.m_CoordType = 1;
    load.m_strLoadType = "其他";
    mass.ToConcentratedLoad(&load);
    EXPECT_EQ(load.m_strName, CString("附加集中质量"));
    stored_forms::ExpectSameStoredForms(mass.m_Pos, load.m_Position);
    EXPECT_EQ(load.m_Fz, 2500);
    EXPECT_EQ(load.m_Fx, 0);
    EXPECT_EQ(load.m_My, 0);
    EXPECT_EQ(load.m_CoordType, 0);
    EXPECT_EQ(load.m_strLoadType, CString("其他"));
    EXPECT_EQ(mass.GetFemNode(*girder.m_pStage), 3u);

    CapturingSink sink;
    mass.m_Pos = AddedMassAt("无此构件", "3", "0");
    EXPECT_EQ(mass.GetFemNode(*girder.m_pStage), 0u);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError,
                              "地震分析1 附加集中质量 位置\"" + mass.m_Pos.m_strExpression + "\"输入错误。"));
}

TEST(BendRigiRdjust, TheCoefficientInterpolatesAndHoldsItsEndValues) {
    OpenBendRigiRdjust adjust;
    SeismicGirder girder = AddedMassGirder();
    const CVND_Component* component = girder.m_model.m_ComponentTable.GetComponent("主梁", 1)->GetComponent();
    const std::vector<CVND_FinitePoint> two = {{0, 1}, {10, 0.5}};
    struct Case {
        double at;
        double coefficient;
    };
    // Beyond the points the straight line would reach 0 at 20 and -0.25 at
    // 25: a rigidity no solver can take.
    for (const Case& test : {Case{5, 0.75}, Case{0, 1.0}, Case{10, 0.5}, Case{15, 0.5}, Case{25, 0.5}, Case{-5, 1.0}})
        EXPECT_DOUBLE_EQ(adjust.GetCoeff(component, test.at, two), test.coefficient) << test.at;
    EXPECT_DOUBLE_EQ(adjust.GetCoeff(component, 123, {{5, 0.8}}), 0.8);
    EXPECT_DOUBLE_EQ(adjust.GetCoeff(component, 3, {}), 1.0);
    EXPECT_DOUBLE_EQ(adjust.GetCoeff(nullptr, 5, two), 1.0);
    // A list out of order is taken as it stands: the first interval that
    // holds the distance.
    EXPECT_DOUBLE_EQ(adjust.GetCoeff(component, 5, {{0, 0.2}, {10, 0.4}, {4, 0.6}, {8, 0.8}}), 0.3);
}

TEST(BendRigiRdjust, EveryElementGetsTheCoefficientsAtItsEndNodesForEachSubSection) {
    SeismicGirder girder("主梁", {2000, 8000, 9000});
    CVND_CurveComponent* beam = dynamic_cast<CVND_CurveComponent*>(
        girder.m_model.m_ComponentTable.GetComponent("主梁", 1)->GetComponent());
    ASSERT_NE(beam, nullptr);
    CVND_SectionInst section;
    section.AddSubSection(section_inst_fixture::RectPart("梁", 0, 50, 200, 100, 1));
    section.AddSubSection(section_inst_fixture::RectPart("板", 0, 110, 400, 20, 0));
    // The second element has no section at its end: it is left out.
    beam->m_vecCompElement[0]->set_left_section(&section);
    beam->m_vecCompElement[0]->set_right_section(&section);
    beam->m_vecCompElement[1]->set_left_section(&section);
    CVND_BendRigiRdjust adjust;
    adjust.m_sComponent.SetExpression("主梁", "", "1-2", 0);
    adjust.m_IyFinitePointFunc = {{0, 1}, {10, 0.5}};
    adjust.m_IzFinitePointFunc = {{0, 0.8}};
    std::vector<ElementBendRigiRdjust> records;
    adjust.GetElementBRR(*girder.m_pStage, records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].m_nElementID, 101u);
    ASSERT_EQ(records[0].m_vecStartCoeff.size(), 2u);
    ASSERT_EQ(records[0].m_vecEndCoeff.size(), 2u);
    EXPECT_EQ(records[0].m_vecStartCoeff[1].m_sSubSection, CString("板"));
    EXPECT_DOUBLE_EQ(records[0].m_vecStartCoeff[0].m_dCoeffIy, 0.9);
    EXPECT_DOUBLE_EQ(records[0].m_vecEndCoeff[1].m_dCoeffIy, 0.6);
    EXPECT_DOUBLE_EQ(records[0].m_vecEndCoeff[0].m_dCoeffIz, 0.8);
}

TEST(BendRigiRdjust, AnAdjustmentWithoutElementsIsReportedAndGivesNoRecord) {
    SeismicGirder girder = AddedMassGirder();
    CapturingSink sink;
    CVND_BendRigiRdjust adjust;
    adjust.m_sComponent.SetExpression("无此构件", "", "1", 0);
    std::vector<ElementBendRigiRdjust> records(1);
    adjust.GetElementBRR(*girder.m_pStage, records);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "抗弯刚度调整选择构件为空"));
}

TEST(BendRigiRdjust, StoresItsPointListsAndReadsTheFirstLayoutWithoutTheHostNodes) {
    CVND_BendRigiRdjust adjust;
    adjust.m_sComponent.SetExpression("主梁", "", "1-2", 0);
    adjust.m_IyFinitePointFunc = {{0, 1}, {10, 0.5}};
    adjust.m_IzFinitePointFunc = {{0, 0.9}};
    adjust.m_AuxNodeSet.SetExpression("主梁", "", "2", 0, 0);
    const CVND_BendRigiRdjust back = ArchiveRoundTrip<CVND_BendRigiRdjust>(
        adjust, [](CVND_BendRigiRdjust& a, CArchive& ar) { a.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(adjust);
    stored_forms::ExpectSameStoredForms(adjust.m_AuxNodeSet, back.m_AuxNodeSet);

    const Bytes first = StoreBytes([&](CArchive& ar) {
        ar << 1;
        adjust.m_sComponent.Serialize(ar);
        ar << 1 << 1 << 2.0 << 0.7 << 0;
    });
    CVND_BendRigiRdjust old;
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    ASSERT_EQ(old.m_IyFinitePointFunc.size(), 1u);
    EXPECT_EQ(old.m_IyFinitePointFunc[0].m_dvalue, 0.7);
    EXPECT_TRUE(old.m_IzFinitePointFunc.empty());
    EXPECT_TRUE(old.m_AuxNodeSet.IsEmpty());
}
