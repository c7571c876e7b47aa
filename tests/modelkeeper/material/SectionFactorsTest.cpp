#include <memory>

#include <gtest/gtest.h>

#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"

namespace {

// A coordinate rectangle from (x0, y0) to (x1, y1), with what the tests
// look at inside the sub-section.
class Rectangle : public CVND_SubSection_Coord {
public:
    Rectangle(double x0, double y0, double x1, double y1) {
        AddCoor(1, x0, y0);
        AddCoor(2, x1, y0);
        AddCoor(3, x1, y1);
        AddCoor(4, x0, y1);
        AddArea({1, 2, 3, 4}, true);
        m_fArea = (x1 - x0) * (y1 - y0);
        m_fxC = (x0 + x1) / 2;
        m_fyC = (y0 + y1) / 2;
    }
    size_t KeptMoments() const { return m_vecStaticMoment.size(); }
    // Puts a part into the class-wide cache, as a computation would have.
    static void SeedPart(const std::vector<CVnPolygon2D>& outline, const std::vector<CVnPolygon2D>& clip,
                         const std::vector<CVnPolygon2D>& part) {
        AddPartGeometry(outline, clip, part);
    }
};

void AddMaterial(CVNM_SynModel& model, const char* name, VND_MatType type) {
    auto* material = new CVND_Material;
    material->m_MatInfo = VND_MatInfo(name, type);
    model.m_Material.AddMaterial(material);
}

// A 4 × 1 rectangle beside a 2 × 1 one in one section instance: they share
// the edge x = 4 of length 1.
struct Neighbours {
    CVNM_SynModel model;
    CVND_SectionInst instance;
    Rectangle* slab = nullptr;

    explicit Neighbours(double contactFactor, const char* material = "C50") {
        AddMaterial(model, "C50", VND_MAT_CONCRETE);
        AddMaterial(model, "Q345", VND_MAT_STEEL);
        instance.SetModel(&model);
        instance.m_Basic.m_dBasicValue = contactFactor;
        auto first = std::make_unique<Rectangle>(0, 0, 4, 1);
        first->m_MatInfo = VND_MatInfo(material, CString(material) == "C50" ? VND_MAT_CONCRETE : VND_MAT_STEEL);
        slab = first.get();
        instance.AddSubSection(std::move(first));
        instance.AddSubSection(std::make_unique<Rectangle>(4, 0, 6, 1));
    }
};

}  // namespace

TEST(SectionFactors, ShearFlowCoefficientsOfARectangleComeFromItsStaticMoments) {
    Rectangle rectangle(-0.5, -1, 0.5, 1);
    double moment = 0;
    EXPECT_TRUE(rectangle.GetStaticMoment(true, nullptr, CVnPoint2D(0, 0), moment, false, -1e-12));
    EXPECT_NEAR(moment, 0.5, 1e-9);
    EXPECT_TRUE(rectangle.GetStaticMoment(true, nullptr, CVnPoint2D(0, 0), moment, true, -1e-12));
    EXPECT_NEAR(moment, 0.25, 1e-9);
    EXPECT_EQ(rectangle.KeptMoments(), 2u);

    double vertical = 0, horizontal = 0;
    EXPECT_TRUE(rectangle.CalcQbCoeff(vertical, horizontal));
    EXPECT_NEAR(vertical, 0.5, 1e-9);
    EXPECT_NEAR(horizontal, 0.125, 1e-9);
    // Both questions were answered from the sub-section's own answers.
    EXPECT_EQ(rectangle.KeptMoments(), 2u);
}

TEST(SectionFactors, StaticMomentSidesAndAnEmptyPart) {
    Rectangle rectangle(0, 0, 4, 2);
    double moment = 0;
    // The reference above the line takes the lower part: 4 × 1 at lever -1.5.
    EXPECT_TRUE(rectangle.GetStaticMoment(true, nullptr, CVnPoint2D(1, 1), moment, false, 2));
    EXPECT_NEAR(moment, -6, 1e-9);
    // The reference left of the line takes the right part: 3 × 2 at lever 2.5.
    EXPECT_TRUE(rectangle.GetStaticMoment(true, nullptr, CVnPoint2D(1, 1), moment, true, 0));
    EXPECT_NEAR(moment, 15, 1e-9);
    moment = 7;
    EXPECT_FALSE(rectangle.GetStaticMoment(true, nullptr, CVnPoint2D(1, 5), moment, false, 0));
    EXPECT_EQ(moment, 7);
}

TEST(SectionFactors, APartThePolygonIntegralsRefuseGivesNoMoment) {
    CVND_SubSection::clear_part_geometries();
    Rectangle rectangle(0, 0, 4, 2);
    // The clip of the part above y = 1 over the outline's rectangle.
    const std::vector<CVnPolygon2D> clip = {
        CVnPolygon2D({{0, 1}, {4, 1}, {4, 2}, {0, 2}}, true)};
    Rectangle::SeedPart(rectangle.get_polygons(), clip, {CVnPolygon2D({{0, 1}, {4, 1}}, true)});
    double moment = 3;
    EXPECT_FALSE(rectangle.GetStaticMoment(true, nullptr, CVnPoint2D(2, 1), moment, false, 0));
    EXPECT_EQ(moment, 3);
    // The answer is kept as the failure it is.
    EXPECT_FALSE(rectangle.GetStaticMoment(true, nullptr, CVnPoint2D(2, 1), moment, false, 0));
    CVND_SubSection::clear_part_geometries();
}

TEST(SectionFactors, NotionalThicknessWeighsTheSharedEdgeByTheContactFactor) {
    CapturingSink sink;
    struct Case {
        double factor;
        const char* material;
        double expected;
    };
    const Case cases[] = {{0.5, "C50", 8 / 9.5}, {1, "C50", 0.8}, {-2, "C50", 0.8}, {0.5, "Q345", 0}};
    for (const Case& row : cases) {
        Neighbours section(row.factor, row.material);
        EXPECT_NEAR(section.slab->GetTheoryThickness(), row.expected, 1e-12) << row.factor << row.material;
        EXPECT_NEAR(section.slab->AutoGetPerimeterLen(), 10, 1e-9);
    }
    // A stored perimeter decides alone; a user-given thickness before all.
    Neighbours section(0.5);
    section.slab->m_dPerimeterLen = 4;
    EXPECT_DOUBLE_EQ(section.slab->GetTheoryThickness(), 2);
    section.slab->m_nShapeType = -999;
    section.slab->m_mapProperty["理论厚度H"] = "123.5";
    EXPECT_DOUBLE_EQ(section.slab->GetTheoryThickness(), 123.5);
    // Without an instance there is no material to judge by.
    EXPECT_EQ(Rectangle(0, 0, 4, 1).GetTheoryThickness(), 0);
    CVND_SubSection::clear_coincidence_lengthes();
}

TEST(SectionFactors, TorsionShearFactorsByNameAndIndex) {
    CapturingSink sink;
    Rectangle rectangle(0, 0, 1, 1);
    rectangle.m_strName = "顶板";
    rectangle.m_StressPointList.resize(2);
    rectangle.m_StressPointList[0].m_strName = "P1";
    rectangle.m_StressPointList[1].m_strName = "P2";
    rectangle.m_vecTorsionShearFactor = {{0.5, 0.25}};
    double first = 0, second = 0;
    EXPECT_TRUE(rectangle.GetTorsionShearFactor("P1", first, second));
    EXPECT_EQ(first, 0.5);
    EXPECT_EQ(second, 0.25);
    EXPECT_FALSE(rectangle.GetTorsionShearFactor("P2", first, second));
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_FALSE(rectangle.GetTorsionShearFactor("P9", first, second));
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{"-截面\"\"-子截面\"顶板\"，应力点名称\"P9\"不存在，请在结构建模-截面视图中检查。"}));
    EXPECT_FALSE(rectangle.GetTorsionShearFactor(-1, first, second));
    EXPECT_TRUE(rectangle.GetTorsionShearFactor(0, first, second));
}
