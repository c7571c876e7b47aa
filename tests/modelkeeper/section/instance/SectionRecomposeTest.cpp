// The recompositions of an instance's properties from its sub-sections, the
// gross centroid weighted by modulus, and coordinate sub-sections filled
// from polygons.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"
#include "support/CapturingSink.h"
#include "support/CodeLibraryScope.h"

namespace {

class RecomposingInstance : public CVND_SectionInst {
public:
    using CVND_SectionInst::CalcCrossSectionalPropertiesLiteEx;
    using CVND_SectionInst::RatioMap;
    using CVND_SectionInst::RecalcMultieSectionalProperties;
    using CVND_SectionInst::RecalcMultieSectionalPropertiesCS;
};

// The stored properties of a width x height rectangle centred on (cx, cy).
template <class Kind = CVND_SubSection>
std::unique_ptr<CVND_SubSection> Rectangle(double width, double height, double cx, double cy) {
    auto part = std::make_unique<Kind>();
    part->m_fArea = part->m_fAreaM = width * height;
    part->m_fIy = width * height * height * height / 12;
    part->m_fIz = height * width * width * width / 12;
    part->m_fxC = cx;
    part->m_fyC = cy;
    return part;
}

// The rectangles 200 x 100 about (0, 50) and 200 x 20 about (0, 110): the
// rectangle 200 x 120 when put together.
std::vector<std::unique_ptr<CVND_SubSection>> DeckAndSlab() {
    std::vector<std::unique_ptr<CVND_SubSection>> parts;
    parts.push_back(Rectangle(200, 100, 0, 50));
    parts.push_back(Rectangle(200, 20, 0, 110));
    return parts;
}

std::vector<CVND_SubSection*> Pointers(const std::vector<std::unique_ptr<CVND_SubSection>>& parts) {
    std::vector<CVND_SubSection*> list;
    for (const auto& part : parts) list.push_back(part.get());
    return list;
}

void AddRecomposeMaterial(CVNM_SynModel& model, const char* name, unsigned id, double modulus, double weight) {
    auto* material = new CVND_Material;
    material->m_MatInfo = VND_MatInfo(name, VND_MAT_CONCRETE);
    material->m_MatInfo.set_id(id);
    material->set_id(id);
    material->m_fE = modulus;
    material->m_fGama = weight;
    model.m_Material.AddMaterial(material);
}

void UseMaterial(CVND_SubSection& part, const char* name, unsigned id) {
    part.m_MatInfo = VND_MatInfo(name, VND_MAT_CONCRETE);
    part.m_MatInfo.set_id(id);
}

CVnPolygon2D Square(double minX, double minY, double maxX, double maxY) {
    return CVnPolygon2D({{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}, {minX, minY}}, true);
}

TEST(SectionRecompose, RectanglesMakeTheirUnionAndRatiosWeighThem) {
    const auto parts = DeckAndSlab();
    RecomposingInstance instance;
    CVND_SectionalProperties whole;
    whole.m_fJ = 5;
    instance.RecalcMultieSectionalProperties({}, Pointers(parts), whole);
    EXPECT_DOUBLE_EQ(whole.m_fArea, 24000);
    EXPECT_DOUBLE_EQ(whole.m_fAreaM, 24000);
    EXPECT_DOUBLE_EQ(whole.m_fyC, 60);
    EXPECT_NEAR(whole.m_fIy, 200.0 * 120 * 120 * 120 / 12, 1e-6);  // 2.88e7
    EXPECT_NEAR(whole.m_fIz, 120.0 * 200 * 200 * 200 / 12, 1e-6);
    EXPECT_EQ(whole.m_fJ, 5);  // not recomposed

    CVND_SectionalProperties weighted;
    instance.RecalcMultieSectionalProperties({{1, 0.5}}, Pointers(parts), weighted);
    EXPECT_DOUBLE_EQ(weighted.m_fArea, 22000);
    EXPECT_NEAR(weighted.m_fyC, 55.4545, 1e-4);

    // The instance's own form reads its sub-sections into its record.
    for (auto& part : DeckAndSlab()) instance.AddSubSection(std::move(part));
    instance.RecalcMultieSectionalProperties({{1, 0.5}});
    EXPECT_DOUBLE_EQ(instance.sectional_properties().m_fArea, 22000);
}

TEST(SectionRecompose, AZeroAreaLeavesCentroidAndMomentsAsTheyWere) {
    const auto parts = DeckAndSlab();
    RecomposingInstance instance;
    CVND_SectionalProperties record;
    record.m_fyC = 7;
    record.m_fIy = 8;
    record.m_fIz = 9;
    instance.RecalcMultieSectionalProperties({{0, 0}, {1, 0}}, Pointers(parts), record);
    EXPECT_EQ(record.m_fArea, 0);
    EXPECT_EQ(record.m_fyC, 7);
    EXPECT_EQ(record.m_fIy, 8);
    EXPECT_EQ(record.m_fIz, 9);
    instance.RecalcMultieSectionalPropertiesCS({}, {}, {}, record);
    EXPECT_EQ(record.m_fyC, 7);
}

TEST(SectionRecompose, MassRatiosUserFactorsAndPartsThatCountInMassOnly) {
    std::vector<std::unique_ptr<CVND_SubSection>> parts;
    parts.push_back(Rectangle(200, 100, 0, 50));
    parts.push_back(Rectangle<CVND_SubSection_SteelPlate>(200, 10, 0, 105));  // pasted on: left out
    parts.push_back(Rectangle(10, 100, 0, 50));
    parts.back()->m_nCorrugatedWebId = 3;  // mass only
    RecomposingInstance instance;
    CVND_SectionalProperties record;
    instance.RecalcMultieSectionalPropertiesCS({}, {{2, 2.0}}, Pointers(parts), record);
    EXPECT_DOUBLE_EQ(record.m_fArea, 20000);
    EXPECT_DOUBLE_EQ(record.m_fAreaM, 20000 + 2 * 1000);
    EXPECT_DOUBLE_EQ(record.m_fyC, 50);

    // The factors of a single sub-section also scale the record's own values.
    parts.front()->m_mapProperty = {{"面积A", "2"}, {"质量面积Am", "3"}, {"扭转惯量J", "0.5"}, {"剪切面积Ax", ""}};
    CVND_SectionalProperties single;
    single.m_fJ = 10;
    single.m_fShearAreaY = 4;
    instance.RecalcMultieSectionalPropertiesCS({}, {}, {parts.front().get()}, single);
    EXPECT_DOUBLE_EQ(single.m_fArea, 40000);
    EXPECT_DOUBLE_EQ(single.m_fAreaM, 60000);
    EXPECT_DOUBLE_EQ(single.m_fJ, 5);
    EXPECT_DOUBLE_EQ(single.m_fShearAreaY, 4);  // an empty text is no factor

    CVND_SectionalProperties pair;
    pair.m_fJ = 10;
    instance.RecalcMultieSectionalPropertiesCS({}, {}, {parts[0].get(), parts[2].get()}, pair);
    EXPECT_DOUBLE_EQ(pair.m_fJ, 10);
    EXPECT_DOUBLE_EQ(pair.m_fArea, 40000);

    // A numerical cross-section keeps its values as they are.
    parts.front()->m_bNumerical = true;
    instance.RecalcMultieSectionalPropertiesCS({}, {}, {parts.front().get()}, single);
    EXPECT_DOUBLE_EQ(single.m_fArea, 20000);
    EXPECT_DOUBLE_EQ(single.m_fJ, 5);
}

TEST(SectionRecompose, BuiltUpSectionsUnderCodeKind21AreNotWeighted) {
    CodeLibraryScope library({"[规范]\nName=钢结构规范\nCodeKind=21\n"});
    CVNM_SynModel model;
    model.m_SynModelGeneral.m_General.m_strCurCode = "钢结构规范";
    const auto parts = DeckAndSlab();
    RecomposingInstance instance;
    instance.SetModel(&model);
    CVND_SectionalProperties record;
    instance.RecalcMultieSectionalPropertiesCS({{1, 0.5}}, {}, Pointers(parts), record);
    EXPECT_DOUBLE_EQ(record.m_fArea, 22000);  // not a built-up section: weighted
    instance.m_Basic.m_nSectType = 1;
    instance.RecalcMultieSectionalPropertiesCS({{1, 0.5}}, {}, Pointers(parts), record);
    EXPECT_DOUBLE_EQ(record.m_fArea, 24000);
}

TEST(SectionRecompose, LiteRecompositionWeighsByMaterialsAndAddsTheStoredConstants) {
    CapturingSink sink;
    CVNM_SynModel model;
    AddRecomposeMaterial(model, "C50", 1, 30000, 25);
    AddRecomposeMaterial(model, "钢", 2, 60000, 75);
    auto parts = DeckAndSlab();
    parts[0]->m_bMainSection = 1;
    UseMaterial(*parts[0], "C50", 1);
    UseMaterial(*parts[1], "钢", 2);
    parts[0]->m_fJ = 1;
    parts[1]->m_fJ = 2;
    parts[1]->m_fShearAreaZ = 3;
    RecomposingInstance instance;
    instance.SetModel(&model);
    CVND_SectionalProperties record;
    instance.CalcCrossSectionalPropertiesLiteEx(Pointers(parts), record);
    EXPECT_DOUBLE_EQ(record.m_fArea, 20000 + 2 * 4000);
    EXPECT_DOUBLE_EQ(record.m_fAreaM, 20000 + 3 * 4000);
    EXPECT_DOUBLE_EQ(record.m_fJ, 3);
    instance.CalcCrossSectionalPropertiesLiteEx(Pointers(parts), record);
    EXPECT_DOUBLE_EQ(record.m_fJ, 6);  // added again
    EXPECT_DOUBLE_EQ(record.m_fShearAreaZ, 6);
}

class GrossCentroidTest : public ::testing::Test {
protected:
    // The coordinate sub-section of the rectangle with the material.
    void AddPart(double minX, double minY, double maxX, double maxY, const char* material, unsigned id) {
        auto part = std::make_unique<CVND_SubSection_Coord>();
        CVND_SectionInst::FillCoordSubSection(*part, {Square(minX, minY, maxX, maxY)}, false);
        UseMaterial(*part, material, id);
        instance.AddSubSection(std::move(part));
    }

    CapturingSink sink;
    CVNM_SynModel model;
    CVND_SectionInst instance;
};

TEST_F(GrossCentroidTest, WeighsEachOutlineByItsModulus) {
    AddRecomposeMaterial(model, "C50", 1, 30000, 25);
    AddRecomposeMaterial(model, "钢", 2, 60000, 75);
    AddPart(0, 0, 200, 100, "C50", 1);
    AddPart(0, 100, 200, 120, "钢", 2);
    double x = -1, y = -1;
    EXPECT_FALSE(instance.CalcGrossSectionShapeCenter(x, y));  // no model
    instance.SetModel(&model);
    ASSERT_TRUE(instance.CalcGrossSectionShapeCenter(x, y));
    EXPECT_NEAR(x, 100, 1e-9);
    EXPECT_NEAR(y, (20000 * 50 + 2 * 4000 * 110) / 28000.0, 1e-9);
}

TEST_F(GrossCentroidTest, AZeroReferenceModulusOrWeightIsNoCentroid) {
    AddRecomposeMaterial(model, "空", 1, 0, 0);
    AddRecomposeMaterial(model, "C50", 2, 30000, 25);
    AddPart(0, 0, 200, 100, "空", 1);
    instance.SetModel(&model);
    double x = -1, y = -1;
    EXPECT_FALSE(instance.CalcGrossSectionShapeCenter(x, y));

    CVND_SectionInst degenerate;
    degenerate.SetModel(&model);
    auto line = std::make_unique<CVND_SubSection_Coord>();
    line->m_CoorList = {CVND_SectionCoor("1", 0.0, 0.0, 0), CVND_SectionCoor("2", 10.0, 0.0, 0),
                        CVND_SectionCoor("3", 20.0, 0.0, 0)};
    auto edge = std::make_unique<CVND_SectionPolygon>();
    edge->m_nPointList = {1, 2, 3};
    line->m_EdgeList.push_back(std::move(edge));
    UseMaterial(*line, "C50", 2);
    degenerate.AddSubSection(std::move(line));
    EXPECT_FALSE(degenerate.CalcGrossSectionShapeCenter(x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(FillCoordSubSection, SharedPointsJoinALaterEdgeOnlyWhenReused) {
    const std::vector<CVnPolygon2D> squares{Square(0, 0, 1, 1), Square(1, 0, 2, 1)};
    struct Case {
        bool reuse;
        size_t edges;
        std::vector<unsigned> secondEdge;
    } const cases[] = {
        {false, 1, {}},  // the second square keeps only its two new points
        {true, 2, {2, 5, 6, 3}},
    };
    for (const Case& row : cases) {
        CVND_SubSection_Coord target;
        CVND_SectionInst::FillCoordSubSection(target, squares, row.reuse);
        ASSERT_EQ(target.m_CoorList.size(), 6u) << row.reuse;
        EXPECT_EQ(target.m_CoorList[5].m_strName, CString("6"));
        EXPECT_EQ(target.m_CoorList[4].GetX(), 2);
        ASSERT_EQ(target.m_EdgeList.size(), row.edges) << row.reuse;
        EXPECT_EQ(target.m_EdgeList[0]->m_strName, CString("1"));
        EXPECT_EQ(dynamic_cast<const CVND_SectionPolygon&>(*target.m_EdgeList[0]).m_nPointList,
                  (std::vector<unsigned>{1, 2, 3, 4}));
        if (row.edges == 2) {
            EXPECT_EQ(target.m_EdgeList[1]->m_strName, CString("2"));
            EXPECT_EQ(dynamic_cast<const CVND_SectionPolygon&>(*target.m_EdgeList[1]).m_nPointList, row.secondEdge);
        }
    }
}

}  // namespace
