#include <memory>

#include <gtest/gtest.h>

#include "modelkeeper/LoadCaseListTestSupport.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/instance/CVND_StressPointTorsion.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/models/ComponentInstance.h"
#include "support/bytes/ByteBuilder.h"

namespace {

void Serialize(CVND_SectionalProperties& properties, CArchive& ar) { properties.Serialize(ar); }

CVND_StressPointTorsion Torsion(const char* point, const char* subSection, double first) {
    CVND_StressPointTorsion torsion;
    torsion.m_strPointName = point;
    torsion.m_strSubSection = subSection;
    double* values[] = {&torsion.m_dX,        &torsion.m_dY,        &torsion.m_dTaoxy,
                        &torsion.m_dTaoxz,    &torsion.m_dW,        &torsion.m_dWarpTao1,
                        &torsion.m_dWarpTao2, &torsion.m_dWarpTao3, &torsion.m_dWarpTao4};
    double value = first;
    for (double* field : values) *field = value++;
    return torsion;
}

// A record whose every field differs from every other.
CVND_SectionalProperties Filled() {
    CVND_SectionalProperties properties;
    double* values[] = {&properties.m_fArea, &properties.m_fIy,  &properties.m_fIz,
                        &properties.m_fJ,    &properties.m_fShearAreaY, &properties.m_fShearAreaZ,
                        &properties.m_fTheoryThickness, &properties.m_fxC, &properties.m_fyC,
                        &properties.m_fXs,   &properties.m_fYs,  &properties.m_fIww};
    double value = 1.5;
    for (double* field : values) *field = value++;
    properties.m_fAreaM = 99.25;
    properties.m_vecStressPointTorsion = {Torsion("上缘", "主截面", 0.125), Torsion("p2", "", -3e-7)};
    return properties;
}

ByteBuilder TwelveValues(double first) {
    ByteBuilder bytes;
    for (int i = 0; i < 12; ++i) bytes.F64(first + i);
    return bytes;
}

}  // namespace

TEST(SectionalProperties, DefaultIsStoredAsVersionThirteenZerosAndNoTorsion) {
    CVND_SectionalProperties properties;
    ByteBuilder expected;
    expected.Int32(3);
    for (int i = 0; i < 13; ++i) expected.F64(0);
    expected.Int32(0);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { properties.Serialize(ar); }), expected.bytes());
}

TEST(SectionalProperties, StoresFieldsInArchiveOrderAndReadsThemBack) {
    CVND_SectionalProperties properties = Filled();
    const Bytes expected = ByteBuilder()
                               .Int32(3)
                               .Append(TwelveValues(1.5))
                               .F64(99.25)
                               .Int32(2)
                               .Int32(1).Text("\xC9\xCF\xD4\xB5").Text("\xD6\xF7\xBD\xD8\xC3\xE6")
                               .F64s({0.125, 1.125, 2.125, 3.125, 4.125, 5.125, 6.125, 7.125, 8.125})
                               .Int32(1).Text("p2").Text("")
                               .F64s({-3e-7, 1 - 3e-7, 2 - 3e-7, 3 - 3e-7, 4 - 3e-7, 5 - 3e-7, 6 - 3e-7, 7 - 3e-7,
                                      8 - 3e-7});
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { properties.Serialize(ar); }), expected);
    EXPECT_EQ(ArchiveRoundTrip<CVND_SectionalProperties>(properties, Serialize), properties);
}

TEST(SectionalProperties, OlderVersionsLeaveWhatTheyDoNotStore) {
    struct Case {
        int version;
        bool readsMassArea;
    };
    for (const Case& row : {Case{1, false}, Case{2, true}}) {
        ByteBuilder bytes;
        bytes.Int32(row.version).Append(TwelveValues(10));
        if (row.readsMassArea) bytes.F64(7);
        CVND_SectionalProperties properties = Filled();
        const CVND_SectionalProperties before = properties;
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { properties.Serialize(ar); }), 0u) << row.version;
        EXPECT_EQ(properties.m_fArea, 10);
        EXPECT_EQ(properties.m_fIww, 21);
        EXPECT_EQ(properties.m_fAreaM, row.readsMassArea ? 7 : before.m_fAreaM) << row.version;
        EXPECT_EQ(properties.m_vecStressPointTorsion, before.m_vecStressPointTorsion) << row.version;
    }
}

TEST(SectionalProperties, CutOrDamagedRecordRaisesAndLeavesTheRecord) {
    CVND_SectionalProperties stored = Filled();
    const Bytes whole = StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });
    const Bytes later = ByteBuilder().Int32(4).Append(TwelveValues(1)).F64(0).Int32(0);
    const Bytes hugeCount = ByteBuilder().Int32(3).Append(TwelveValues(1)).F64(0).Int32(1000001);
    const Bytes laterTorsion = ByteBuilder().Int32(3).Append(TwelveValues(1)).F64(0).Int32(1).Int32(2);
    for (const Bytes& bytes : {whole.substr(0, 30), whole.substr(0, whole.size() - 1), later, hugeCount, laterTorsion}) {
        CVND_SectionalProperties properties;
        properties.m_fArea = 5;
        properties.m_vecStressPointTorsion = {Torsion("a", "b", 1)};
        const CVND_SectionalProperties before = properties;
        EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { properties.Serialize(ar); })) << bytes.size();
        EXPECT_EQ(properties, before) << bytes.size();
    }
}

TEST(StressPointTorsion, KeepsNamesAndValuesExactly) {
    CVND_StressPointTorsion torsion = Torsion("腹板", "悬臂", 1.0 / 3.0);
    torsion.m_dWarpTao4 = -1e-300;
    CVND_StressPointTorsion back = ArchiveRoundTrip<CVND_StressPointTorsion>(
        torsion, [](CVND_StressPointTorsion& record, CArchive& ar) { record.Serialize(ar); });
    EXPECT_EQ(back, torsion);
}

namespace {

// A model whose component "墩" (id 7) may be designated a plastic hinge.
class SectionInstPropertiesTest : public ::testing::Test {
protected:
    void DesignateHinge() {
        CVND_ConstructSet set;
        set.m_strComponentName = "墩";
        AddEarthQuakeStage(m_model, "E1").m_ModelModify.m_vecBendRigiRdjust.push_back(CVND_BendRigiRdjust{set});
        m_model.FillHingeInfo();
    }

    ComponentModel m_fixture;
    CVNM_SynModel& m_model = m_fixture.model;
    CVND_Component* m_component = m_fixture.component;
};

}  // namespace

TEST_F(SectionInstPropertiesTest, MeshesAreKeptOnlyOnAComponentWithAPlasticHinge) {
    CVND_SectionInst instance;
    EXPECT_FALSE(instance.IsNeedMesh());
    instance.SetModel(&m_model);
    EXPECT_FALSE(instance.IsNeedMesh());
    instance.SetComponent(m_component);
    EXPECT_FALSE(instance.IsNeedMesh());
    DesignateHinge();
    EXPECT_TRUE(instance.IsNeedMesh());
    instance.SetModel(nullptr);
    EXPECT_FALSE(instance.IsNeedMesh());
}

TEST_F(SectionInstPropertiesTest, UnusedMeshesAreClearedUnlessAHingeNeedsThem) {
    CVnSectMesh mesh;
    mesh.m_vecNode.resize(3);
    mesh.m_vecTriangle.resize(1);
    CVND_SectionInst instance;
    instance.m_Mesh = mesh;
    instance.AddSubSection(std::make_unique<CVND_SubSection>());
    instance.GetSubSection(0)->m_Mesh = mesh;
    instance.GetSubSection(0)->m_vecValidItem.push_back(std::make_unique<CVND_SubSection_CoordItem>());
    instance.GetSubSection(0)->m_vecValidItem[0]->m_Mesh = mesh;
    const auto meshCounts = [&] {
        return std::vector<size_t>{instance.m_Mesh.m_vecNode.size(), instance.GetSubSection(0)->m_Mesh.m_vecNode.size(),
                                   instance.GetSubSection(0)->m_vecValidItem[0]->m_Mesh.m_vecTriangle.size()};
    };
    instance.SetModel(&m_model);
    instance.ClearUnusedMesh();  // no component: nothing is cleared
    EXPECT_EQ(meshCounts(), (std::vector<size_t>{3, 3, 1}));
    instance.SetComponent(m_component);
    DesignateHinge();
    instance.ClearUnusedMesh();
    EXPECT_EQ(meshCounts(), (std::vector<size_t>{3, 3, 1}));
    CVnSectMesh copy;
    EXPECT_TRUE(instance.GetMesh(copy, false));
    EXPECT_EQ(copy.m_vecNode.size(), 3u);

    ComponentModel plain;
    instance.SetModel(&plain.model);
    instance.SetComponent(plain.component);
    instance.ClearUnusedMesh();
    EXPECT_EQ(meshCounts(), (std::vector<size_t>{0, 0, 0}));
}

TEST(SectionInstProperties, StagesAreFoundByIndex) {
    CVND_SectionInst instance;
    instance.mutable_construct_stage_sectional_properties().resize(2);
    instance.mutable_construct_stage_sectional_properties()[1].m_fArea = 8;
    ASSERT_NE(instance.GetConstructStageSectionalProperties(1), nullptr);
    EXPECT_EQ(instance.GetConstructStageSectionalProperties(1)->m_fArea, 8);
    EXPECT_EQ(instance.GetConstructStageSectionalProperties(0), &instance.construct_stage_sectional_properties()[0]);
    EXPECT_EQ(instance.GetConstructStageSectionalProperties(-1), nullptr);
    EXPECT_EQ(instance.GetConstructStageSectionalProperties(2), nullptr);
    instance.AddStressPointTorsion(Torsion("p", "s", 1));
    EXPECT_EQ(instance.sectional_properties().m_vecStressPointTorsion, std::vector{Torsion("p", "s", 1)});
}

TEST(SectionInstProperties, TheWholeRecordThenTheStageListAreStored) {
    CVND_SectionInst empty;
    ByteBuilder expected;
    expected.Int32(3);
    for (int i = 0; i < 13; ++i) expected.F64(0);
    expected.Int32(0).Int32(0);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { empty.SerializeSectionalProperties(ar); }), expected.bytes());

    CVND_SectionInst instance;
    instance.mutable_sectional_properties() = Filled();
    instance.mutable_construct_stage_sectional_properties() = {CVND_SectionalProperties(), Filled()};
    instance.mutable_construct_stage_sectional_properties()[0].m_fIy = 4;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { instance.SerializeSectionalProperties(ar); });
    CVND_SectionInst back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.SerializeSectionalProperties(ar); }), 0u);
    EXPECT_EQ(back.sectional_properties(), instance.sectional_properties());
    EXPECT_EQ(back.construct_stage_sectional_properties(), instance.construct_stage_sectional_properties());

    // A cut stage list changes neither record.
    for (const Bytes& damaged : {bytes.substr(0, bytes.size() - 3), bytes.substr(0, 20)}) {
        CVND_SectionInst target;
        target.mutable_sectional_properties().m_fArea = 1;
        target.mutable_construct_stage_sectional_properties().resize(3);
        EXPECT_TRUE(RaisesArchiveError(damaged, [&](CArchive& ar) { target.SerializeSectionalProperties(ar); }));
        EXPECT_EQ(target.sectional_properties().m_fArea, 1);
        EXPECT_EQ(target.construct_stage_sectional_properties().size(), 3u);
    }
}
