// The elastic link: its node rows and installation along its own polyline,
// its stored, cached and JSON forms, its copy and its comparison.
#include <gtest/gtest.h>

#include <json/json.h>

#include "modelkeeper/component/cable/CVND_ElasticLink.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"
#include "support/bytes/StoredForms.h"

namespace {

const CString kZeroLength = "构件\"弹簧\"的长度不能为0";

void FillLink(CVND_ElasticLink& link) {
    link.m_strName = "弹簧";
    link.m_General.m_strCheckType = "不验算构件";
    link.m_3dcurve.AddPoint(CDblPoint3(0, 0, 0));
    link.m_3dcurve.AddPoint(CDblPoint3(6, 8, 0));
    link.m_kDx = 1.0e6;
    link.m_kDy = 2.0e6;
    link.m_kDz = 3.0e6;
    link.m_kRx = 4.0;
    link.m_kRy = 5.0;
    link.m_kRz = 6.0;
    link.m_L1 = 7.0;
    link.m_L2 = 8.0;
}

VnModelPreprocessingOptions Options(bool force) {
    VnModelPreprocessingOptions options;
    options.m_bReinstallAll = force;
    return options;
}

// A link "弹簧" of 10 mm in the component table, marked modified as a new
// entry is.
class ElasticLinkInstall : public ::testing::Test {
protected:
    ElasticLinkInstall() : m_link(*truss_model::AddComponent<CVND_ElasticLink>(m_model, "弹簧")) {
        FillLink(m_link);
        m_link.GetComponent()->SetModifiedFlag(1);
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVND_ElasticLink& m_link;
};

TEST_F(ElasticLinkInstall, TwoPointsGiveTwoEndNodesAndOneOwnedLinkElement) {
    m_link.m_vecCompNodeDataDefine.resize(4);
    m_link.Install(Options(false));
    ASSERT_EQ(m_link.m_vecCompNodeData.size(), 2u);
    EXPECT_EQ(m_link.m_vecCompNodeData[0].m_dPos, 0.0);
    EXPECT_DOUBLE_EQ(m_link.m_vecCompNodeData[1].m_dPos, 10.0);
    ASSERT_EQ(m_link.m_vecCompNode.size(), 2u);
    ASSERT_EQ(m_link.m_vecCompElement.size(), 1u);
    const CVND_CompNode& first = *m_link.m_vecCompNode[0];
    const CVND_CompNode& second = *m_link.m_vecCompNode[1];
    const CVND_CompElement& element = *m_link.m_vecCompElement[0];
    EXPECT_EQ(first.m_nID, 1u);
    EXPECT_EQ(second.m_nID, 2u);
    EXPECT_EQ(first.GetPoint(), CDblPoint3(0, 0, 0));
    EXPECT_NEAR(second.m_x, 6.0, 1e-9);
    EXPECT_NEAR(second.m_y, 8.0, 1e-9);
    EXPECT_DOUBLE_EQ(second.m_xStart, 10.0);
    EXPECT_EQ(element.m_nElementType, 5);
    EXPECT_EQ(element.m_nID, 1u);
    EXPECT_EQ(element.m_LeftNode, 1u);
    EXPECT_EQ(element.m_RightNode, 2u);
    EXPECT_EQ(element.m_dLeftPos, 0.0);
    EXPECT_DOUBLE_EQ(element.m_dRightPos, 10.0);
    EXPECT_EQ(element.GetLeftCompNode(), &first);
    EXPECT_EQ(element.GetRightCompNode(), &second);
    EXPECT_EQ(element.check_type(), "不验算构件");
    EXPECT_EQ(m_link.m_strCheckType, "不验算构件");
    for (const CVND_CompNode* node : {&first, &second}) {
        EXPECT_EQ(node->GetComponent(), &m_link);
        EXPECT_EQ(node->GetCompElement(1), &element);
    }
    EXPECT_EQ(element.GetComponent(), &m_link);
    EXPECT_EQ(m_link.GetCompNode(2u), &second);
    EXPECT_TRUE(m_link.m_mapCompSection.empty());
    EXPECT_EQ(m_link.GetComponent()->GetModifiedFlag(), 0);
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(ElasticLinkInstall, AnEmptyPolylineIsReportedAndGivesTwoNodesAtItsStart) {
    m_link.m_3dcurve.Clear();
    m_link.Install(Options(false));
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, kZeroLength));
    ASSERT_EQ(m_link.m_vecCompNode.size(), 2u);
    for (const auto& node : m_link.m_vecCompNode) {
        EXPECT_EQ(node->m_xStart, 0.0);
        EXPECT_EQ(node->GetPoint(), CDblPoint3(0, 0, 0));
    }
    ASSERT_EQ(m_link.m_vecCompElement.size(), 1u);
    EXPECT_EQ(m_link.m_vecCompElement[0]->m_nElementType, 5);
}

TEST_F(ElasticLinkInstall, OnlyAForcedRebuildOrTheEntrysMarkActs) {
    m_link.GetComponent()->SetModifiedFlag(0);
    m_link.Install(Options(false));
    EXPECT_TRUE(m_link.m_vecCompNode.empty());

    CVND_ElasticLink loose;
    FillLink(loose);
    loose.Install(Options(false));
    EXPECT_TRUE(loose.m_vecCompNode.empty());
    loose.Install(Options(true));
    EXPECT_EQ(loose.m_vecCompNode.size(), 2u);
    EXPECT_EQ(loose.m_vecCompNode[0]->GetComponent(), &loose);
}

// Queries that install first must find the nodes they handed out before.
TEST_F(ElasticLinkInstall, AQueryAfterTheInstallationKeepsTheNodes) {
    std::vector<CVND_CompNode*> before;
    m_link.GetNodeList(before);
    ASSERT_EQ(before.size(), 2u);
    std::vector<CVND_CompNode*> after;
    m_link.GetNodeList(after);
    EXPECT_EQ(after, before);
}

TEST_F(ElasticLinkInstall, TheModelsInstallationPassInstallsTheLink) {
    m_model.ReInstall(Options(false));
    EXPECT_EQ(m_link.m_vecCompNode.size(), 2u);
    EXPECT_EQ(m_link.m_vecCompElement.size(), 1u);
}

TEST(ElasticLink, LengthAndPointsFollowThePolylineWhateverTheKind) {
    CapturingSink sink;
    CVND_ElasticLink link;
    FillLink(link);
    link.m_3dcurve.AddPoint(CDblPoint3(6, 8, 5));
    EXPECT_DOUBLE_EQ(link.GetLength(COMP_LENGTH_CONTROL_LINE), 15.0);
    EXPECT_DOUBLE_EQ(link.GetLength(static_cast<COMP_LENGTH_TYPE>(0)), 15.0);
    CVND_3DPoint point;
    link.GetPoint(point, 12.0);
    EXPECT_NEAR(point.z, 2.0, 1e-9);
    EXPECT_NEAR(point.y, 8.0, 1e-9);
    // Beyond the polyline the point is left as it was.
    CVND_3DPoint beyond(1, 2, 3);
    link.GetPoint(beyond, 20.0);
    EXPECT_EQ(beyond, CDblPoint3(1, 2, 3));
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(link.GetComponentType(), COMPONENT_ELASTIC_LINK);
}

TEST(ElasticLink, StoresItsValuesAndPolylineAfterTheCurveComponentsForm) {
    CVND_ElasticLink link;
    FillLink(link);
    const Bytes curvePart = StoreBytes([&](CArchive& ar) { link.CVND_CurveComponent::Serialize(ar); });
    const Bytes polyline = StoreBytes([&](CArchive& ar) { link.m_3dcurve.Serialize(ar); });
    const Bytes expected =
        ByteBuilder().Append(curvePart).Int32(1).F64s({1.0e6, 2.0e6, 3.0e6, 4, 5, 6, 7, 8}).Append(polyline);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { link.Serialize(ar); });
    EXPECT_EQ(bytes, expected);

    // A later version cannot be read on: the archive's error.
    Bytes otherVersion = bytes;
    otherVersion.replace(curvePart.size(), 4, ByteBuilder().Int32(7).bytes());
    CVND_ElasticLink read;
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(otherVersion, [&](CArchive& ar) { read.Serialize(ar); }); }),
              CArchiveException::badSchema);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_strName, "弹簧");
    EXPECT_EQ(read.m_kDz, 3.0e6);
    EXPECT_EQ(read.m_L2, 8.0);
    ASSERT_EQ(read.m_3dcurve.m_vecPoint3D.size(), 2u);
    EXPECT_EQ(read.m_3dcurve.m_vecPoint3D[1], CDblPoint3(6, 8, 0));
}

// The table entry stores its design object by class name.
TEST(ElasticLink, ATableEntryStoresAndClonesItAsALink) {
    CVNM_Component entry;
    entry.SetName("弹簧");
    auto design = std::make_unique<CVND_ElasticLink>();
    FillLink(*design);
    entry.SetComponent(std::move(design));
    const Bytes bytes = StoreBytes([&](CArchive& ar) { entry.Serialize(ar); });
    CVNM_Component read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    const auto* link = dynamic_cast<const CVND_ElasticLink*>(read.GetComponent());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->m_kRx, 4.0);
    EXPECT_EQ(link->m_3dcurve.m_vecPoint3D.size(), 2u);
    std::unique_ptr<CVND_Component> clone(link->Clone());
    const auto* cloned = dynamic_cast<const CVND_ElasticLink*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->m_L2, 8.0);
    EXPECT_EQ(cloned->m_3dcurve.m_vecPoint3D.size(), 2u);
}

TEST(ElasticLink, CachesTheCurveComponentsFormThenTheLatticeTrailer) {
    CVND_ElasticLink link;
    FillLink(link);
    link.Install(Options(true));
    const Bytes curvePart = StoreBytes([&](CArchive& ar) { link.CVND_CurveComponent::SerializeCacheData(ar); });
    const Bytes bytes = StoreBytes([&](CArchive& ar) { link.SerializeCacheData(ar); });
    EXPECT_EQ(bytes, ByteBuilder().Append(curvePart).Int32(1).bytes());
    CVND_ElasticLink read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.SerializeCacheData(ar); }), 0u);
    EXPECT_EQ(read.m_vecCompNode.size(), 2u);
    EXPECT_EQ(read.m_vecCompElement.size(), 1u);
}

TEST(ElasticLink, ComparesTheEightValuesAndTheBaseButNotThePolyline) {
    CVND_ElasticLink link;
    FillLink(link);
    struct Case {
        const char* change;
        void (*apply)(CVND_ElasticLink&);
        bool same;
    };
    const Case cases[] = {
        {"polyline", [](CVND_ElasticLink& other) { other.m_3dcurve.AddPoint(CDblPoint3(9, 9, 9)); }, true},
        {"control line", [](CVND_ElasticLink& other) { other.m_CtrlLine.m_strName = "路线"; }, true},
        {"kRz by 1e-7", [](CVND_ElasticLink& other) { other.m_kRz += 1e-7; }, true},
        {"kRz by 2e-6", [](CVND_ElasticLink& other) { other.m_kRz += 2e-6; }, false},
        {"L1", [](CVND_ElasticLink& other) { other.m_L1 = 0; }, false},
        {"name", [](CVND_ElasticLink& other) { other.m_strName = "别的"; }, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.change);
        CVND_ElasticLink other;
        other.Copy(link);
        stored_forms::ExpectSameStoredForms(link, other);
        row.apply(other);
        EXPECT_EQ(link.IsDataSame(other), row.same);
    }
}

TEST(ElasticLink, CopiesItsValuesAndPolylineOnlyFromALink) {
    CVND_ElasticLink link;
    FillLink(link);
    CVND_ElasticLink copy;
    copy.Copy(link);
    EXPECT_EQ(copy.m_kDy, 2.0e6);
    EXPECT_EQ(copy.m_L1, 7.0);
    EXPECT_EQ(copy.m_3dcurve.m_vecPoint3D.size(), 2u);
    EXPECT_EQ(copy.m_General.m_strCheckType, "不验算构件");

    CVND_CurveComponent girder;
    girder.m_strName = "主梁";
    copy.Copy(girder);
    EXPECT_EQ(copy.m_strName, "主梁");
    EXPECT_EQ(copy.m_kDy, 2.0e6);
    EXPECT_EQ(copy.m_3dcurve.m_vecPoint3D.size(), 2u);
}

TEST(ElasticLink, JsonKeepsTheValuesAndThePolylinesPoints) {
    CVND_ElasticLink link;
    FillLink(link);
    Json::Value value;
    ObjectPointer2Json(value, static_cast<const CVND_Component*>(&link));
    EXPECT_EQ(value["classname"].asString(), "CVND_ElasticLink");
    EXPECT_EQ(value["m_kRy"].asDouble(), 5.0);
    ASSERT_EQ(value["m_3dcurve"]["m_vecPoint3D"].size(), 2u);
    EXPECT_EQ(value["m_3dcurve"]["m_vecPoint3D"][1]["y"].asDouble(), 8.0);

    std::unique_ptr<CVND_Component> read(Json2ObjectPointer<CVND_Component>(value));
    const auto* back = dynamic_cast<const CVND_ElasticLink*>(read.get());
    ASSERT_NE(back, nullptr);
    stored_forms::ExpectSameStoredForms(link, *back);
    EXPECT_EQ(back->m_strName, "弹簧");
    ASSERT_EQ(back->m_3dcurve.m_vecPoint3D.size(), 2u);
    EXPECT_EQ(back->m_3dcurve.m_vecPoint3D[1], CDblPoint3(6, 8, 0));
}

TEST(ElasticLink, JsonWithoutAValueOrThePointsReadsAsBefore) {
    CVND_ElasticLink link;
    FillLink(link);
    Json::Value value;
    link.ToJsonValue(value);
    value.removeMember("m_L2");
    value.removeMember("m_3dcurve");
    CVND_ElasticLink read;
    read.m_L2 = 3;
    read.m_3dcurve.AddPoint(CDblPoint3(1, 1, 1));
    read.FromJsonValue(value);
    EXPECT_EQ(read.m_L2, 0.0);
    EXPECT_EQ(read.m_L1, 7.0);
    ASSERT_EQ(read.m_3dcurve.m_vecPoint3D.size(), 1u);

    // A value of the wrong type leaves the link as it was.
    value["m_kDx"] = "硬";
    EXPECT_THROW(read.FromJsonValue(value), Json::LogicError);
    EXPECT_EQ(read.m_kDx, 1.0e6);
}

}  // namespace
