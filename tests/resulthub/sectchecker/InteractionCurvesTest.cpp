// The interaction curves of a hinge's section and the yield surface fitted
// to them, with the messages and the fail file of curves that cannot be
// computed.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "resulthub/records/seismic/PlasticHingeRecords.h"
#include "resulthub/sectchecker/SeismicSectionFixture.h"
#include "support/TempFolder.h"

namespace {

TEST(InteractionCurves, FitOfEmptyCurvesKeepsTheParameters) {
    VnData::PMCurve curve;
    curve.m_dP0 = 5.0;
    curve.m_dSigma = {1.0, 2.0, 3.0, 4.0};
    curve.m_nFlag = 2;
    EXPECT_FALSE(curve.UpdateFactor());
    EXPECT_DOUBLE_EQ(curve.m_dP0, 5.0);
    EXPECT_EQ(curve.m_dSigma, (std::array<double, 4>{1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(curve.m_nFlag, 2);
}

TEST(InteractionCurves, PlateYieldCurvesAndTheirSurface) {
    SeismicPlateFixture fixture;
    VnData::PMCurve curve;
    ASSERT_TRUE(fixture.checker.GetPMMCurve(1, "铰1", &fixture.section, true, nullptr, curve));
    // The program's sign: compression positive, from the squash load of
    // 345 MPa x 80000 mm² down to the tensile capacity.
    ASSERT_EQ(curve.m_vecPM0.size(), 21u);
    EXPECT_DOUBLE_EQ(curve.m_vecPM0.front().x, 2.76e7);
    EXPECT_DOUBLE_EQ(curve.m_vecPM0.back().x, -2.76e7);
    EXPECT_NEAR(curve.m_vecPM0[10].y, 2.748909e6, 30.0);
    EXPECT_EQ(curve.m_vecPM90.size(), 21u);
    EXPECT_EQ(curve.m_vecMM.size(), 30u);
    EXPECT_NEAR(curve.m_vecMM[0].x, 2.748909e6, 30.0);
    // The fitted vertices: the axial capacities and the moments at no
    // axial force (the fit's own means of its curves).
    EXPECT_GT(curve.m_dP0, 0.0);
    EXPECT_GT(curve.m_dMy0, 0.0);
    EXPECT_GT(curve.m_dMz, 0.0);
}

TEST(InteractionCurves, SectionWithoutSteelHasNoYieldCurves) {
    SeismicFillFixture fixture;
    VnData::PMCurve curve;
    EXPECT_FALSE(fixture.checker.GetPMMCurve(1, "铰1", &fixture.section, true, nullptr, curve));
    EXPECT_TRUE(fixture.sink.Contains(hostlink::kMessageError, "单元[7]左截面不能计算PM曲线,可能是没有钢筋"));
    EXPECT_TRUE(curve.m_vecPM0.empty());
}

// The strength curves need the ultimate core, which the engine does not
// carry: every curve is missing, no fit is made, the check fails and the
// engine's input goes into the fail file.
TEST(InteractionCurves, MissingCurvesFailAndLeaveTheFailFile) {
    TempFolder folder;
    SeismicFillFixture fixture;
    fixture.section.m_vecBars = {SectionFillBar(1, 40, 4)};
    fixture.checker.m_strOutFolder = CString(folder.path().string());
    VnData::PMCurve curve;
    curve.m_dP0 = 7.0;
    EXPECT_FALSE(fixture.checker.GetPMMCurve(1, "铰1", &fixture.section, false, nullptr, curve));
    for (const char* message : {"单元[7]左截面不能计算PM_0曲线", "单元[7]左截面不能计算PM_90曲线",
                                "单元[7]左截面不能计算MM曲线"}) {
        EXPECT_TRUE(fixture.sink.Contains(hostlink::kMessageError, message)) << CString(message);
    }
    EXPECT_TRUE(curve.m_vecMM.empty());
    EXPECT_DOUBLE_EQ(curve.m_dP0, 7.0);
    const std::filesystem::path failFile =
        folder.path() / codepage::GbkToUtf8(CString("FailGetPMMCurve单元[7]截面[左].txt").str());
    ASSERT_TRUE(std::filesystem::exists(failFile));
    EXPECT_GT(std::filesystem::file_size(failFile), 0u);
}

}  // namespace
