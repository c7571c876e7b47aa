// A foundation as a component: its installation into one node and one
// spring element, its pile heads and axes, its stored and JSON forms.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <json/value.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/substructure/CVND_Fdn_CapPileFdn.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnAxis3D.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"

namespace {

// A model whose table holds one foundation.
struct FoundationModel {
    FoundationModel() {
        entry = new CVNM_Component;
        entry->SetName("基础1");
        auto design = std::make_unique<CVND_Fdn_CapPileFdn>();
        foundation = design.get();
        foundation->m_strName = "基础1";
        foundation->set_check_type("基础");
        entry->SetComponent(std::move(design));
        model.m_ComponentTable.push_back(entry);
        entry->SetRelationPointer();
    }

    CVNM_SynModel model;
    CVNM_Component* entry = nullptr;
    CVND_Fdn_CapPileFdn* foundation = nullptr;
};

void ExpectPoint(const CDblPoint3& point, double x, double y, double z) {
    EXPECT_NEAR(point.x, x, 1e-12);
    EXPECT_NEAR(point.y, y, 1e-12);
    EXPECT_NEAR(point.z, z, 1e-12);
}

TEST(CapPileFoundation, InstallsOneNodeAndOneSpringElement) {
    FoundationModel fixture;
    CVND_Fdn_CapPileFdn& foundation = *fixture.foundation;
    foundation.m_Location.m_ptPoint = CDblPoint3(1.5, 2, 0);
    foundation.m_Location.m_NodeData.m_sFeatureName = "墩底";
    fixture.entry->SetModifiedFlag(1);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        foundation.Install(VnModelPreprocessingOptions{.m_bReinstallAll = round == 1});
        ASSERT_EQ(foundation.m_vecCompNode.size(), 1u);
        ASSERT_EQ(foundation.m_vecCompElement.size(), 1u);
        const CVND_CompNode& node = *foundation.m_vecCompNode[0];
        EXPECT_EQ(node.m_nID, 1u);
        ExpectPoint(node.GetPoint(), 1500, 2000, 0);
        EXPECT_EQ(node.m_data.m_sFeatureName, CString("墩底"));
        EXPECT_EQ(node.m_vecCompElement, std::vector<unsigned>{1});
        EXPECT_EQ(node.m_strOwnerName, CString("基础1"));
        const CVND_CompElement& element = *foundation.m_vecCompElement[0];
        EXPECT_EQ(element.m_nElementType, 9);
        EXPECT_EQ(element.m_LeftNode, 1u);
        EXPECT_EQ(element.m_RightNode, 1u);
        EXPECT_EQ(element.GetLeftCompNode(), &node);
        EXPECT_EQ(element.m_strOriginName, CString("基础1"));
        EXPECT_EQ(element.check_type(), CString("基础"));
        ASSERT_EQ(foundation.m_vecConsElements.size(), 1u);
        EXPECT_EQ(foundation.m_vecConsElements[0].m_strName, CString("R"));
        EXPECT_EQ(foundation.m_vecConsElements[0].m_vecElementID, std::vector<unsigned>{1});
        EXPECT_EQ(foundation.GetCompNodeByFeature("墩底"), &node);
        EXPECT_EQ(fixture.entry->GetModifiedFlag(), 0);
    }
    // Unmarked and not forced: nothing is rebuilt.
    foundation.m_Location.m_ptPoint = CDblPoint3(9, 9, 9);
    foundation.Install(VnModelPreprocessingOptions{});
    ExpectPoint(foundation.m_vecCompNode[0]->GetPoint(), 1500, 2000, 0);
    // Without a model, nothing at all.
    CVND_Fdn_CapPileFdn detached;
    detached.Install(VnModelPreprocessingOptions{.m_bReinstallAll = true});
    EXPECT_TRUE(detached.m_vecCompNode.empty());
}

void LayOut(CVND_Fdn_CapPileFdn& foundation) {
    foundation.m_Location.m_ptPoint = CDblPoint3(0, 0, 10);
    foundation.m_Location.m_vDirection = CQVMathLib2::Vector3d(1, 0, 0);
    foundation.m_CapStruct.m_dThickness = 2;
    foundation.m_CapStruct.SetZZPos_Coord({{1, 0}, {-1, 0}, {0, 1}});
}

TEST(CapPileFoundation, PileHeadsLieTheCapThicknessBelowThePoint) {
    CVND_Fdn_CapPileFdn foundation;
    LayOut(foundation);
    ExpectPoint(foundation.GetCapPilePoint(0, 0), 1, 0, 8);
    ExpectPoint(foundation.GetCapPilePoint(0, 1), -1, 0, 8);
    ExpectPoint(foundation.GetCapPilePoint(0, 2), 0, -1, 8);
    for (const auto& [row, column] : {std::pair{0, 3}, std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, -1}})
        ExpectPoint(foundation.GetCapPilePoint(row, column), 0, 0, 0);
    std::vector<CDblPoint3> points(1);
    foundation.GetCapPilePoint(points);
    ASSERT_EQ(points.size(), 4u);
    ExpectPoint(points[3], 0, -1, 8);

    // A direction of any length along the diagonal gives unit steps along it.
    CVND_Fdn_CapPileFdn turned;
    LayOut(turned);
    turned.m_Location.m_vDirection = CQVMathLib2::Vector3d(3, 3, 0);
    const double half = std::sqrt(0.5);
    ExpectPoint(turned.GetCapPilePoint(0, 0), half, half, 8);
    ExpectPoint(turned.GetCapPilePoint(0, 2), half, -half, 8);

    CVND_Fdn_CapPileFdn empty;
    std::vector<CDblPoint3> none;
    empty.GetCapPilePoint(none);
    EXPECT_TRUE(none.empty());
    ExpectPoint(empty.GetCapPilePoint(0, 0), 0, 0, 0);
}

// A zero or vertical direction spans no plan: it is reported and the first
// global axis stands in, instead of pile heads and axes of NaN.
TEST(CapPileFoundation, ZeroOrVerticalDirectionFallsBackToTheFirstAxis) {
    for (const CQVMathLib2::Vector3d& direction : {CQVMathLib2::Vector3d(0, 0, 0), CQVMathLib2::Vector3d(0, 0, -2)}) {
        CapturingSink sink;
        CVND_Fdn_CapPileFdn foundation;
        LayOut(foundation);
        foundation.m_strName = "J1";
        foundation.m_Location.m_vDirection = direction;
        ExpectPoint(foundation.GetCapPilePoint(0, 2), 0, -1, 8);
        EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, "承台桩基础\"J1\"的方向为零或竖直，按(1,0,0)计算。"));
    }
}

TEST(CapPileFoundation, NodeAxesFollowTheDirection) {
    FoundationModel fixture;
    CVND_Fdn_CapPileFdn& foundation = *fixture.foundation;
    CVnAxis3D axis;
    axis.SetXDir(5, 5, 5);
    axis.SetOrg(1, 2, 3);
    EXPECT_FALSE(foundation.GetLocalAxis(1, 0, axis));
    EXPECT_EQ(axis, CVnAxis3D());

    foundation.m_Location.m_ptPoint = CDblPoint3(1, 2, 3);
    foundation.m_Location.m_vDirection = CQVMathLib2::Vector3d(0, 2, 0);
    foundation.Install(VnModelPreprocessingOptions{.m_bReinstallAll = true});
    ASSERT_TRUE(foundation.GetLocalAxis(1, 0, axis));
    EXPECT_EQ(axis.m_ptAxisX, CVnPoint3D(1, 0, 0));
    EXPECT_EQ(axis.m_ptAxisY, CVnPoint3D(0, 1, 0));
    EXPECT_EQ(axis.m_ptAxisZ, CVnPoint3D(0, 0, 1));
    EXPECT_EQ(axis.m_ptOrigin, CVnPoint3D(1000, 2000, 3000));
    EXPECT_TRUE(axis.IsValid());
    EXPECT_FALSE(foundation.GetLocalAxis(2, 0, axis));
}

TEST(CapPileFoundation, SpreadFoundationsAreKindsTwoAndThree) {
    CVND_Fdn_CapPileFdn foundation;
    EXPECT_EQ(foundation.GetComponentType(), COMPONENT_CAP_PILE_FDN);
    for (const auto& [kind, spread] : {std::pair{-1, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}}) {
        foundation.m_nFdnType = kind;
        EXPECT_EQ(foundation.IsExFdn(), spread) << kind;
    }
}

TEST(CapPileFoundation, ConstructionQueriesGiveTheOnePieceR) {
    FoundationModel fixture;
    fixture.foundation->Install(VnModelPreprocessingOptions{.m_bReinstallAll = true});
    std::vector<std::tuple<CString, unsigned, unsigned>> pieces(2);
    fixture.foundation->GetConsStageName_Inner(pieces);
    EXPECT_EQ(pieces, (std::vector<std::tuple<CString, unsigned, unsigned>>{{"R", 1u, 1u}}));
    std::vector<CVND_CompElement*> elements;
    fixture.foundation->GetElementList_Cons_Inner(elements, "任意", 1);
    EXPECT_EQ(elements, std::vector<CVND_CompElement*>{fixture.foundation->m_vecCompElement[0].get()});
}

CVND_Fdn_CapPileFdn* Filled(CVND_Fdn_CapPileFdn& foundation) {
    foundation.m_strName = "基础2";
    foundation.m_nSetting = 4;
    foundation.m_nFdnType = 1;
    foundation.m_nCalcFlag = 0;
    foundation.m_Location.m_ptPoint = CDblPoint3(1, 2, 3);
    foundation.m_Location.m_vDirection = CQVMathLib2::Vector3d(0, 1, 0);
    foundation.m_Envi.m_strText3 = "环境";
    foundation.m_CapStruct.m_dThickness = 2;
    foundation.m_CapStruct.SetZZPos_Coord({{1, 2}});
    foundation.m_PileStruct.m_PileSteel.m_strMatName2 = "HRB400";
    foundation.m_Check.m_strText2 = "检算";
    foundation.m_UEx.m_vecStep.resize(1);
    foundation.m_RectEx.m_dValue2 = 7;
    return &foundation;
}

TEST(CapPileFoundation, ArchiveKeepsEveryRecordAndReadsTheFirstVersion) {
    CVND_Fdn_CapPileFdn foundation;
    Filled(foundation);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << static_cast<CObject*>(&foundation); });
    CObject* object = nullptr;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar >> object; }), 0u);
    std::unique_ptr<CObject> owned(object);
    auto* back = dynamic_cast<CVND_Fdn_CapPileFdn*>(object);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { ar << object; }) == bytes) << "stored again";
    stored_forms::ExpectSameDocument(stored_forms::JsonOf(foundation), stored_forms::JsonOf(*back));
    EXPECT_EQ(back->m_nCalcFlag, 0);

    // The base's form, then version 1 and the records without the flag.
    const Bytes first = StoreBytes([&](CArchive& ar) {
        foundation.CVND_Component::Serialize(ar);
        ar << 1 << foundation.m_nSetting << foundation.m_nFdnType;
        foundation.m_Location.Serialize(ar);
        foundation.m_Envi.Serialize(ar);
        foundation.m_CapStruct.Serialize(ar);
        foundation.m_PileStruct.Serialize(ar);
        foundation.m_Check.Serialize(ar);
        foundation.m_UEx.Serialize(ar);
        foundation.m_RectEx.Serialize(ar);
    });
    CVND_Fdn_CapPileFdn old;
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_nCalcFlag, 1);
    EXPECT_EQ(old.m_nSetting, 4);
    stored_forms::ExpectSameStoredForms(foundation.m_CapStruct, old.m_CapStruct);

    // The cache form adds only its version to the base's.
    CVND_Fdn_CapPileFdn cached;
    const Bytes cache = StoreBytes([&](CArchive& ar) { foundation.SerializeCacheData(ar); });
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { cached.SerializeCacheData(ar); }), 0u);
    const Bytes baseCache = StoreBytes([&](CArchive& ar) { foundation.CVND_Component::SerializeCacheData(ar); });
    EXPECT_EQ(cache, baseCache + ByteBuilder().Int32(1).bytes());
}

// The foundation's design goes into its JSON form, so that a project saved
// as JSON keeps it; JSON of the base alone reads as before.
TEST(CapPileFoundation, JsonKeepsTheDesignAfterTheBase) {
    CVND_Fdn_CapPileFdn foundation;
    Filled(foundation);
    Json::Value value;
    foundation.ToJsonValue(value);
    EXPECT_EQ(value["m_strName"].asString(), std::string(CString("基础2").GetString()));
    EXPECT_EQ(value["m_nFdnType"].asInt(), 1);
    EXPECT_EQ(value["m_Location"]["m_vDirection"]["y"].asDouble(), 1.0);
    CVND_Fdn_CapPileFdn back;
    back.FromJsonValue(value);
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(back));

    Json::Value base;
    foundation.CVND_Component::ToJsonValue(base);
    CVND_Fdn_CapPileFdn kept;
    Filled(kept);
    kept.m_strName = "旧";
    kept.FromJsonValue(base);
    EXPECT_EQ(kept.m_strName, CString("基础2"));
    stored_forms::ExpectSameDocument(stored_forms::JsonOf(foundation), stored_forms::JsonOf(kept));
}

TEST(CapPileFoundation, CopyAndEqualityCoverTheDesign) {
    CVND_Fdn_CapPileFdn foundation;
    Filled(foundation);
    std::unique_ptr<CVND_Component> clone(foundation.Clone());
    ASSERT_NE(dynamic_cast<CVND_Fdn_CapPileFdn*>(clone.get()), nullptr);
    EXPECT_TRUE(clone->IsDataSame(foundation));
    CVND_Fdn_CapPileFdn changed;
    changed.Copy(foundation);
    changed.m_CapStruct.m_vecZZPos[0][0].first = 5;
    EXPECT_FALSE(changed.IsDataSame(foundation));
    changed.Copy(foundation);
    changed.m_nCalcFlag = 1;
    EXPECT_FALSE(changed.IsDataSame(foundation));
    // Against a plain component only the base's data counts.
    CVND_Component plain;
    plain.m_strName = "基础2";
    EXPECT_TRUE(foundation.IsDataSame(plain));
}

TEST(CapPileFoundation, MaterialsFollowTheFoundationKind) {
    CVND_Fdn_CapPileFdn foundation;
    foundation.m_CapStruct.m_strMatName = "C40";
    foundation.m_CapStruct.m_nMatType = VND_MAT_CONCRETE;
    foundation.m_CapStruct.m_CapSteel.m_strMatName = "HRB400";
    foundation.m_CapStruct.m_CapSteel.m_nMatType = VND_MAT_BAR;
    foundation.m_CapStruct.m_PileStruct.m_strMatName = "C30";
    foundation.m_CapStruct.m_PileStruct.m_PileSteel.m_strMatName1 = "HRB335";
    foundation.m_PileStruct.m_strMatName = "C25";
    foundation.m_PileStruct.m_PileSteel.m_strMatName1 = "HPB300";
    foundation.m_UEx.m_Material = VND_MatInfo("M7.5", VND_MAT_CONCRETE);
    foundation.m_UEx.m_nMatType = VND_MAT_MASONRY;
    foundation.m_RectEx.m_Material = VND_MatInfo("C20", VND_MAT_NONE);
    foundation.m_RectEx.m_nMatType = VND_MAT_CONCRETE;
    const auto names = [&](int kind) {
        foundation.m_nFdnType = kind;
        std::vector<std::pair<CString, int>> out;
        for (const VND_MatInfo& material : foundation.GetUsedMaterials())
            out.emplace_back(material.m_strName, material.m_MatType);
        return out;
    };
    using List = std::vector<std::pair<CString, int>>;
    EXPECT_EQ(names(0), (List{{"C40", 1}, {"HRB400", 3}, {"C30", 0}, {"HRB335", 0}}));
    EXPECT_EQ(names(1), (List{{"C25", 0}, {"HPB300", 0}}));
    EXPECT_EQ(names(2), (List{{"M7.5", 4}}));
    EXPECT_EQ(names(3), (List{{"C20", 1}}));
    EXPECT_EQ(names(4), List{});
}

TEST(CapPileFoundation, IsCreatedByClassName) {
    std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CVND_Fdn_CapPileFdn"));
    auto* foundation = dynamic_cast<CVND_Fdn_CapPileFdn*>(object.get());
    ASSERT_NE(foundation, nullptr);
    EXPECT_EQ(foundation->m_nCalcFlag, 1);
    EXPECT_EQ(foundation->m_CapStruct.m_PileStruct.m_PileCalc.m_nValue2, 1);
    EXPECT_EQ(foundation->m_CapStruct.m_PileStruct.m_PileCalc.m_dValue6, 1.0);
}

}  // namespace
