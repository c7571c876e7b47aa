#include <gtest/gtest.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/sections/SectionInstFixture.h"

namespace {

using section_inst_fixture::FillInstance;
using section_inst_fixture::RectPart;

Bytes StoredInstData(CVND_SectionInst& instance) {
    return StoreBytes([&](CArchive& ar) { instance.Serialize(ar); });
}

TEST(SectionInstData, CopyIsDeepAndSharesTheLinks) {
    CVNM_SynModel model;
    CVND_Component component;
    CVND_Section templateSection;
    CVND_SectionInst instance;
    FillInstance(instance);
    instance.SetModel(&model);
    instance.SetComponent(&component);
    instance.SetSection(&templateSection);
    instance.set_position("L/2");
    instance.set_midas_param_flag(0);
    instance.mutable_midas_param_names().insert("midasT1");
    CVnRect2D box;
    instance.GetRect2D(box);

    CVND_SectionInst copy;
    copy.AddSubSection(RectPart("旧", 0, 0, 1, 1, 1));
    copy.Copy(instance);
    // Every stored member is copied.
    EXPECT_EQ(StoredInstData(copy), StoredInstData(instance));
    EXPECT_TRUE(copy.IsEqual(instance));
    EXPECT_NE(copy.GetSubSection(0), instance.GetSubSection(0));
    EXPECT_EQ(copy.GetSubSection(0)->GetSectionInst(), &copy);
    EXPECT_EQ(copy.GetSubSection(0)->GetComponent(), &component);
    EXPECT_NE(copy.m_vecRib[0].get(), instance.m_vecRib[0].get());
    EXPECT_NE(copy.total_cross_section(), instance.total_cross_section());
    EXPECT_NE(copy.cross_section_sums()[0].get(), instance.cross_section_sums()[0].get());
    EXPECT_EQ(copy.GetModel(), &model);
    EXPECT_EQ(copy.GetComponent(), &component);
    EXPECT_EQ(copy.GetSection(), &templateSection);
    EXPECT_EQ(copy.positon(), "L/2");
    EXPECT_EQ(copy.midas_param_flag(), 0);
    EXPECT_EQ(copy.midas_param_names(), instance.midas_param_names());
    EXPECT_EQ(copy.GetKeptRect(), box);
    EXPECT_TRUE(copy.origin_subsections().empty());

    CVND_SubSection* held = instance.GetSubSection(0);
    instance.Copy(instance);
    EXPECT_EQ(instance.GetSubSection(0), held);
    EXPECT_EQ(instance.GetSubSectionCount(), 2);
}

TEST(SectionInstData, EqualityAsksEverySubSectionPair) {
    const auto make = [](const char* name, int parts) {
        auto instance = std::make_unique<CVND_SectionInst>();
        instance->m_Basic.SetName(name);
        for (int i = 0; i < parts; ++i) instance->AddSubSection(RectPart("R", 0, 0, 200, 100, i == 0));
        return instance;
    };
    EXPECT_TRUE(make("S", 0)->IsEqual(*make("S", 0)));
    EXPECT_TRUE(make("S", 2)->IsEqual(*make("S", 2)));
    EXPECT_FALSE(make("S", 2)->IsEqual(*make("T", 2)));
    EXPECT_FALSE(make("S", 2)->IsEqual(*make("S", 1)));
    auto wider = make("S", 2);
    static_cast<CVND_SubSection_Rect*>(wider->GetSubSection(1))->m_l.SetValue(300.0);
    EXPECT_FALSE(wider->IsEqual(*make("S", 2)));
    // A missing sub-section is never equal, not even to another missing one.
    auto first = make("S", 1);
    auto second = make("S", 1);
    first->m_vecSubSection.emplace_back();
    second->m_vecSubSection.emplace_back();
    EXPECT_FALSE(first->IsEqual(*second));
}

TEST(SectionInstData, ClearingDeletesEveryOwnedSubSectionOnce) {
    CVND_SectionInst instance;
    FillInstance(instance);
    // The same sub-section twice in a row is deleted once.
    CVND_SubSection* twice = instance.GetSubSection(1);
    instance.m_vecSubSection.emplace_back(twice);
    instance.ClearSubSections();
    EXPECT_TRUE(instance.m_vecSubSection.empty());
    EXPECT_EQ(instance.total_cross_section(), nullptr);
    EXPECT_TRUE(instance.cross_section_sums().empty());
    EXPECT_TRUE(instance.construct_stage_sectional_properties().empty());
    EXPECT_EQ(instance.m_vecRib.size(), 2u);
    instance.Clear();
    EXPECT_TRUE(instance.m_vecRib.empty());

    instance.m_VarList.resize(1);
    instance.m_vecPosVar.resize(1);
    instance.ClearSectionTemplateBuffer();
    EXPECT_TRUE(instance.m_VarList.empty());
    EXPECT_TRUE(instance.m_vecPosVar.empty());
}

TEST(SectionInstData, SubSectionsFollowTheComponent) {
    CVND_Component component;
    CVND_SectionInst instance;
    instance.m_vecSubSection.push_back(RectPart("A", 0, 0, 1, 1, 1));
    instance.m_vecSubSection.emplace_back();
    instance.SetComponent(&component);
    EXPECT_EQ(instance.GetComponent(), &component);
    EXPECT_EQ(instance.GetSubSection(0)->GetComponent(), &component);
    EXPECT_EQ(instance.GetSubSection(0)->GetSectionInst(), &instance);
    instance.SetComponent(nullptr);
    EXPECT_EQ(instance.GetSubSection(0)->GetComponent(), nullptr);
}

TEST(SectionInstData, FlagsReadTheKindShapeAndSettings) {
    struct Case {
        int kind;
        int shape;
        bool corrugatedFlag;
        int corrugatedWebs;
        bool grillage, numerical, composite, buildup, corrugated;
    };
    const Case cases[] = {
        {7, 0, false, 0, false, false, false, false, false},
        {-1, 1, false, 0, true, false, true, false, false},
        {-999, 2, true, 0, false, true, false, true, false},
        {7, 3, true, 1, false, false, false, false, true},
        {7, 3, false, 1, false, false, false, false, false},
    };
    for (const Case& row : cases) {
        CVND_SectionInst instance;
        instance.m_nSectionKind = row.kind;
        instance.set_shape(row.shape);
        instance.m_bCorrugatedWebSection = row.corrugatedFlag;
        instance.m_vecCorrugatedWeb.resize(static_cast<size_t>(row.corrugatedWebs));
        EXPECT_EQ(instance.IsGrillageSection(), row.grillage) << row.kind;
        EXPECT_EQ(instance.IsNumericalCrossSection(), row.numerical) << row.kind;
        EXPECT_EQ(instance.IsCompositeSection(), row.composite) << row.shape;
        EXPECT_EQ(instance.IsBuildupSection(), row.buildup) << row.shape;
        EXPECT_EQ(instance.IsCorrugatedSteelWebSection(), row.corrugated) << row.shape;
    }
    CVND_SectionInst instance;
    EXPECT_EQ(instance.m_nSectionKind, 7);
    EXPECT_EQ(instance.midas_param_flag(), -1);
    instance.SetVertSection(1);
    EXPECT_EQ(instance.IsMainSectionVertical(), 1);
}

}  // namespace
