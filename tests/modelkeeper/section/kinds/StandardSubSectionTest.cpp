#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Standard.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanTextFile.h"
#include "codes/rules/CGuiFanXingGColl.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "platform/shapes/CVnPolygon2D.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"

namespace {

const char* const kStandardSubSectionTestCode = "2018公路规范";

VnModelPreprocessingOptions PropertiesAndEffective() {
    VnModelPreprocessingOptions options;
    options.m_bStirrupRegionMesh = true;
    options.m_bValidSectionProperty = true;
    return options;
}

CVnPolygon2D Closed(std::vector<CVnPoint2D> points, bool solid = true) {
    points.push_back(points.front());
    return CVnPolygon2D(std::move(points), solid);
}

// An I20a outline with its bottom face's middle at (x0, y0).
std::vector<CVnPolygon2D> IBeamOutline(double x0, double y0) {
    const double h = 200, b = 100, tw = 7, t = 11.4;
    return {Closed({{x0 - b / 2, y0}, {x0 + b / 2, y0}, {x0 + b / 2, y0 + t}, {x0 + tw / 2, y0 + t},
                    {x0 + tw / 2, y0 + h - t}, {x0 + b / 2, y0 + h - t}, {x0 + b / 2, y0 + h}, {x0 - b / 2, y0 + h},
                    {x0 - b / 2, y0 + h - t}, {x0 - tw / 2, y0 + h - t}, {x0 - tw / 2, y0 + t}, {x0 - b / 2, y0 + t}})};
}

std::unique_ptr<CVND_SubSection_Standard> Shape(const char* type, const char* name, double x0, double y0) {
    auto shape = std::make_unique<CVND_SubSection_Standard>();
    shape->m_strName = "S";
    shape->m_strShapeType = type;
    shape->m_strShapeName = name;
    shape->m_BasePoint.m_X.SetValue(x0);
    shape->m_BasePoint.m_Y.SetValue(y0);
    shape->SetVecCDbPolygon2D(IBeamOutline(x0, y0));
    return shape;
}

CGuiFanP0& Code() {
    CGuiFanP0* code = GetVLGuiFanRule()->GetGuiFan(kStandardSubSectionTestCode);
    EXPECT_NE(code, nullptr);
    return *code;
}

// The code's catalogue replaced by the rows of the text while it lives.
class CatalogueSwap {
public:
    explicit CatalogueSwap(const std::string& rows) : m_saved(Code().GetSharedXingGColl()) {
        CGuiFanTextFile file;
        CString error;
        auto catalogue = std::make_shared<CGuiFanXingGColl>();
        EXPECT_TRUE(file.Parse("[型钢]\nType,Name,h,b,tw,t,A,Iy,Iz,dx,dy\n" + rows, error)) << error.GetString();
        EXPECT_TRUE(catalogue->Load(file, error)) << error.GetString();
        Code().SetXingGColl(catalogue);
    }
    ~CatalogueSwap() { Code().SetXingGColl(m_saved); }

private:
    std::shared_ptr<const CGuiFanXingGColl> m_saved;
};

struct CodedModel {
    CodedModel() { model.m_SynModelGeneral.m_General.m_strCurCode = kStandardSubSectionTestCode; }
    CVNM_SynModel model;
};

}  // namespace

TEST(StandardSubSection, TakesACatalogueIBeamsRowAtItsReferencePoint) {
    const CGuiFanXingGBase* row = Code().GetXingGColl().Find("工字钢", "I20a");
    ASSERT_NE(row, nullptr);
    // GB/T 706: 35.55 cm2, Ix 2370 cm4, Iy 158 cm4; J and shear areas of
    // the plates 100 x 11.4 (twice) and the clear web 177.2 x 7.
    EXPECT_DOUBLE_EQ(row->m_dArea, 3555);
    EXPECT_DOUBLE_EQ(row->m_dIy, 2.37e7);
    EXPECT_DOUBLE_EQ(row->m_dIz, 1.58e6);
    EXPECT_NEAR(row->m_dJ, (2 * 100 * 11.4 * 11.4 * 11.4 + 177.2 * 343) / 3, 1e-6);
    EXPECT_NEAR(row->m_dShearAreaY, 2280, 1e-9);
    EXPECT_NEAR(row->m_dShearAreaZ, 1240.4, 1e-9);

    CodedModel coded;
    auto shape = Shape("工字钢", "I20a", 30, -40);
    CVND_SectionStressPoint centroid;
    centroid.m_X = SectionCoorValue("scx");
    centroid.m_Y = SectionCoorValue("scy");
    shape->m_StressPointList = {centroid};
    ASSERT_TRUE(shape->CalcProperties(PropertiesAndEffective(), {}, &coded.model, nullptr));
    EXPECT_DOUBLE_EQ(shape->m_fArea, row->m_dArea);
    EXPECT_DOUBLE_EQ(shape->m_fAreaM, row->m_dArea);
    EXPECT_DOUBLE_EQ(shape->m_fIy, row->m_dIy);
    EXPECT_DOUBLE_EQ(shape->m_fIz, row->m_dIz);
    EXPECT_DOUBLE_EQ(shape->m_fJ, row->m_dJ);
    EXPECT_DOUBLE_EQ(shape->m_fShearAreaY, row->m_dShearAreaY);
    EXPECT_DOUBLE_EQ(shape->m_fShearAreaZ, row->m_dShearAreaZ);
    EXPECT_DOUBLE_EQ(shape->m_fxC, 30 + row->m_dDx);
    EXPECT_DOUBLE_EQ(shape->m_fyC, -40 + row->m_dDy);
    EXPECT_DOUBLE_EQ(shape->m_fyC, 60);
    EXPECT_DOUBLE_EQ(shape->m_fUpDistance, 100);
    EXPECT_DOUBLE_EQ(shape->m_fLeftDistance, 50);
    EXPECT_NEAR(shape->m_fKu, 2.37e7 / (3555 * 100), 1e-9);
    EXPECT_DOUBLE_EQ(shape->m_fValidArea, 3555);
    EXPECT_DOUBLE_EQ(shape->m_fValidyC, 60);
    EXPECT_DOUBLE_EQ(shape->m_StressPointList[0].m_X.GetValue(), 30);
    EXPECT_DOUBLE_EQ(shape->m_StressPointList[0].m_Y.GetValue(), 60);
}

TEST(StandardSubSection, ShipsEveryShapeFamilyOfTheCatalogue) {
    struct Case {
        const char* type;
        const char* name;
        double area, dx, dy;
    };
    const std::vector<Case> cases = {
        {"工字钢", "I10", 1433, 0, 50},
        {"H型钢", "HW300x300", 12040, 0, 150},
        {"槽钢", "[10", 1274, 15.2, 50},
        {"角钢", "L50x5", 480.3, 14.2, 14.2},
    };
    for (const Case& row : cases) {
        const CGuiFanXingGBase* found = Code().GetXingGColl().Find(row.type, row.name);
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_NEAR(found->m_dArea, row.area, 1e-9) << row.name;
        EXPECT_NEAR(found->m_dDx, row.dx, 1e-9) << row.name;
        EXPECT_NEAR(found->m_dDy, row.dy, 1e-9) << row.name;
        EXPECT_GT(found->m_dJ, 0) << row.name;
    }
    EXPECT_TRUE(GetVLGuiFanRule()->GetLoadErrors().empty());
}

TEST(StandardSubSection, ARowWithoutTorsionConstantGivesTheStandIn) {
    CatalogueSwap swap("工字钢,T0,100,50,0,0,1000,1000000,100000,0,50\n");
    CodedModel coded;
    auto shape = Shape("工字钢", "T0", 0, 0);
    ASSERT_TRUE(shape->CalcProperties(PropertiesAndEffective(), {}, &coded.model, nullptr));
    EXPECT_DOUBLE_EQ(shape->m_fJ, 1e9);
    EXPECT_DOUBLE_EQ(shape->m_fArea, 1000);
}

TEST(StandardSubSection, RefusesAShapeTheCatalogueLacks) {
    CodedModel coded;
    struct Case {
        const char* type;
        const char* name;
    };
    // A construction-joint piece carries no keys.
    for (const Case& row : std::vector<Case>{{"工字钢", "I99"}, {"", ""}}) {
        auto shape = Shape(row.type, row.name, 0, 0);
        shape->m_fArea = 7;
        CapturingSink sink;
        EXPECT_FALSE(shape->CalcProperties(PropertiesAndEffective(), {}, &coded.model, nullptr)) << row.name;
        CString expected;
        expected.Format("%s：型钢\"%s\"-\"%s\"在规范型钢库中不存在，无法计算截面特性。", shape->GetPrefix().GetString(),
                        row.type, row.name);
        EXPECT_EQ(sink.Texts(hostlink::kMessageError), std::vector<CString>{expected});
        EXPECT_DOUBLE_EQ(shape->m_fArea, 7);
    }
    auto shape = Shape("工字钢", "I20a", 0, 0);
    EXPECT_FALSE(shape->CalcProperties(PropertiesAndEffective(), {}, nullptr, nullptr));
    CVNM_SynModel uncoded;
    uncoded.m_SynModelGeneral.m_General.m_strCurCode = "无此规范";
    CapturingSink sink;
    EXPECT_FALSE(shape->CalcProperties(PropertiesAndEffective(), {}, &uncoded, nullptr));
}

TEST(StandardSubSection, AnEmptyOutlineGivesNoFibreDistances) {
    CodedModel coded;
    auto shape = Shape("工字钢", "I20a", 0, 0);
    shape->SetVecCDbPolygon2D({});
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    EXPECT_FALSE(shape->GetSectCoord(minX, maxX, minY, maxY));
    ASSERT_TRUE(shape->CalcProperties(PropertiesAndEffective(), {}, &coded.model, nullptr));
    EXPECT_DOUBLE_EQ(shape->m_fUpDistance, 0);
    EXPECT_DOUBLE_EQ(shape->m_fDownDistance, 0);
    EXPECT_DOUBLE_EQ(shape->m_fLeftDistance, 0);
    EXPECT_DOUBLE_EQ(shape->m_fRightDistance, 0);
    EXPECT_DOUBLE_EQ(shape->m_fKu, 0);
    EXPECT_DOUBLE_EQ(shape->m_fArea, 3555);
}

TEST(StandardSubSection, TakesItsOutlineAsPolygonsOrPointByPoint) {
    CVND_SubSection_Standard shape;
    shape.SetVecCDbPolygon2D({Closed({{0, 0}, {10, 0}, {10, 10}}), Closed({{2, 2}, {3, 2}, {3, 3}}, false)});
    ASSERT_EQ(shape.m_CoorList.size(), 8u);
    EXPECT_EQ(shape.m_CoorList[7].m_strName, CString("8"));
    EXPECT_DOUBLE_EQ(shape.m_CoorList[3].GetX(), 0);
    ASSERT_EQ(shape.m_EdgeList.size(), 2u);
    EXPECT_EQ(shape.m_EdgeList[1]->m_strName, CString("2"));
    // A hole given here is stored solid.
    EXPECT_EQ(shape.m_EdgeList[1]->m_bSolid, 1);
    EXPECT_FALSE(shape.IsHasEmptyHole());

    shape.AddCoor(9, 20, 20);
    shape.AddArea({1, 2, 9}, 0);
    EXPECT_EQ(shape.m_CoorList.back().m_strName, CString("9"));
    EXPECT_EQ(shape.m_EdgeList.back()->m_strName, CString("3"));
    EXPECT_TRUE(shape.IsHasEmptyHole());
    std::vector<CVnPoint2DEx> points;
    bool solid = true;
    ASSERT_TRUE(shape.GetEdgeLineData(2, points, solid, nullptr));
    EXPECT_EQ(points.size(), 3u);
    EXPECT_FALSE(solid);
    EXPECT_TRUE(shape.GetEdgeLineData(5, points, solid, nullptr));
    EXPECT_TRUE(points.empty() && solid);
    EXPECT_DOUBLE_EQ(shape.GetMaxH(), 20);
}

TEST(StandardSubSection, ItsCoordinateCopyCarriesTheOutline) {
    auto shape = Shape("工字钢", "I20a", 0, 0);
    shape->m_fxC = 0;
    shape->m_fyC = 100;
    CVND_SubSection_Coord coord;
    ASSERT_TRUE(shape->ToCoorSection(coord, false, true));
    ASSERT_EQ(coord.m_CoorList.size(), shape->m_CoorList.size());
    ASSERT_EQ(coord.m_EdgeList.size(), 1u);
    EXPECT_EQ(coord.m_strName, CString("S"));
    EXPECT_DOUBLE_EQ(coord.m_CoorList[0].GetY(), -100);
    EXPECT_DOUBLE_EQ(coord.m_CoorList[0].GetX(), -50);
}

TEST(StandardSubSection, CutsItsOutlineByTheEffectiveStrips) {
    auto shape = Shape("工字钢", "I20a", 0, 0);
    std::vector<CVND_SectionCoor> coordinates;
    std::vector<std::unique_ptr<CVND_SectionEdge>> edges;
    // One full-height strip over the web: the web and the flanges' middle.
    ASSERT_TRUE(shape->GetValidSection(coordinates, edges, -20, 40, -20, 40, 0, 0));
    EXPECT_EQ(edges.size(), 1u);
    // A narrower bottom strip: the halves are cut apart.
    ASSERT_TRUE(shape->GetValidSection(coordinates, edges, -20, 40, 30, 20, 0, 0));
    EXPECT_EQ(edges.size(), 2u);
    EXPECT_FALSE(shape->GetValidSection(coordinates, edges, -20, 0, -20, 40, 1, 0));
    EXPECT_TRUE(coordinates.empty() && edges.empty());
    EXPECT_FALSE(shape->GetValidSection(coordinates, edges, -20, 40, -20, 0, 0, 0));

    CVND_SubSection* piece = nullptr;
    ASSERT_TRUE(shape->GetValidSection(piece, -20, 40, -20, 40, 1, 0));
    std::unique_ptr<CVND_SubSection> owned(piece);
    auto* standard = dynamic_cast<CVND_SubSection_Standard*>(piece);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->m_EdgeList.size(), 1u);
    EXPECT_TRUE(standard->m_strShapeType.IsEmpty());
    EXPECT_FALSE(shape->GetValidSection(piece, -20, 40, -20, 0, 1, 0));
    EXPECT_EQ(piece, nullptr);

    const std::size_t before = shape->m_CoorList.size();
    EXPECT_FALSE(shape->SplitSection(-20, 0, -20, 40, 1, 0));
    EXPECT_EQ(shape->m_CoorList.size(), before);
    ASSERT_TRUE(shape->SplitSection(-20, 40, -20, 40, 1, 0));
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    ASSERT_TRUE(shape->GetSectCoord(minX, maxX, minY, maxY));
    EXPECT_DOUBLE_EQ(minX, -20);
    EXPECT_DOUBLE_EQ(maxX, 20);
}

TEST(StandardSubSection, APartMeshIsNeverTheWholeHeldMesh) {
    auto shape = Shape("工字钢", "I20a", 0, 0);
    shape->m_Mesh.m_vecNode.resize(3);
    shape->m_Mesh.m_vecTriangle.resize(1);
    CVnSectMesh part;
    ASSERT_TRUE(shape->GetPartMesh(nullptr, CVnPoint2D(0, 100), true, true, part));
    EXPECT_TRUE(part.m_vecTriangle.empty());
    part.m_vecNode.resize(1);
    EXPECT_TRUE(shape->GetPartMesh(nullptr, CVnPoint2D(500, 100), true, true, part));
    EXPECT_TRUE(part.m_vecNode.empty());
    CVND_SubSection_Standard empty;
    EXPECT_FALSE(empty.GetPartMesh(nullptr, CVnPoint2D(0, 0), true, true, part));
}

TEST(StandardSubSection, ComparesCopiesAndKeepsItsShape) {
    auto shape = Shape("工字钢", "I20a", 5, 6);
    shape->m_Param = SectionCoorValue("B/2");
    const CVND_SubSection_Standard back = ArchiveRoundTrip<CVND_SubSection_Standard>(
        *shape, [](CVND_SubSection_Standard& s, CArchive& ar) { s.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(*shape);
    EXPECT_EQ(back.m_strShapeName, CString("I20a"));
    ASSERT_EQ(back.m_EdgeList.size(), 1u);
    CVND_SubSection_Standard copy;
    copy.Copy(*shape);
    stored_forms::ExpectSameStoredForms(*shape, copy);
    EXPECT_NE(copy.m_EdgeList[0].get(), shape->m_EdgeList[0].get());

    EXPECT_FALSE(shape->IsEqual(*Shape("工字钢", "I20b", 5, 6)));
    EXPECT_FALSE(shape->IsEqual(*Shape("H型钢", "I20a", 5, 6)));
    auto moved = Shape("工字钢", "I20a", 5, 6);
    moved->m_Param = shape->m_Param;
    EXPECT_TRUE(shape->IsEqual(*moved));
    moved->m_BasePoint.m_X.SetValue(7);
    EXPECT_FALSE(shape->IsEqual(*moved));
    auto fewer = Shape("工字钢", "I20a", 5, 6);
    fewer->m_Param = shape->m_Param;
    fewer->m_CoorList.pop_back();
    EXPECT_FALSE(shape->IsEqual(*fewer));

    shape->Move(1, 2);
    EXPECT_DOUBLE_EQ(shape->m_BasePoint.GetX(), 6);
    EXPECT_DOUBLE_EQ(shape->m_CoorList[0].GetY(), 8);
    shape->MirrirX(0);
    EXPECT_DOUBLE_EQ(shape->m_BasePoint.GetX(), -6);
}

TEST(ShapeCatalogue, RefusesMalformedRowsAndKeepsWhatItHeld) {
    struct Case {
        const char* rows;
    };
    const std::vector<Case> cases = {
        {"工字钢,A,100,50,5,8,0,1,1,0,50\n"},
        {"工字钢,A,100,50,5,8,10,1,1,0,50\n工字钢,A,100,50,5,8,10,1,1,0,50\n"},
        {",A,100,50,5,8,10,1,1,0,50\n"},
        {"工字钢,A,x,50,5,8,10,1,1,0,50\n"},
    };
    for (const Case& row : cases) {
        CGuiFanTextFile file;
        CString error;
        ASSERT_TRUE(file.Parse(std::string("[型钢]\nType,Name,h,b,tw,t,A,Iy,Iz,dx,dy\n") + row.rows, error));
        CGuiFanXingGColl catalogue;
        EXPECT_FALSE(catalogue.Load(file, error)) << row.rows;
        EXPECT_FALSE(error.IsEmpty());
        EXPECT_TRUE(catalogue.IsEmpty());
    }
}

TEST(StandardSubSection, InstancesItsReferencePointWithoutRounding) {
    CVND_Section section;
    section.m_VarList = {CVND_SectVariable("B", 200)};
    section.InitVarList();
    auto shape = Shape("工字钢", "I20a", 0, 0);
    shape->m_BasePoint.m_X = SectionCoorValue("B/3");
    shape->m_BasePoint.m_Y = SectionCoorValue("B");
    shape->m_Param = SectionCoorValue("B+1");
    shape->Instance(VnModelPreprocessingOptions(), &section);
    EXPECT_TRUE(shape->m_BasePoint.m_X.IsNumber());
    EXPECT_DOUBLE_EQ(shape->m_BasePoint.GetX(), 200.0 / 3);
    EXPECT_DOUBLE_EQ(shape->m_BasePoint.GetY(), 200);
    EXPECT_DOUBLE_EQ(shape->m_Param.GetValue(), 201);
}

TEST(SteelSubSectionKinds, AreCreatedAndClonedByClassName) {
    for (const char* name : {"CVND_SubSection_Standard", "CVND_SubSection_SteelPlate"}) {
        std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(name));
        ASSERT_NE(made, nullptr) << name;
        EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CVND_SubSection))) << name;
        std::unique_ptr<CVND_SubSection> clone(static_cast<CVND_SubSection*>(made.get())->Clone());
        ASSERT_NE(clone, nullptr) << name;
        EXPECT_STREQ(clone->GetRuntimeClass()->m_lpszClassName, name);
    }
}
