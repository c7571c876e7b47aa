#include <memory>
#include <vector>

#include <json/value.h>
#include <gtest/gtest.h>

#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"

namespace {

VnModelPreprocessingOptions Properties() {
    VnModelPreprocessingOptions options;
    options.m_bStirrupRegionMesh = true;
    return options;
}

std::unique_ptr<CVND_SubSection_VirtualCrossbeam> Crossbeam(double w, double h, double tt, double tb, double tw,
                                                            double length) {
    auto beam = std::make_unique<CVND_SubSection_VirtualCrossbeam>();
    beam->m_strName = "X";
    beam->m_Width.SetValue(w);
    beam->m_Height.SetValue(h);
    beam->m_TopThickness.SetValue(tt);
    beam->m_BottomThickness.SetValue(tb);
    beam->m_WebThickness.SetValue(tw);
    beam->m_ElementLength.SetValue(length);
    beam->m_Center = CVND_SectionCoor("", 0.0, 0.0, 0);
    return beam;
}

}  // namespace

TEST(VirtualCrossbeam, GivesTheClosedFormsOfItsTwoPlates) {
    auto beam = Crossbeam(1000, 2000, 250, 200, 300, 3000);
    ASSERT_TRUE(beam->CalcProperties(Properties(), {}, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(beam->m_fArea, 450000);
    EXPECT_DOUBLE_EQ(beam->m_fShearAreaY, 450000);
    EXPECT_DOUBLE_EQ(beam->m_fAreaM, 0);
    EXPECT_NEAR(beam->m_fIy, 3.5007e11, 1e7);
    EXPECT_NEAR(beam->m_fIz, 3.75e13, 1e3);
    EXPECT_NEAR(beam->m_fJ, 7.0014e11, 1e7);
    EXPECT_NEAR(beam->m_fShearAreaZ, 4323.95, 0.01);
    EXPECT_NEAR(beam->m_fxC, 0, 1e-9);
    EXPECT_NEAR(beam->m_fyC, 86.11, 0.01);
    // No bounds are given: the distances start from the origin.
    EXPECT_DOUBLE_EQ(beam->m_fUpDistance, -beam->m_fyC);
    EXPECT_DOUBLE_EQ(beam->m_fDownDistance, beam->m_fyC);
    EXPECT_DOUBLE_EQ(beam->m_fKu, -beam->m_fKd);
    EXPECT_DOUBLE_EQ(beam->m_fRou, 0);
    double outer = 0, inner = 1;
    beam->GetPerimeter(outer, inner);
    EXPECT_DOUBLE_EQ(outer, 450);
    EXPECT_DOUBLE_EQ(beam->GetMaxH(), 2000);
}

TEST(VirtualCrossbeam, RefusesEachDimensionInTurn) {
    struct Case {
        double w, h, tt, tb, tw, length;
        const char* message;
    };
    const std::vector<Case> cases = {
        {1000, 0, 250, 200, 300, 3000, "截面\"X\"高度\"0\"应大于0，请检查。"},
        {0, 2000, 250, 200, 300, 3000, "截面\"X\"宽度\"0\"应大于0，请检查。"},
        {1000, 2000, -1, 200, 300, 3000, "截面\"X\"顶板厚度\"-1\"应大于0，请检查。"},
        {1000, 2000, 250, 0, 300, 3000, "截面\"X\"底板厚度\"0\"应大于0，请检查。"},
        {1000, 2000, 250, 200, 0, 3000, "截面\"X\"箱梁腹板厚度\"0\"应大于0，请检查。"},
        {1000, 2000, 250, 200, 300, 0, "截面\"X\"单元长度\"0\"应大于0，请检查。"},
        {1000, 200, 200, 200, 300, 3000, "截面\"X\"顶底板中心距\"0\"应大于0，请检查。"},
    };
    for (const Case& row : cases) {
        CapturingSink sink;
        auto beam = Crossbeam(row.w, row.h, row.tt, row.tb, row.tw, row.length);
        EXPECT_FALSE(beam->CalcProperties(Properties(), {}, nullptr, nullptr)) << row.message;
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, row.message)) << row.message;
        EXPECT_EQ(sink.Messages().size(), 1u);
        EXPECT_DOUBLE_EQ(beam->m_fArea, 0);
    }
    EXPECT_TRUE(Crossbeam(1000, 300, 200, 200, 300, 3000)->CalcProperties(Properties(), {}, nullptr, nullptr));
}

TEST(VirtualCrossbeam, ReadsTheFirstStoredFormWithoutACentre) {
    auto beam = Crossbeam(1000, 2000, 250, 200, 300, 3000);
    beam->m_Center = CVND_SectionCoor("c", 5.0, 6.0, 0);
    const Bytes first = StoreBytes([&](CArchive& ar) {
        beam->CVND_SubSection::Serialize(ar);
        ar << 1;
        for (SectionCoorValue* value : {&beam->m_Width, &beam->m_Height, &beam->m_TopThickness,
                                        &beam->m_BottomThickness, &beam->m_WebThickness, &beam->m_ElementLength})
            value->Serialize(ar);
    });
    CVND_SubSection_VirtualCrossbeam read;
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_DOUBLE_EQ(read.m_TopThickness.GetValue(), 250);
    EXPECT_DOUBLE_EQ(read.m_ElementLength.GetValue(), 3000);
    stored_forms::ExpectSameStoredForms(CVND_SectionCoor(), read.m_Center);

    const CVND_SubSection_VirtualCrossbeam back = ArchiveRoundTrip<CVND_SubSection_VirtualCrossbeam>(
        *beam, [](CVND_SubSection_VirtualCrossbeam& b, CArchive& ar) { b.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(*beam);
}

TEST(VirtualCrossbeam, KeepsItsDimensionsAndCentreInJson) {
    auto beam = Crossbeam(1000, 2000, 250, 200, 300, 3000);
    beam->m_Center = CVND_SectionCoor("c", 5.0, 6.0, 0);
    Json::Value value;
    beam->ToJsonValue(value);
    for (const char* key : {"m_Width", "m_Height", "m_TopThickness", "m_BottomThickness", "m_WebThickness",
                            "m_ElementLength", "m_Center"})
        EXPECT_TRUE(value.isMember(key)) << key;
    CVND_SubSection_VirtualCrossbeam back;
    back.FromJsonValue(value);
    stored_forms::ExpectSameStoredForms(*beam, back);
}

TEST(VirtualCrossbeam, TakesTheElementLengthAtInstallation) {
    CVND_SectionInst instance;
    instance.AddSubSection(Crossbeam(1000, 2000, 250, 200, 300, 1));
    auto rect = std::make_unique<CVND_SubSection_Rect>();
    instance.AddSubSection(std::move(rect));
    instance.AddSubSection(Crossbeam(1000, 2000, 250, 200, 300, 1));
    CVND_SubSection_VirtualCrossbeam::SetElementLength(instance, 1500, 4000);
    for (int i : {0, 2}) {
        const auto* beam = dynamic_cast<const CVND_SubSection_VirtualCrossbeam*>(instance.GetSubSection(i));
        ASSERT_NE(beam, nullptr);
        EXPECT_DOUBLE_EQ(beam->m_ElementLength.GetValue(), 2500);
    }
}

TEST(VirtualCrossbeam, MovesMirrorsAndRefusesASplit) {
    auto beam = Crossbeam(1000, 2000, 250, 200, 300, 3000);
    beam->Move(10, 20);
    beam->MirrirY(0);
    EXPECT_DOUBLE_EQ(beam->m_Center.GetX(), 10);
    EXPECT_DOUBLE_EQ(beam->m_Center.GetY(), -20);
    std::vector<CVnPoint2DEx> points;
    bool solid = false;
    beam->GetEdgeLineData(1, points, solid, nullptr);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_DOUBLE_EQ(points[0].y, -1020);
    EXPECT_DOUBLE_EQ(points[2].y, -820);
    CapturingSink sink;
    EXPECT_TRUE(beam->SplitSection(0, 0, 1, 1, 0, 0));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "虚拟横梁截面不支持梁格自动剖分"));
}
