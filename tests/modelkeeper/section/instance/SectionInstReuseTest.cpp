// An instance or sub-section built into an old one is what a new instance
// or a clone would be: nothing of the old object's state stays.
#include <gtest/gtest.h>

#include <json/value.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/curve/SectionInstInterpolation.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/SectionInstReuse.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/sections/SectionInstFixture.h"

namespace {

using section_inst_fixture::FillInstance;
using section_inst_fixture::PolygonPart;
using section_inst_fixture::RectPart;

Bytes Stored(CObject& object) {
    return StoreBytes([&](CArchive& ar) { object.Serialize(ar); });
}

Json::Value JsonOf(const CVND_SectionInst& instance) {
    Json::Value value;
    instance.ToJsonValue(value);
    return value;
}

Json::Value JsonOf(const CVND_SubSection& subSection) {
    Json::Value value;
    subSection.ToJsonValue(value);
    return value;
}

TEST(SectionInstReuse, AClearedInstanceHoldsNothingOfWhatItHeld) {
    CVNM_SynModel model;
    CVND_Component component;
    CVND_Section templateSection;
    auto instance = std::make_unique<CVND_SectionInst>();
    FillInstance(*instance);
    instance->SetModel(&model);
    instance->SetComponent(&component);
    instance->SetSection(&templateSection);
    instance->set_position("L/2");
    instance->set_midas_param_flag(1);
    instance->mutable_midas_param_names().insert("midasT1");
    instance->m_Mesh.m_vecNode.resize(3);
    CVnRect2D box;
    instance->GetRect2D(box);
    ASSERT_NE(instance->GetKeptRect(), CVnRect2D());

    const CVND_SectionInst* const old = instance.get();
    SpareSubSections spares;
    instance = ReusedSectionInst(std::move(instance), &spares);
    EXPECT_EQ(instance.get(), old);
    // The two sub-sections come out in order, for the new ones to be built
    // into.
    ASSERT_EQ(spares.size(), 2u);
    EXPECT_EQ(spares[0]->m_strName, "梁");
    EXPECT_EQ(spares[1]->m_strName, "板");

    CVND_SectionInst fresh;
    EXPECT_EQ(Stored(*instance), Stored(fresh));
    EXPECT_EQ(JsonOf(*instance), JsonOf(fresh));
    // What neither stored form holds.
    EXPECT_EQ(instance->GetSubSectionCount(), 0);
    EXPECT_EQ(instance->GetModel(), nullptr);
    EXPECT_EQ(instance->GetComponent(), nullptr);
    EXPECT_EQ(instance->GetSection(), nullptr);
    EXPECT_EQ(instance->positon(), "");
    EXPECT_EQ(instance->midas_param_flag(), fresh.midas_param_flag());
    EXPECT_TRUE(instance->midas_param_names().empty());
    EXPECT_EQ(instance->GetKeptRect(), CVnRect2D());
    EXPECT_EQ(instance->xstart(), 0);
    EXPECT_EQ(instance->id(), 0);
    EXPECT_EQ(instance->shape(), 0);
    EXPECT_EQ(instance->total_cross_section(), nullptr);
    EXPECT_TRUE(instance->cross_section_sums().empty());
    EXPECT_TRUE(instance->construct_stage_sectional_properties().empty());
    EXPECT_TRUE(instance->m_Mesh.m_vecNode.empty());
    EXPECT_TRUE(instance->m_vecRib.empty());

    // Without an old one, a new one.
    SpareSubSections none;
    const auto made = ReusedSectionInst(nullptr, &none);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Stored(*made), Stored(fresh));
    EXPECT_TRUE(none.empty());
}

// A sub-section that has been instanced, computed and asked: stress points,
// user properties, loading ages, a kept outline and rectangle, an effective
// item and the second solid-area mode.
template <class Kind>
std::unique_ptr<Kind> UsedPart(std::unique_ptr<Kind> part) {
    CVND_SectionStressPoint point;
    point.m_strName = "旧点";
    part->m_StressPointList = {point};
    part->m_mapProperty = {{"面积A", "5"}};
    part->m_fArea = 123;
    part->SetLoadAge(28, 2);
    part->set_spc_mothed(1);
    part->set_install_index(3);
    part->m_vecValidItem.push_back(std::make_unique<CVND_SubSection_CoordItem>());
    (void)part->get_polygons();
    CVnRect2D rect;
    part->GetRect2D(rect);
    return part;
}

std::unique_ptr<CVND_SubSection_Circle> CirclePart(double r) {
    auto circle = std::make_unique<CVND_SubSection_Circle>();
    circle->m_strName = "圆";
    circle->m_r.SetValue(r);
    return circle;
}

TEST(SectionInstReuse, ACopyIntoASpareIsTheClone) {
    struct Case {
        const char* what;
        std::unique_ptr<CVND_SubSection> source;
        std::unique_ptr<CVND_SubSection> spare;
        // The spare's storage takes the copy.
        bool reused;
    };
    Case cases[] = {
        {"a rectangle into a used rectangle", RectPart("新", 10, 20, 300, 400, 1), UsedPart(RectPart("旧", 0, 0, 1, 2, 0)),
         true},
        {"a circle into a used circle", CirclePart(250), UsedPart(CirclePart(10)), true},
        {"a circle into a rectangle", CirclePart(250), UsedPart(RectPart("旧", 0, 0, 1, 2, 0)), false},
        {"a rectangle without a spare", RectPart("新", 10, 20, 300, 400, 1), nullptr, false},
        // A coordinate outline keeps a joint cut its copy leaves alone.
        {"an outline into a used outline", PolygonPart("新", {{0, 0}, {100, 0}, {0, 100}}),
         UsedPart(PolygonPart("旧", {{0, 0}, {5, 0}, {5, 5}, {0, 5}})), false},
    };
    for (Case& c : cases) {
        const CVND_SubSection* spare = c.spare.get();
        const std::unique_ptr<CVND_SubSection> clone(c.source->Clone());
        const std::unique_ptr<CVND_SubSection> copy = CopyIntoSpare(*c.source, std::move(c.spare));
        ASSERT_NE(copy, nullptr) << c.what;
        EXPECT_EQ(copy.get() == spare, c.reused) << c.what;
        EXPECT_EQ(typeid(*copy), typeid(*c.source)) << c.what;
        EXPECT_EQ(Stored(*copy), Stored(*clone)) << c.what;
        EXPECT_EQ(JsonOf(*copy), JsonOf(*clone)) << c.what;
        EXPECT_EQ(copy->spc_mothed(), clone->spc_mothed()) << c.what;
        EXPECT_TRUE(copy->m_vecValidItem.empty()) << c.what;
        // The outline and the rectangle are those of the source.
        const std::vector<CVnPolygon2D> outline = copy->get_polygons();
        const std::vector<CVnPolygon2D> expected = clone->get_polygons();
        ASSERT_EQ(outline.size(), expected.size()) << c.what;
        for (std::size_t k = 0; k < outline.size(); ++k) EXPECT_TRUE(outline[k].IsEqual(expected[k])) << c.what;
        CVnRect2D rect;
        CVnRect2D expectedRect;
        copy->GetRect2D(rect);
        clone->GetRect2D(expectedRect);
        EXPECT_EQ(rect, expectedRect) << c.what;
    }
}

// The transfer of a template builds into the sub-sections the instance
// holds and gives what it gives a new instance.
TEST(SectionInstReuse, ATemplateTransferredIntoAnOldInstanceGivesANewOnesData) {
    CVND_Section templateSection;
    templateSection.m_Basic.SetName("双");
    templateSection.m_vecSubSection.push_back(CirclePart(500));
    templateSection.m_vecSubSection.push_back(RectPart("板", 0, 600, 2000, 200, 0));
    templateSection.m_mapProperty = {{"面积A", "7"}};

    CVND_SectionInst fresh;
    templateSection.Transfer(&fresh);

    CVND_SectionInst old;
    FillInstance(old);
    // A rectangle where the template has a circle, then a rectangle where
    // it has one, then one more than the template has.
    old.m_vecSubSection.clear();
    old.AddSubSection(UsedPart(RectPart("旧", 0, 0, 1, 2, 1)));
    old.AddSubSection(UsedPart(RectPart("旧板", 0, 0, 1, 2, 0)));
    old.AddSubSection(UsedPart(RectPart("多", 0, 0, 1, 2, 0)));
    const CVND_SubSection* second = old.GetSubSection(1);
    SpareSubSections spares;
    ClearForReuse(old, &spares);
    old.m_vecSubSection = std::move(spares);
    templateSection.Transfer(&old);

    EXPECT_EQ(Stored(old), Stored(fresh));
    EXPECT_EQ(JsonOf(old), JsonOf(fresh));
    ASSERT_EQ(old.GetSubSectionCount(), 2);
    EXPECT_EQ(typeid(*old.GetSubSection(0)), typeid(CVND_SubSection_Circle));
    EXPECT_EQ(old.GetSubSection(1), second);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(old.GetSubSection(k)->GetSectionInst(), &old) << k;
}

// An instance used all over, with more seats than a fitting gives and
// state that no stored form holds.
std::unique_ptr<CVND_SectionInst> UsedInstance() {
    auto old = std::make_unique<CVND_SectionInst>();
    FillInstance(*old);
    old->m_vecSeat.resize(5);
    old->set_position("旧");
    old->mutable_midas_param_names().insert("midasT1");
    CVnRect2D box;
    old->GetRect2D(box);
    return old;
}

// The fittings build into the old instance what they give without one:
// every member they set in place is set whole, every other one cleared.
TEST(SectionInstReuse, AFittingBuiltIntoAnOldInstanceGivesANewOnesData) {
    CVND_SectionInst a;
    CVND_SectionInst b;
    FillInstance(a);
    FillInstance(b);
    b.m_vecSeat[0].m_X.SetValue(-40.0);
    b.m_vecValidWidth[0].m_TopPos.SetValue(-20.0);
    static_cast<CVND_SubSection_Rect&>(*b.GetSubSection(0)).m_h.SetValue(300.0);
    for (const bool linear : {true, false}) {
        const auto fit = [&](std::unique_ptr<CVND_SectionInst> spare) {
            return linear ? InterpolateSectionInstLinear(0, &a, 1000, &b, 250, "拟合", std::move(spare))
                          : InterpolateSectionInstSpline({{0, &a}, {1000, &b}}, 250, "拟合", std::move(spare));
        };
        const std::unique_ptr<CVND_SectionInst> fresh = fit(nullptr);
        std::unique_ptr<CVND_SectionInst> old = UsedInstance();
        const CVND_SectionInst* const oldAddress = old.get();
        const CVND_SubSection* const oldRect = old->GetSubSection(0);
        const std::unique_ptr<CVND_SectionInst> reused = fit(std::move(old));
        ASSERT_NE(fresh, nullptr) << linear;
        ASSERT_EQ(reused.get(), oldAddress) << linear;
        EXPECT_EQ(Stored(*reused), Stored(*fresh)) << linear;
        EXPECT_EQ(JsonOf(*reused), JsonOf(*fresh)) << linear;
        EXPECT_EQ(reused->positon(), fresh->positon()) << linear;
        EXPECT_EQ(reused->GetSection(), fresh->GetSection()) << linear;
        EXPECT_EQ(reused->midas_param_names(), fresh->midas_param_names()) << linear;
        EXPECT_EQ(reused->GetKeptRect(), fresh->GetKeptRect()) << linear;
        EXPECT_EQ(reused->xstart(), fresh->xstart()) << linear;
        EXPECT_EQ(reused->total_cross_section(), nullptr) << linear;
        // The rectangle is built into the old one; the outline is cloned.
        ASSERT_EQ(reused->GetSubSectionCount(), 2) << linear;
        EXPECT_EQ(reused->GetSubSection(0), oldRect) << linear;
        EXPECT_EQ(reused->GetSubSection(0)->GetSectionInst(), reused.get()) << linear;
    }
}

}  // namespace
