#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ArchiveErrors.h"
#include "support/CapturingSink.h"
#include "support/bytes/XmlText.h"

namespace {

constexpr double kGirderLength = 20000.0;

CVND_Coeff Row(const char* position, double value) {
    CVND_Coeff row;
    row.m_strPos = position;
    row.m_dValue = value;
    return row;
}

VnCompNodeData NodeRow(const char* position, double millimetres, const char* feature) {
    VnCompNodeData row;
    row.m_strPos = position;
    row.m_dPos = millimetres;
    row.m_sFeatureName = feature;
    return row;
}

// A girder of 20 m along x: a two-point control line, one section over
// its length, two definition rows and the rows computed from them.
class CurveGirder : public CVND_CurveComponent {
public:
    CurveGirder() {
        m_strName = "主梁";
        m_CtrlLine.m_strName = "路线1";
        m_CtrlLine.m_Curve.m_strCurveType = "points";
        m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(kGirderLength, 0, 0)});
        CVND_CompSectionItem section;
        section.m_SectName = "箱梁";
        section.m_StartPos.m_strExpression = "ZD1";
        section.m_EndPos.m_strExpression = "ZD2";
        section.m_dEndPos = kGirderLength;
        m_vecCompSection.push_back(section);
        m_MeshInfo.m_nNum = 4;
        m_LengthType = COMP_LENGTH_CONTROL_LINE;
        m_vecCompNodeDataDefine = {NodeRow("0", 0, "ZD1"), NodeRow("20", kGirderLength, "ZD2")};
        m_vecCompNodeData = m_vecCompNodeDataDefine;
    }

    using CVND_CurveComponent::CalcPositionExpressionValue;
    using CVND_CurveComponent::GetCoeff;
    using CVND_CurveComponent::GetCoeffReporting;
};

TEST(CurveComponentCoeff, StationAndRowPositionsAreBothMillimetres) {
    const CurveGirder girder;
    const std::vector<CVND_Coeff> rising{Row("0", 1), Row("10", 3)};
    const std::vector<CVND_Coeff> falling{Row("10", 3), Row("0", 1)};
    // A row placed by a feature name: ZD2 stands at 20 m.
    const std::vector<CVND_Coeff> named{Row("ZD2-15", 1), Row("10", 3)};
    const struct {
        const char* name;
        const std::vector<CVND_Coeff>& rows;
        double x;
        double expected;
    } cases[] = {
        {"midway", rising, 5000, 2},
        {"at the first row", rising, 0, 1},
        {"before the first row", rising, -3000, 1},
        {"at the last row", rising, 10000, 3},
        {"beyond the last row", rising, 15000, 3},
        {"descending rows up to the first", falling, 5000, 3},
        {"descending rows beyond the first", falling, 12000, 1},
        {"feature name", named, 7500, 2},
    };
    for (const auto& row : cases) EXPECT_DOUBLE_EQ(girder.GetCoeff(row.x, row.rows), row.expected) << row.name;
}

TEST(CurveComponentCoeff, OneRowAnswersEverywhereAndNoRowsAnswerZero) {
    const CurveGirder girder;
    // A single row's expression is never evaluated.
    const std::vector<CVND_Coeff> single{Row("not a formula (", 0.9)};
    for (const double x : {-1e9, 0.0, 5000.0, 1e9}) EXPECT_DOUBLE_EQ(girder.GetCoeff(x, single), 0.9) << x;
    EXPECT_DOUBLE_EQ(girder.GetCoeff(5000, {}), 0.0);
}

TEST(CurveComponentCoeff, AnEmptyListIsReportedAsAnError) {
    const CurveGirder girder;
    CapturingSink sink;
    EXPECT_DOUBLE_EQ(girder.GetCoeffReporting(5000, {}, "异号弯矩影响系数为空，请在结构建模窗口填写。"), 0.0);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "异号弯矩影响系数为空，请在结构建模窗口填写。"));
    sink.Clear();
    EXPECT_DOUBLE_EQ(girder.GetCoeffReporting(5000, {Row("0", 0.9)}, "预应力提高系数为空，请在结构建模窗口填写。"), 0.9);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(CurveComponentCoeff, TheSlotsReadTheSettingsLists) {
    CurveGirder girder;
    girder.m_General.m_dWeightFactor = 1.05;
    girder.m_General.m_vecShearCoeff = {Row("0", 1), Row("10", 3)};
    CapturingSink sink;
    EXPECT_DOUBLE_EQ(girder.GetSelfWeightCoeff(), 1.05);
    EXPECT_DOUBLE_EQ(girder.GetBendingMomentInfluCoeff(5000), 1.0) << "the default row";
    EXPECT_DOUBLE_EQ(girder.GetPrestressIncCoeff(5000), 0.9) << "the default row";
    EXPECT_DOUBLE_EQ(girder.GetShearPhycs(5000), 2);
    EXPECT_DOUBLE_EQ(girder.GetVolumeHoopingRate(5000), 0) << "no rows, no message";
    EXPECT_TRUE(sink.Messages().empty());
    girder.m_General.m_vecPrestressIncCoeff.clear();
    EXPECT_DOUBLE_EQ(girder.GetPrestressIncCoeff(5000), 0);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "预应力提高系数为空，请在结构建模窗口填写。"));
}

TEST(CurveComponentCoeff, PositionExpressionsTakeFeatureNamesInMetres) {
    const CurveGirder girder;
    EXPECT_DOUBLE_EQ(girder.CalcPositionExpressionValue("ZD2+2.5"), 22.5);
    EXPECT_DOUBLE_EQ(girder.CalcPositionExpressionValue("ZD9+2.5"), 2.5);
    EXPECT_DOUBLE_EQ(girder.CalcPositionExpressionValue(""), 0.0);
}

// The design data in the project archive, the computed rows and the
// installed curve in the cache.
TEST(CurveComponentArchive, ProjectAndCacheFormsReadBackTheSameComponent) {
    CurveGirder girder;
    const CDblPoint3 installed = girder.GetRealPoint(5000);
    const Bytes design = StoreBytes([&](CArchive& ar) { girder.Serialize(ar); });
    const Bytes cache = StoreBytes([&](CArchive& ar) { girder.SerializeCacheData(ar); });

    CVND_CurveComponent back;
    EXPECT_EQ(LoadBytes(design, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(back.m_vecCompNodeData.empty());
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { back.SerializeCacheData(ar); }), 0u);
    // The curve stores its segment lengths, which reading drops to refill
    // them on demand: the stores of what was read are those of a curve
    // without them, and read and stored once more they give the same
    // bytes. The JSON document is the one of the girder written.
    const Bytes designAgain = StoreBytes([&](CArchive& ar) { back.Serialize(ar); });
    const Bytes cacheAgain = StoreBytes([&](CArchive& ar) { back.SerializeCacheData(ar); });
    CVND_CurveComponent again;
    EXPECT_EQ(LoadBytes(designAgain, [&](CArchive& ar) { again.Serialize(ar); }), 0u);
    EXPECT_EQ(LoadBytes(cacheAgain, [&](CArchive& ar) { again.SerializeCacheData(ar); }), 0u);
    const Bytes designThird = StoreBytes([&](CArchive& ar) { again.Serialize(ar); });
    const Bytes cacheThird = StoreBytes([&](CArchive& ar) { again.SerializeCacheData(ar); });
    EXPECT_TRUE(designThird == designAgain) << stored_forms::DescribeBytes(designAgain, designThird);
    EXPECT_TRUE(cacheThird == cacheAgain) << stored_forms::DescribeBytes(cacheAgain, cacheThird);
    stored_forms::ExpectSameDocument(stored_forms::JsonOf(girder), stored_forms::JsonOf(back));
    EXPECT_EQ(back.m_CenterLine.m_nScale, 100000);
    EXPECT_NEAR(back.m_CenterLine.GetLength(), kGirderLength, 1e-6);
    const CDblPoint3 read = back.GetRealPoint(5000);
    EXPECT_NEAR(read.x, installed.x, 1e-9);
    EXPECT_NEAR(read.x, 5000, 1e-6);
}

TEST(CurveComponentArchive, AVersionOneCacheKeepsTheInstalledCurve) {
    CurveGirder girder;
    girder.m_vecCompNodeData.clear();
    const Bytes cache = StoreBytes([&](CArchive& ar) { girder.SerializeCacheData(ar); });
    // The base's form, then the curve component's version 1 and an empty
    // row list: the installed curve is not stored.
    const Bytes base = StoreBytes([&](CArchive& ar) { girder.CVND_Component::SerializeCacheData(ar); });
    const Bytes versionOne = base + ByteBuilder().Int32(1).Int32(0).bytes();
    ASSERT_EQ(cache.substr(0, base.size()), base);

    CurveGirder back;
    back.m_CenterLine = girder.m_CtrlLine.m_Curve;
    EXPECT_EQ(LoadBytes(versionOne, [&](CArchive& ar) { back.SerializeCacheData(ar); }), 0u);
    EXPECT_NEAR(back.m_CenterLine.GetLength(), kGirderLength, 1e-6);
    EXPECT_TRUE(back.m_vecCompNodeData.empty());
}

TEST(CurveComponentArchive, VersionsOfALaterBuildAreRefused) {
    CurveGirder girder;
    const Bytes base = StoreBytes([&](CArchive& ar) { girder.CVND_Component::Serialize(ar); });
    const Bytes baseCache = StoreBytes([&](CArchive& ar) { girder.CVND_Component::SerializeCacheData(ar); });
    CVND_CurveComponent back;
    EXPECT_TRUE(RaisesArchiveError(base + ByteBuilder().Int32(2).bytes(), [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(RaisesArchiveError(baseCache + ByteBuilder().Int32(3).bytes(),
                                   [&](CArchive& ar) { back.SerializeCacheData(ar); }));
}

TEST(CurveComponentJson, KeepsTheControlLineAndTheDefinitionRows) {
    CurveGirder girder;
    Json::Value value;
    girder.ToJsonValue(value);
    EXPECT_TRUE(value.isMember("m_CtrlLine"));
    EXPECT_TRUE(value["m_CtrlLine"].isNull());
    EXPECT_EQ(value["m_LengthType"].asInt(), COMP_LENGTH_CONTROL_LINE);
    EXPECT_EQ(value["m_vecCompSection"].size(), 1u);

    CVND_CurveComponent back;
    back.FromJsonValue(value);
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(back));
    EXPECT_EQ(back.m_CtrlLine.m_strName, "路线1");
    EXPECT_NEAR(back.m_CtrlLine.m_Curve.GetLength(), kGirderLength, 1e-6);
}

// JSON written before the control line and the definition rows had keys
// leaves them as the reading component holds them.
TEST(CurveComponentJson, JsonWithoutTheAddedKeysReadsAsBefore) {
    CurveGirder girder;
    Json::Value value;
    girder.ToJsonValue(value);
    value.removeMember("m_CtrlLine.m_Curve");
    value.removeMember("m_CtrlLine.m_strName");
    value.removeMember("m_vecCompNodeDataDefine");
    CurveGirder reader;
    reader.m_CtrlLine.m_strName = "路线2";
    reader.m_vecCompNodeDataDefine.pop_back();
    reader.m_vecCompSection.clear();
    reader.FromJsonValue(value);
    EXPECT_EQ(reader.m_CtrlLine.m_strName, "路线2");
    EXPECT_EQ(reader.m_vecCompNodeDataDefine.size(), 1u);
    EXPECT_EQ(reader.m_vecCompSection.size(), 1u);
}

// A girder kept as JSON keeps what its rows say beyond the first keys: the
// sections, their fit, joints on the right, betas, local axes.
TEST(CurveComponentJson, DefinitionRowsKeepTheirSectionsJointsAndAxes) {
    CurveGirder girder;
    VnCompNodeData& row = girder.m_vecCompNodeDataDefine.front();
    row.m_strLeftSection = "端截面";
    row.m_strRightSection = "墩顶";
    row.m_nFitMode = 2;
    row.m_strRightSectPos = "0.5";
    row.m_sConsStageName2 = "J1";
    row.m_dSuppordWidth2 = 800;
    row.m_dLeftBeta = 1.5;
    row.m_strSectVarName = "h1";
    row.m_bLocCoordSys = 1;
    row.m_ptLocOrigin = CDblPoint3(1, 2, 3);
    row.m_vLocAxisX = {0, 1, 0};
    row.m_vecSectPosVariable = {CVND_SectPosVariable("H", 2.5)};
    row.m_vecPolyPoint = {CDblPoint(1, 2), CDblPoint(3, 4)};
    Json::Value value;
    girder.ToJsonValue(value);
    const Json::Value& written = value["m_vecCompNodeDataDefine"][0];
    EXPECT_EQ(written["m_strRightSection"].asString(), "墩顶");

    CVND_CurveComponent back;
    back.FromJsonValue(value);
    ASSERT_EQ(back.m_vecCompNodeDataDefine.size(), 2u);
    stored_forms::ExpectSameDocument(written, stored_forms::JsonOf(back.m_vecCompNodeDataDefine.front()));
    EXPECT_EQ(back.m_vecCompNodeDataDefine.front().m_vecPolyPoint.size(), 2u);

    // A row written with the first keys only leaves the rest as it was.
    Json::Value firstKeysOnly;
    for (const char* key : {"m_strPos", "m_sFeatureName", "m_dPos"}) firstKeysOnly[key] = written[key];
    VnCompNodeData reader = row;
    reader.FromJsonValue(firstKeysOnly);
    stored_forms::ExpectSameDocument(written, stored_forms::JsonOf(reader));
}

TEST(CurveComponentCopy, CopiesTheDesignDataAndComparesEveryPart) {
    CurveGirder girder;
    girder.GetRealPoint(0);
    CVND_CurveComponent copy;
    copy.Copy(girder);
    stored_forms::ExpectSameStoredForms<CVND_CurveComponent>(girder, copy);
    EXPECT_TRUE(girder.IsDataSame(copy));
    // The installed curve is not copied: the copy sets up its own.
    EXPECT_EQ(copy.m_CenterLine.GetControlPointSize(), 0);

    const struct {
        const char* name;
        void (*change)(CVND_CurveComponent&);
    } changes[] = {
        {"control line name", [](CVND_CurveComponent& c) { c.m_CtrlLine.m_strName = "路线2"; }},
        {"control line point", [](CVND_CurveComponent& c) {
             c.m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(kGirderLength, 1, 0)});
         }},
        {"section", [](CVND_CurveComponent& c) { c.m_vecCompSection[0].m_SectName = "T梁"; }},
        {"mesh settings", [](CVND_CurveComponent& c) { c.m_MeshInfo.m_nNum = 5; }},
        {"length type", [](CVND_CurveComponent& c) { c.m_LengthType = 0; }},
        {"definition row", [](CVND_CurveComponent& c) { c.m_vecCompNodeDataDefine[1].m_sFeatureName = "ZD3"; }},
        {"computed rows", [](CVND_CurveComponent& c) { c.m_vecCompNodeData.pop_back(); }},
        {"name", [](CVND_CurveComponent& c) { c.m_strName = "次梁"; }},
    };
    for (const auto& row : changes) {
        CVND_CurveComponent changed;
        changed.Copy(girder);
        row.change(changed);
        EXPECT_FALSE(changed.IsDataSame(girder)) << row.name;
    }
}

TEST(CurveComponentXml, WritesTheBasicInformationElement) {
    const CurveGirder girder;
    const std::string body = XmlBody([&](CXmlFileWriter& writer) { girder.ExportXmlFile(&writer); });
    EXPECT_EQ(body.find("<基本信息>"), 0u) << body;
    EXPECT_NE(body.find("</基本信息>"), std::string::npos) << body;
}

// Every query finds the installed curve either not yet set up or whole:
// parallel post-processing queries on a fresh component agree.
TEST(CurveComponentRealPoint, ParallelQueriesSetUpTheInstalledCurveOnce) {
    for (int round = 0; round < 20; ++round) {
        CurveGirder girder;
        constexpr int kThreads = 8;
        std::vector<CDblPoint3> points(kThreads);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] { points[i] = girder.GetRealPointWithExtend(2500.0 * i); });
        for (std::thread& thread : threads) thread.join();
        for (int i = 0; i < kThreads; ++i) ASSERT_NEAR(points[i].x, 2500.0 * i, 1e-6) << i;
        EXPECT_EQ(girder.m_CenterLine.m_strCurveDir, "L");
    }
    CurveGirder beyond;
    EXPECT_NEAR(beyond.GetRealPointWithExtend(kGirderLength + 500).x, kGirderLength + 500, 1e-6);
    EXPECT_NEAR(beyond.GetRealPoint(kGirderLength + 500).x, kGirderLength, 1e-6);
}

}  // namespace
