// The local axes of a finite element: x from the start to the end of a
// beam, y horizontal or, for a vertical member, from global Y; the link
// kinds keep the global directions at the start point.
#include <gtest/gtest.h>

#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/fem/CVNF_Node.h"
#include "platform/shapes/CVnAxis3D.h"
#include "support/FemParts.h"

namespace {

// The element of the model between two of its node ids (0 for none).
std::unique_ptr<CVNF_Element> FemAxisElement(CVNF_Model& model, unsigned id, unsigned start, unsigned end, int kind = 0) {
    auto element = FemPartsElement(id, start, end, kind);
    element->SetFModel(&model);
    return element;
}

void ExpectPoint(const CVnPoint3D& actual, double x, double y, double z, const char* what) {
    EXPECT_NEAR(actual.x, x, 1e-12) << what;
    EXPECT_NEAR(actual.y, y, 1e-12) << what;
    EXPECT_NEAR(actual.z, z, 1e-12) << what;
}

TEST(FemElementAxis, BeamsRunFromStartToEnd) {
    CVNF_Model model;
    const unsigned start = FemPartsAddNode(model, FemPartsNode(1, CDblPoint3(100, 200, 300)))->GetFemID();
    const unsigned alongX = FemPartsAddNode(model, FemPartsNode(2, CDblPoint3(5100, 200, 300)))->GetFemID();
    const unsigned above = FemPartsAddNode(model, FemPartsNode(3, CDblPoint3(100, 200, 8300)))->GetFemID();
    CVnAxis3D axis;
    auto horizontal = FemAxisElement(model, 1, start, alongX);
    ASSERT_EQ(horizontal->GetAxis(axis), 1);
    ExpectPoint(axis.m_ptOrigin, 100, 200, 300, "origin");
    ExpectPoint(axis.m_ptAxisX, 1, 0, 0, "horizontal x");
    ExpectPoint(axis.m_ptAxisY, 0, 1, 0, "horizontal y");
    ExpectPoint(axis.m_ptAxisZ, 0, 0, 1, "horizontal z");

    // A vertical member takes its y from global Y.
    auto vertical = FemAxisElement(model, 2, start, above);
    ASSERT_EQ(vertical->GetAxis(axis), 1);
    ExpectPoint(axis.m_ptAxisX, 0, 0, 1, "vertical x");
    ExpectPoint(axis.m_ptAxisY, 0, 1, 0, "vertical y");
    ExpectPoint(axis.m_ptAxisZ, -1, 0, 0, "vertical z");
}

TEST(FemElementAxis, LinksKeepTheGlobalDirections) {
    CVNF_Model model;
    const unsigned start = FemPartsAddNode(model, FemPartsNode(1, CDblPoint3(100, 200, 300)))->GetFemID();
    const unsigned end = FemPartsAddNode(model, FemPartsNode(2, CDblPoint3(100, 5200, 300)))->GetFemID();
    for (int kind = 5; kind <= 9; ++kind) {
        auto link = FemAxisElement(model, 1, start, end, kind);
        CVnAxis3D axis;
        axis.m_ptAxisX = CVnPoint3D(0, 0, 7);
        ASSERT_EQ(link->GetAxis(axis), 1) << kind;
        EXPECT_EQ(axis.m_ptAxisX, CVnPoint3D(1, 0, 0)) << kind;
        EXPECT_EQ(axis.m_ptAxisY, CVnPoint3D(0, 1, 0)) << kind;
        EXPECT_EQ(axis.m_ptOrigin, CVnPoint3D(100, 200, 300)) << kind;
    }
    // A link between coincident nodes still has its axes.
    auto spring = FemAxisElement(model, 2, start, start, 9);
    CVnAxis3D axis;
    EXPECT_EQ(spring->GetAxis(axis), 1);
}

TEST(FemElementAxis, NoAxisWithoutBothNodesOrALength) {
    CVNF_Model model;
    const unsigned start = FemPartsAddNode(model, FemPartsNode(1, CDblPoint3(0, 0, 0)))->GetFemID();
    const unsigned close = FemPartsAddNode(model, FemPartsNode(2, CDblPoint3(0.0005, 0, 0.0005)))->GetFemID();
    CVnAxis3D untouched;
    untouched.m_ptOrigin = CVnPoint3D(9, 9, 9);
    const auto tooShort = FemAxisElement(model, 1, start, close);
    const auto noEnd = FemAxisElement(model, 2, start, 0);
    const auto noStart = FemAxisElement(model, 3, 0, close, 5);
    for (const CVNF_Element* element : {tooShort.get(), noEnd.get(), noStart.get()}) {
        CVnAxis3D axis = untouched;
        EXPECT_EQ(element->GetAxis(axis), 0) << element->GetFemID();
        EXPECT_EQ(axis, untouched) << element->GetFemID();
    }
}

}  // namespace
