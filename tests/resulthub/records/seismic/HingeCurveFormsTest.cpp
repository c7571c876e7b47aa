// The moment-curvature parameters, the hinge curves and the stage blocks of
// hinge curves and plastic rotations: what the rotation checks derive, their
// stored forms and their report texts.
#include <gtest/gtest.h>

#include <string>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/seismic/HingeYieldSurface.h"
#include "resulthub/records/seismic/PlasticHingeRecords.h"
#include "resulthub/records/seismic/StagePlasticRotation.h"
#include "support/bytes/DetailFileText.h"

namespace {

using VnData::MomentPhaiParams;
using VnData::PMCurve;

template <class Record>
std::vector<BYTE> Stored(const Record& record) {
    CVnBlockFile file;
    record.Write(&file);
    return file.GetPayload();
}

MomentPhaiParams ThreePointAnalysis() {
    MomentPhaiParams params;
    params.m_nPointCount = 3;
    params.m_dAxialForce = 2.0e6;
    params.m_dAngle = 90.0;
    params.m_vecCurve = {{0.0, 0.0}, {0.006, 3.0e6}, {0.03, 3.6e6}};
    params.m_Yield = {0.004, 2.5e6};
    params.m_Equivalent = {0.006, 3.0e6};
    params.m_Ultimate = {0.03, 3.6e6};
    params.m_dStiffnessFactor = 0.42;
    params.m_dEc = 3.25e10;
    params.m_dEffectiveEI = 5.0e8;
    params.m_dTransformedEI = 1.2e9;
    return params;
}

// (0.03 - 0.006) × 0.5 × 0.9 = 0.0108; 3.0e6 / 0.006 / 2 = 2.5e8.
TEST(HingeCurveForms, AnAnalysisGivesItsAllowedRotationAndEffectiveStiffness) {
    const MomentPhaiParams params = ThreePointAnalysis();
    EXPECT_NEAR(params.GetAllowedRotation(0.9), 0.0108, 1e-15);
    EXPECT_NEAR(params.GetEffectStiffness(2.0), 2.5e8, 1e-6);
    EXPECT_EQ(MomentPhaiParams().GetEffectStiffness(2.0), 0.0);  // no equivalent point yet
    EXPECT_FALSE(params.IsRotatedByY());
}

// 4 + 2 × 8 + 8 + 3 × 16 + 3 × 16 + 4 × 8 = 156 bytes.
TEST(HingeCurveForms, AnAnalysisReadsBackFromItsFormAndATruncatedOneFails) {
    const MomentPhaiParams written = ThreePointAnalysis();
    const std::vector<BYTE> bytes = Stored(written);
    EXPECT_EQ(bytes.size(), 156u);
    CVnBlockFile file(bytes);
    MomentPhaiParams read;
    ASSERT_TRUE(read.Read(&file));
    EXPECT_EQ(file.GetRemaining(), 0u);
    EXPECT_EQ(Stored(read), bytes);
    EXPECT_EQ(read.m_vecCurve[2], VnData::pmPoint(0.03, 3.6e6));

    CVnBlockFile truncated(std::vector<BYTE>(bytes.begin(), bytes.end() - 8));
    EXPECT_FALSE(MomentPhaiParams().Read(&truncated));
}

TEST(HingeCurveForms, AnAnalysisReportsItsCurveAndTheYieldEquivalentAndUltimatePointsInThatOrder) {
    MomentPhaiParams params = ThreePointAnalysis();
    params.m_vecCurve.resize(2);
    const std::string text = DetailFileText([&] { params.Print(); });
    const std::string expected =
        "<点数>3</点数>\n<轴力>2E+06</轴力>\n<角度>90</角度>\n"
        "<有效截面抗弯刚度系数>0.42</有效截面抗弯刚度系数>\n<弹性模量Ec>3.25E+10</弹性模量Ec>\n"
        "<有效截面抗弯刚度>5E+08</有效截面抗弯刚度>\n<换算截面抗弯刚度>1.2E+09</换算截面抗弯刚度>\n"
        "<曲线>\n<Data 名称=\"P-1\" 曲率=\"0\" 弯矩=\"0\"/>\n<Data 名称=\"P-2\" 曲率=\"0.006\" 弯矩=\"3E+06\"/>\n"
        "</曲线>\n<特征点>\n<Data 名称=\"屈服点\" 曲率=\"0.004\" 弯矩=\"2.5E+06\"/>\n"
        "<Data 名称=\"等效点\" 曲率=\"0.006\" 弯矩=\"3E+06\"/>\n<Data 名称=\"极限点\" 曲率=\"0.03\" 弯矩=\"3.6E+06\"/>\n"
        "</特征点>\n";
    EXPECT_EQ(text, expected);
}

PMCurve FittedCurve() {
    PMCurve curve;
    curve.m_vecPM0 = {{-1.2e7, 0.0}, {0.0, 8.5e6}, {4.5e7, 0.0}};
    curve.m_vecPM90 = {{0.0, 6.0e6}};
    curve.m_nFlag = 2;
    curve.m_dP0 = 4.5e7;
    curve.m_dPt = -1.2e7;
    curve.m_dMy0 = 8.5e6;
    curve.m_dMz = 6.0e6;
    curve.m_dSigma = {2.0, -0.5, 1.5, -0.25};
    curve.m_dB = {1.8, -0.4, 1.1, -0.2};
    curve.m_nFitType = 3;
    return curve;
}

TEST(HingeCurveForms, ACurveReadsBackWithItsStateAndFitType) {
    const PMCurve written = FittedCurve();
    const std::vector<BYTE> bytes = Stored(written);
    // Three counts, four points, twelve values, the state and the type.
    EXPECT_EQ(bytes.size(), 3 * 8 + 4 * 16 + 12 * 8 + 2 * 4u);
    CVnBlockFile file(bytes);
    PMCurve read;
    ASSERT_TRUE(read.Read(&file));
    EXPECT_EQ(file.GetRemaining(), 0u);
    EXPECT_EQ(read.m_nFlag, 2);
    EXPECT_EQ(read.m_nFitType, 3);
    EXPECT_TRUE(read.IsDataValid());
    EXPECT_EQ(Stored(read), bytes);
    EXPECT_FALSE(PMCurve().IsDataValid());
}

TEST(HingeCurveForms, ACurvePrintsItsPointsOnOneLineAndItsParametersWithoutBreaks) {
    const std::string text = DetailFileText([] { FittedCurve().Print(); });
    const std::string expected =
        "<PM-0 count=\"3\">\n<Point ID=\"1\" P=\"-1.2E+07\" M=\"0\"/><Point ID=\"2\" P=\"0\" M=\"8.5E+06\"/>"
        "<Point ID=\"3\" P=\"4.5E+07\" M=\"0\"/></PM-0>\n"
        "<PM-90 count=\"1\">\n<Point ID=\"1\" P=\"0\" M=\"6E+06\"/></PM-90>\n"
        "<PM-MM count=\"0\">\n</PM-MM>\n"
        "<参数 类型=\"3\">\n<顶点 P0=\"4.5E+07\" Pt=\"-1.2E+07\" My0=\"8.5E+06\" Mz=\"6E+06\"/>"
        "<系数σ σ=\"2\" σ1=\"-0.5\" σ2=\"1.5\" σ3=\"-0.25\"/><系数b b=\"1.8\" b1=\"-0.4\" b2=\"1.1\" b3=\"-0.2\"/>"
        "</参数>\n";
    EXPECT_EQ(text, expected);
}

TEST(HingeCurveForms, AStageOfHingeCurvesReadsBackFindsByKindAndFramesItsReport) {
    VnData::HingeYieldSurface written;
    written.m_mapTimeHistory["H1"] = FittedCurve();
    written.m_mapPushover[1]["H2"].m_nFlag = 1;
    const std::vector<BYTE> bytes = Stored(written);
    CVnBlockFile file(bytes);
    VnData::HingeYieldSurface read;
    read.Read(&file);
    ASSERT_FALSE(file.IsFailed());
    EXPECT_EQ(file.GetRemaining(), 0u);
    EXPECT_EQ(Stored(read), bytes);

    PMCurve found;
    ASSERT_TRUE(read.Find(0, "H1", found));
    EXPECT_EQ(found.m_dP0, 4.5e7);
    EXPECT_TRUE(read.Find(2, "H2", found));
    EXPECT_FALSE(read.Find(1, "H2", found));
    EXPECT_FALSE(read.Find(3, "H2", found));
    EXPECT_FALSE(read.Find(-1, "H1", found));

    CVnBlockFile truncated(std::vector<BYTE>(bytes.begin(), bytes.end() - 4));
    VnData::HingeYieldSurface partial;
    partial.Read(&truncated);
    EXPECT_TRUE(truncated.IsFailed());

    const std::string text = DetailFileText([&] { read.Print(); });
    const std::size_t history = text.find("<时程>\n<Hinge name=\"H1\">\n<PM-0 count=\"3\">");
    const std::size_t strength = text.find("</位移铰>\n<强度铰>\n<Hinge name=\"H2\">\n");
    EXPECT_EQ(history, 0u);
    EXPECT_NE(strength, std::string::npos);
    const std::string end = "</Hinge>\n</强度铰>\n</PushOver>\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

// A hinge at the left end of element 12 keeps the link -12 and is found by
// it; the right end of element 12 is another record.
TEST(HingeCurveForms, AStageOfRotationsFindsTheLastRecordOfALinkAndReadsBack) {
    VnData::StagePlasticRotation written;
    VnData::PlasticRotationData left;
    left.m_nElementID = -12;
    left.m_bLeft = 1;
    left.m_Rotation.m_dMaxRotY = 0.004;
    VnData::PlasticRotationData right;
    right.m_nElementID = 12;
    right.m_Rotation.m_dMaxRotY = 0.001;
    VnData::PlasticRotationData later = left;
    later.m_Rotation.m_dMaxRotY = 0.005;
    written.m_vecRotation = {left, right, later};

    VnData::PlasticRotation rotation;
    ASSERT_TRUE(written.GetRotation(static_cast<unsigned>(-12), true, rotation));
    EXPECT_EQ(rotation.m_dMaxRotY, 0.005);
    ASSERT_TRUE(written.GetRotation(12, false, rotation));
    EXPECT_EQ(rotation.m_dMaxRotY, 0.001);
    EXPECT_FALSE(written.GetRotation(12, true, rotation));

    const std::vector<BYTE> bytes = Stored(written);
    EXPECT_EQ(bytes.size(), 8 + 3 * (2 * 4 + 4 * 8u));
    CVnBlockFile file(bytes);
    VnData::StagePlasticRotation read;
    read.Read(&file);
    ASSERT_FALSE(file.IsFailed());
    EXPECT_EQ(Stored(read), bytes);

    written.m_vecRotation.resize(1);
    const std::string text = DetailFileText([&] { written.Print(); });
    const std::string start = "<序号 ID=\"1\">\n<单元ID>-12</单元ID>\n<截面位置>左</截面位置>\n<转角>\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    const std::string end = "</转角>\n</序号>\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

}  // namespace
