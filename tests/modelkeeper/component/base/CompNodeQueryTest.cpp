#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/shapes/CVnAxis3D.h"

namespace {

CVnAxis3D Axes(int ownAxes, CQVMathLib2::Vector3d x, CQVMathLib2::Vector3d y) {
    CVND_CompNode node;
    node.m_data.m_bLocCoordSys = ownAxes;
    node.m_data.m_ptLocOrigin = CDblPoint3(1, 2, 3);
    node.m_data.m_vLocAxisX = x;
    node.m_data.m_vLocAxisY = y;
    return node.GetAxis3D();
}

TEST(CompNodeQuery, LocalAxesAreTheRowsOnlyWhenItGivesThem) {
    const CVnAxis3D own = Axes(1, {1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(own.m_ptOrigin, CVnPoint3D(1, 2, 3));
    EXPECT_EQ(own.m_ptAxisY, CVnPoint3D(0, 0, 1));
    EXPECT_EQ(own.m_ptAxisZ, CVnPoint3D(0, -1, 0));
    const CVnAxis3D global = Axes(0, {1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(global.m_ptOrigin, CVnPoint3D(1, 2, 3));
    EXPECT_EQ(global.m_ptAxisX, CVnPoint3D(1, 0, 0));
    EXPECT_EQ(global.m_ptAxisY, CVnPoint3D(0, 1, 0));
    EXPECT_EQ(global.m_ptAxisZ, CVnPoint3D(0, 0, 1));

    const struct {
        CQVMathLib2::Vector3d x;
        CQVMathLib2::Vector3d y;
        int local;
    } rows[] = {{{1, 0, 0}, {0, 1, 0}, 0}, {{5, 0, 0}, {0, 2, 0}, 0}, {{1, 0, 0}, {0, 0, 1}, 1}, {{0, 1, 0}, {1, 0, 0}, 1}};
    for (const auto& row : rows) {
        VnCompNodeData data;
        data.m_vLocAxisX = row.x;
        data.m_vLocAxisY = row.y;
        EXPECT_EQ(data.IsLocCoordSys(), row.local) << row.x.x << " " << row.y.y;
    }
}

TEST(CompNodeQuery, NodeTypesFollowTheFeatureNameThenTheJoints) {
    const struct {
        const char* feature;
        const char* joint;
        int type;
        int isKZ;
    } rows[] = {
        {"Z3", "J1", 5, 0}, {"z", "", 5, 0}, {"跨中", "", 1, 1}, {"", "J1", 2, 0}, {"A", "J1", 2, 0}, {"", "", 0, 0},
    };
    for (const auto& row : rows) {
        CVND_CompNode node;
        node.m_data.m_sFeatureName = row.feature;
        node.m_data.m_sConsStageName2 = row.joint;
        EXPECT_EQ(node.getNodeType(), row.type) << row.feature << "/" << row.joint;
        EXPECT_EQ(node.IsKZ(), row.isKZ) << row.feature;
    }
    CVND_CompNode joint;
    joint.m_data.m_sConsStageName = "J2";
    joint.m_data.m_strOutputFlag = "输出";
    EXPECT_EQ(joint.getSGF(), "J2");
    EXPECT_EQ(joint.IsValidOutputFlag(), 1);
    EXPECT_EQ(joint.IsMasterNode() + joint.IsRigidConnection() + joint.IsCoordinateSystemConsistent(), 3);
}

// Nodes 1 and 2 with element 1 between them, instance 1 at the start with
// seats "支座A" (id 7), an unnamed one (id 8) and "支座B" (id 9); instance 2
// at the end without seats.
class SeatTest : public ::testing::Test {
protected:
    SeatTest() {
        for (unsigned id = 1; id <= 2; ++id) {
            auto node = std::make_unique<CVND_CompNode>();
            node->m_nID = id;
            node->m_x = 1000.0 * id;
            node->m_vecCompElement = {1};
            node->m_vecCompSection = {id};
            m_component.AddCompNode(std::move(node));
        }
        auto element = std::make_unique<CVND_CompElement>(1, 1, 2);
        element->m_LeftSection = 1;
        element->m_RightSection = 2;
        m_component.AddCompElement(std::move(element));
        auto start = std::make_unique<CVND_SectionInst>();
        start->m_Basic.m_X = SectionCoorValue(10.0);
        start->m_Basic.m_Y = SectionCoorValue(20.0);
        const struct {
            const char* name;
            unsigned id;
            double x;
        } seats[] = {{"支座A", 7, -500}, {"", 8, 0}, {"支座B", 9, 500}};
        for (const auto& row : seats) {
            CVND_SectionSeat& seat = start->m_vecSeat.emplace_back();
            seat.m_Name = row.name;
            seat.set_id(row.id);
            seat.m_X = SectionCoorValue(row.x);
            seat.m_Y = SectionCoorValue(-100.0);
        }
        m_component.SetSectionInst(1, std::move(start));
        m_component.SetSectionInst(2, std::make_unique<CVND_SectionInst>());
        m_component.SetComponentPointer();
    }

    const CVND_CompNode& First() const { return *m_component.m_vecCompNode[0]; }

    CVND_Component m_component;
};

TEST_F(SeatTest, SeatsAreFoundByNameAndIdOnTheNodesSide) {
    const CVND_CompNode& node = First();
    unsigned id = 99;
    EXPECT_TRUE(node.GetSeatIdByName("支座B", id, 1));
    EXPECT_EQ(id, 9u);
    EXPECT_FALSE(node.GetSeatIdByName("", id, 1));
    EXPECT_EQ(id, 0u);
    EXPECT_FALSE(node.GetSeatIdByName("无", id, 1));

    CString name = "旧";
    EXPECT_TRUE(node.GetSeatNameById(7, name, 0));
    EXPECT_EQ(name, "支座A");
    for (const unsigned refused : {0u, 0xFFFFFFFFu, 5u}) {
        name = "旧";
        EXPECT_FALSE(node.GetSeatNameById(refused, name, 1)) << refused;
        EXPECT_TRUE(name.IsEmpty());
    }
    EXPECT_FALSE(m_component.m_vecCompNode[1]->GetSeatNameById(7, name, 1)) << "the end instance has no seats";

    std::vector<CString> names;
    std::vector<unsigned> ids;
    node.GetSeatNames(names, &ids, 1);
    EXPECT_EQ(names, (std::vector<CString>{"支座A", "支座B"}));
    EXPECT_EQ(ids, (std::vector<unsigned>{7, 9}));

    EXPECT_EQ(node.GetSeatDblPoint("支座B", 1), CDblPoint(500, -100));
    EXPECT_EQ(node.GetSeatDblPoint("", 1), CDblPoint(10, 20)) << "the alignment point";
    EXPECT_EQ(node.GetSeatDblPoint("无", 1), CDblPoint());
}

TEST_F(SeatTest, AnEndNodeAnswersBothSidesWithItsOneElement) {
    const CVND_CompNode& node = First();
    const CVND_CompElement* element = m_component.m_vecCompElement[0].get();
    EXPECT_EQ(node.GetCompElement(0), element);
    EXPECT_EQ(node.GetCompElement(1), element);
    std::vector<CVND_SectionInst*> sections;
    m_component.m_vecCompNode[0]->m_vecCompSection = {1, 2, 1, 5};
    node.GetSectionInst(sections);
    EXPECT_EQ(sections, (std::vector<CVND_SectionInst*>{m_component.GetSectionInst(1), m_component.GetSectionInst(2)}));
}

TEST_F(SeatTest, SeatPointsFallBackToTheNodePoint) {
    const CVND_CompNode& node = First();
    const CDblPoint3 point = node.GetPoint();
    // A base owner places no sections: the element gives the start value.
    EXPECT_EQ(node.GetSeatPoint("支座A", 1), CDblPoint3(0, -500, -100));
    EXPECT_EQ(node.GetSeatPoint("无", 1), point);
    EXPECT_EQ(node.GetPointXVecUnitLength("", 1), CDblPoint3(point.x + 1, point.y, point.z));
    CVND_CompNode loose;
    loose.m_x = 3;
    EXPECT_EQ(loose.GetSeatPoint("支座A", 1), CDblPoint3(3, 0, 0));
    EXPECT_EQ(loose.GetGlobalPoint(CDblPoint(1, 1), 1), CDblPoint3());
    CQVMathLib2::Vector3d tangent(0, 3, 4);
    EXPECT_EQ(node.GetTangentVector(tangent), 0);
    EXPECT_EQ(tangent, CQVMathLib2::Vector3d(0, 0.6, 0.8));
}

TEST(CompNodeQuery, RowSortsAreStableOnTheExactPositions) {
    // Rows closer than the global tolerance: a tolerance comparator is no
    // strict order and the standard sorts may then run past the range.
    std::vector<VnCompNodeData> rows(200);
    for (size_t index = 0; index < rows.size(); ++index) {
        rows[index].m_dPos = 1000.0 + (index % 7) * 1e-7 - (index % 3) * 5e-7;
        rows[index].m_nRowNo = static_cast<int>(index);
    }
    std::stable_sort(rows.begin(), rows.end(), LessNodeDataByPos);
    for (size_t index = 1; index < rows.size(); ++index) {
        ASSERT_LE(rows[index - 1].m_dPos, rows[index].m_dPos);
        if (rows[index - 1].m_dPos == rows[index].m_dPos) {
            EXPECT_LT(rows[index - 1].m_nRowNo, rows[index].m_nRowNo);
        }
    }
    VnCompNodeData a;
    VnCompNodeData b;
    b.m_dPos = 1e-9;
    EXPECT_TRUE(LessNodeDataByPos(a, b));
    EXPECT_FALSE(LessNodeDataByPos(b, a));
    EXPECT_FALSE(LessNodeDataByPos(a, a));
}

}  // namespace
