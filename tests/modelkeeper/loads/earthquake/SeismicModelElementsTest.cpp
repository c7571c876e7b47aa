// Plastic hinges, dampers, monitored nodes and push-over cases: their older
// stored layouts, their look-ups through the component table, and the local
// axes of a hinge's element.
#include <gtest/gtest.h>
#include <json/value.h>

#include <numbers>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/loads/earthquake/CVND_AnalogDamper.h"
#include "modelkeeper/loads/earthquake/CVND_PlasticHinge.h"
#include "modelkeeper/loads/earthquake/CVND_PushOver.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/shapes/CVnAxis3D.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/models/SeismicGirder.h"

namespace {

CVND_NodeSet SeismicNodes(const CString& component, const char* nodes, int side = -1) {
    CVND_NodeSet set;
    set.SetExpression(component, "", nodes, 0, 0);
    set.set_side(side);
    return set;
}

// A hinge stored in the layout of the version: up to the hoop ratio for
// version 2, with the strength character (feature 5) for version 3.
Bytes SeismicOldHinge(int version, int displacementFeature) {
    return StoreBytes([&](CArchive& ar) {
        CVND_ConstructSet element;
        CVND_NodeSet node = SeismicNodes("墩", "1");
        ar << version << CString("H1");
        element.Serialize(ar);
        node.Serialize(ar);
        ar << 2 << 0;
        for (int i = 0; i < 12; ++i) ar << 1.0;
        ar << displacementFeature;
        for (int i = 0; i < 12; ++i) ar << 2.0;
        for (int i = 0; i < 11; ++i) ar << 3.0;
        ar << 0.8;
        if (version < 3) return;
        for (int i = 0; i < 4; ++i) ar << 4.0;
        ar << 5;
        for (int i = 0; i < 12; ++i) ar << 6.0;
    });
}

void ExpectSeismicAxis(const CVnPoint3D& axis, double x, double y, double z) {
    EXPECT_NEAR(axis.x, x, 1e-12);
    EXPECT_NEAR(axis.y, y, 1e-12);
    EXPECT_NEAR(axis.z, z, 1e-12);
}

}  // namespace

TEST(PlasticHinge, FilesBeforeTheStrengthCharacterTakeTheDisplacementOneAndLaterFilesKeepTheirOwn) {
    std::vector<CVND_PlasticHinge> hinges;
    const Bytes v2 = SeismicOldHinge(2, 3);
    EXPECT_EQ(LoadBytes(StoreBytes([&](CArchive& ar) { ar << 1; }) + v2,
                        [&](CArchive& ar) { SerializeRecordList(ar, hinges); }),
              0u);
    ASSERT_EQ(hinges.size(), 1u);
    EXPECT_EQ(hinges[0].m_pushover_hinge_feature, 3);
    EXPECT_EQ(hinges[0].m_strength_hinge_feature, 3);
    EXPECT_EQ(hinges[0].m_strength_P0, 0.0);
    EXPECT_EQ(hinges[0].m_strength_b, 0.0);
    EXPECT_EQ(hinges[0].m_nPushoverBase, -1);
    EXPECT_DOUBLE_EQ(hinges[0].m_dVolumeHoopingRate, 0.8);

    CVND_PlasticHinge v3;
    EXPECT_EQ(LoadBytes(SeismicOldHinge(3, 3), [&](CArchive& ar) { v3.Serialize(ar); }), 0u);
    EXPECT_EQ(v3.m_strength_hinge_feature, 5);
    EXPECT_DOUBLE_EQ(v3.m_strength_P0, 6.0);
    EXPECT_EQ(v3.m_nPushoverBase, -1);
}

TEST(PlasticHinge, TheNewestLayoutKeepsEveryMemberAndItsFlagTakesOneByte) {
    CVND_PlasticHinge hinge;
    hinge.m_name = "H1";
    hinge.m_Node = SeismicNodes("墩", "2");
    hinge.m_strength_hinge_feature = 4;
    hinge.m_strength_b = 7.5;
    hinge.m_nPushoverBase = 1;
    const Bytes withFlag = StoreBytes([&](CArchive& ar) {
        hinge.m_bAuxFlag = true;
        hinge.Serialize(ar);
    });
    const Bytes withoutFlag = StoreBytes([&](CArchive& ar) {
        hinge.m_bAuxFlag = false;
        hinge.Serialize(ar);
    });
    EXPECT_EQ(withFlag.size(), withoutFlag.size());
    EXPECT_EQ(withFlag.back(), '\x01');
    CVND_PlasticHinge back;
    EXPECT_EQ(LoadBytes(withFlag, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    // The bytes read were stored with the flag; the comparison leaves it out.
    hinge.m_bAuxFlag = true;
    stored_forms::ExpectSameStoredForms(hinge, back);
    hinge.m_bAuxFlag = false;
    EXPECT_TRUE(back.IsDataSame(hinge)) << "the flag takes no part in the comparison";
    EXPECT_EQ(back.m_strength_hinge_feature, 4);
    EXPECT_EQ(back.m_strength_b, 7.5);
    EXPECT_EQ(back.m_nPushoverBase, 1);
    EXPECT_TRUE(back.m_bAuxFlag);
    // The strength character takes part in the comparison.
    back.m_strength_P0 = 9.0;
    EXPECT_FALSE(back.IsDataSame(hinge));
    back.m_strength_P0 = hinge.m_strength_P0;
    back.m_Kii3 = 1.0;
    EXPECT_FALSE(back.IsDataSame(hinge));
}

TEST(PlasticHinge, LooksUpItsElementAndNodeThroughTheComponentTable) {
    SeismicGirder girder("墩", {0, 3000, 6000});
    CapturingSink sink;
    CVND_PlasticHinge hinge;
    hinge.m_Node = SeismicNodes("墩", "2", 0);
    EXPECT_EQ(hinge.GetFemNodeID(girder.m_pStage), 2u);
    EXPECT_EQ(hinge.GetFemElementID(girder.m_pStage), 101u);
    hinge.m_Node.set_side(1);
    EXPECT_EQ(hinge.GetFemElementID(girder.m_pStage), 102u);
    EXPECT_TRUE(sink.Messages().empty());

    hinge.m_Node = SeismicNodes("墩", "9");
    EXPECT_EQ(hinge.GetComponentElement(girder.m_pStage), nullptr);
    EXPECT_EQ(hinge.GetFemElementID(girder.m_pStage), 0u);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "抗震分析塑性铰单元号找不到"));
    EXPECT_EQ(hinge.GetFemNodeID(girder.m_pStage), 0u);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "抗震分析塑性铰节点号找不到"));

    // A model that belongs to no synthesis model answers 0 silently.
    CVNF_Model alone;
    sink.Clear();
    EXPECT_EQ(hinge.GetFemElementID(&alone), 0u);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(LocalAxes, EachConventionBuildsItsAxesAndRefusesTheDirectionItCannotTake) {
    double m[3][3];
    ASSERT_TRUE(BuildLocalAxisMatrix(CDblPoint3(0, 0, 0), CDblPoint3(3, 4, 0), 0.0, true, m, false));
    const double expected[3][3] = {{0.6, -0.8, 0}, {0.8, 0.6, 0}, {0, 0, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(m[r][c], expected[r][c], 1e-12) << r << c;

    // A quarter turn makes the former z the new y.
    ASSERT_TRUE(BuildLocalAxisMatrix(CDblPoint3(0, 0, 0), CDblPoint3(3, 4, 0), std::numbers::pi / 2, true, m, true));
    const double turned[3][3] = {{0.6, 0, 0.8}, {0.8, 0, -0.6}, {0, 1, 0}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(m[r][c], turned[r][c], 1e-12) << r << c;

    EXPECT_FALSE(BuildLocalAxisMatrix(CDblPoint3(0, 0, 0), CDblPoint3(0, 0, 5), 0.0, true, m, false));
    ASSERT_TRUE(BuildLocalAxisMatrix(CDblPoint3(0, 0, 0), CDblPoint3(0, 0, 5), 0.0, false, m, false));
    const double vertical[3][3] = {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(m[r][c], vertical[r][c], 1e-12) << r << c;
    EXPECT_FALSE(BuildLocalAxisMatrix(CDblPoint3(0, 0, 0), CDblPoint3(0, 7, 0), 0.0, false, m, false));
    EXPECT_FALSE(BuildLocalAxisMatrix(CDblPoint3(1, 1, 1), CDblPoint3(1, 1, 1), 0.0, false, m, false));
}

TEST(LocalAxes, AHingeTakesTheAxesOfItsElementTurnedByTheSectionAngle) {
    SeismicGirder girder("梁", {0, 5000, 10000});
    CVND_CurveComponent* beam = dynamic_cast<CVND_CurveComponent*>(
        girder.m_model.m_ComponentTable.GetComponent("梁", 1)->GetComponent());
    ASSERT_NE(beam, nullptr);
    beam->m_General.m_nBetaType = 0;
    beam->m_General.m_fBeta = 90.0;
    CVND_PlasticHinge hinge;
    hinge.m_Node = SeismicNodes("梁", "2", 0);
    CVnAxis3D axes;
    axes.SetOrg(5, 5, 5);
    ASSERT_TRUE(hinge.getLocalAxis3D(axes, *girder.m_pStage));
    ExpectSeismicAxis(axes.m_ptAxisX, 1, 0, 0);
    ExpectSeismicAxis(axes.m_ptAxisY, 0, 0, 1);
    ExpectSeismicAxis(axes.m_ptAxisZ, 0, -1, 0);
    EXPECT_EQ(axes.m_ptOrigin, CVnPoint3D(0, 0, 0));

    hinge.m_Node = SeismicNodes("梁", "7");
    const CVnAxis3D before = axes;
    EXPECT_FALSE(hinge.getLocalAxis3D(axes, *girder.m_pStage));
    EXPECT_EQ(axes, before);
}

TEST(AnalogDamper, AGroundedDamperKeepsItsRightNodeAndTheOthersResolveTheirs) {
    SeismicGirder girder("墩", {0, 3000});
    CapturingSink sink;
    CVND_AnalogDamper damper;
    damper.m_sLeftNode = SeismicNodes("墩", "1");
    damper.m_bGround = 1;
    damper.SetRightFemNodeID(77);
    EXPECT_EQ(damper.GetLeftFemNodeID(*girder.m_pStage), 1u);
    EXPECT_EQ(damper.GetRightFemNodeID(*girder.m_pStage), 77u);
    EXPECT_TRUE(sink.Messages().empty());

    damper.m_bGround = 0;
    EXPECT_EQ(damper.GetRightFemNodeID(*girder.m_pStage), 0u);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "抗震分析阻尼器右节点号找不到"));
    EXPECT_EQ(damper.GetRightCompNode(&girder.m_model), nullptr);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "阻尼器右节点找不到"));
    damper.m_sRightNode = SeismicNodes("墩", "2");
    EXPECT_EQ(damper.GetRightFemNodeID(*girder.m_pStage), 2u);
}

TEST(AnalogDamper, StoresItsIdsAndReadsTheFirstTwoLayouts) {
    CVND_AnalogDamper damper;
    damper.m_name = "D1";
    damper.m_sLeftNode = SeismicNodes("墩", "1");
    damper.m_RefPoint = CDblPoint3(1, 2, 3);
    damper.m_dDamperExponent = 0.3;
    damper.m_nLeftSeatSide = 1;
    damper.m_dAuxValue = 4.5;
    damper.m_nLeftFemNodeID = 8;
    damper.m_nRightFemNodeID = 9;
    damper.m_nFemElement = 10;
    CVND_AnalogDamper back =
        ArchiveRoundTrip<CVND_AnalogDamper>(damper, [](CVND_AnalogDamper& d, CArchive& ar) { d.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(damper);
    EXPECT_EQ(back.m_nLeftFemNodeID, 8u);
    EXPECT_EQ(back.m_nFemElement, 10u);

    // Version 1 ends after the rigid-arm ratio.
    Bytes bytes = StoreBytes([&](CArchive& ar) { damper.Serialize(ar); });
    const std::size_t tail = 2 * 4 + 8 + 4;
    bytes.resize(bytes.size() - tail);
    bytes[0] = 1;
    CVND_AnalogDamper first;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { first.Serialize(ar); }), 0u);
    EXPECT_EQ(first.m_nLeftSeatSide, 0);
    EXPECT_EQ(first.m_nRightFemNodeID, 9u);
    EXPECT_EQ(first.m_nLeftFemNodeID, 0u);
}

TEST(PushOver, ReversingTwiceRestoresTheCaseAndTheStrengthWishIsNeverStored) {
    CVND_PushOver pushOver;
    pushOver.m_sLoadCase = "P1";
    CVND_Concload& point = pushOver.m_vecConcload.emplace_back();
    point.m_Fx = 10;
    point.m_Mz = -3;
    CVND_LinearLoad& line = pushOver.m_vecLinearLoad.emplace_back();
    line.m_StartLoadValue = 1;
    line.m_EndLoadValue = 2;
    pushOver.m_vecUniformLoad.emplace_back().m_LoadValue = 5;
    pushOver.m_MonitoredNode.m_DispMag = 0.25;
    CVND_MonitoredNode& check = pushOver.m_vecDispCheckNode.emplace_back();
    check.m_DispMag = 0.1;
    pushOver.m_vecAuxConcload.emplace_back().m_Fz = 7;
    const CVND_PushOver original = pushOver;

    pushOver.ReverseLoad();
    EXPECT_EQ(pushOver.m_vecConcload[0].m_Fx, -10);
    EXPECT_EQ(pushOver.m_vecConcload[0].m_Mz, 3);
    EXPECT_EQ(pushOver.m_vecLinearLoad[0].m_EndLoadValue, -2);
    EXPECT_EQ(pushOver.m_vecUniformLoad[0].m_LoadValue, -5);
    EXPECT_EQ(pushOver.m_MonitoredNode.m_DispMag, -0.25);
    EXPECT_EQ(pushOver.m_vecDispCheckNode[0].m_DispMag, 0.1);
    EXPECT_EQ(pushOver.m_vecAuxConcload[0].m_Fz, 7);
    EXPECT_FALSE(pushOver.IsDataSame(original));
    pushOver.ReverseLoad();
    stored_forms::ExpectSameStoredForms(original, pushOver);

    pushOver.m_bStrengthRequest = 0;
    pushOver.m_nCaseKind = CVND_PushOver::kStrengthCase;
    pushOver.m_bGenerated = true;
    std::vector<CVND_PushOver> list = {pushOver};
    const Bytes bytes = StoreBytes([&](CArchive& ar) { SerializeRecordList(ar, list); });
    std::vector<CVND_PushOver> back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { SerializeRecordList(ar, back); }), 0u);
    ASSERT_EQ(back.size(), 1u);
    stored_forms::ExpectSameStoredForms(pushOver, back[0]);
    EXPECT_EQ(back[0].m_bStrengthRequest, 1);
    EXPECT_TRUE(back[0].IsStrength());
    EXPECT_TRUE(back[0].m_bGenerated);
    EXPECT_EQ(back[0].m_vecAuxConcload.size(), 1u);

    Json::Value value;
    pushOver.ToJsonValue(value);
    CVND_PushOver fromJson;
    fromJson.FromJsonValue(value);
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(fromJson));
    EXPECT_EQ(fromJson.m_bStrengthRequest, 1);
    EXPECT_EQ(fromJson.m_vecDispCheckNode[0].m_dAuxFactor, 1.0);
}

TEST(PushOver, InstalledIdsFollowTheSetsAndDuctileElementsComeOnceInIdOrder) {
    SeismicGirder girder("墩", {0, 1000, 2000, 3000});
    CVND_PushOver pushOver;
    CVND_ConstructSet whole;
    whole.SetExpression("墩", "", "1-3", 0);
    CVND_ConstructSet part;
    part.SetExpression("墩", "", "2", 0);
    pushOver.m_vecInstalledComp = {whole, part};
    std::vector<unsigned> ids;
    pushOver.GetInstallElementIds(ids, *girder.m_pStage);
    EXPECT_EQ(ids, (std::vector<unsigned>{101, 102, 103, 102}));

    pushOver.m_sDuctile = {part, whole};
    std::vector<CVNF_Element*> elements;
    ASSERT_TRUE(pushOver.GetDuctileElementList(*girder.m_pStage, elements));
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0]->GetFemID(), 101u);
    EXPECT_EQ(elements[2]->GetFemID(), 103u);

    CVNF_Model alone;
    ids = {5};
    pushOver.GetInstallElementIds(ids, alone);
    EXPECT_EQ(ids, std::vector<unsigned>{5});
    EXPECT_FALSE(pushOver.GetDuctileElementList(alone, elements));
    EXPECT_TRUE(elements.empty());
}
