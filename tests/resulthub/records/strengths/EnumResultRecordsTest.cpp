// The exhaustive method's blocks: their stored form, sorts, report text and
// drawing, with values chosen by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/IntVector.h"
#include "resulthub/records/strengths/EnumCrackWidth.h"
#include "resulthub/records/strengths/EnumNormalStrength.h"
#include "support/combination/AxialMomentForce.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/DetailFileText.h"
#include "support/bytes/DxfAudit.h"
#include "support/bytes/DxfContents.h"
#include "support/TempFolder.h"

using VnData::Crack;
using VnData::EnumCrackWidth;
using VnData::EnumNormalStrength;
using VnData::EnumSummaryStrength;
using VnData::Force;
using VnData::Point3D;
using VnData::Polygon;

namespace {

Crack EnumCrackOf(double top, double bottom, double left, double right) {
    Crack crack;
    crack.m_dWidth[0] = top;
    crack.m_dWidth[1] = bottom;
    crack.m_dWidth[2] = left;
    crack.m_dWidth[3] = right;
    return crack;
}

EnumSummaryStrength EnumSummaryOf(int point, double safety) {
    EnumSummaryStrength summary;
    summary.m_nCombID = point;
    summary.m_Strength.m_dSafetyX = safety;
    summary.m_Strength.m_N1 = 100.0 * point;
    return summary;
}

// A block with every list filled: two single cases, three combinations
// with their amplified forces, a triangle face of three vertices and two
// strengths.
EnumNormalStrength FilledEnumStrength() {
    EnumNormalStrength block;
    block.m_mapCaseForce["结构重力"] = AxialMomentForce(-1000, 400, 0);
    block.m_mapCaseForce["梯度温度"] = AxialMomentForce(0, 50, 0);
    for (int i = 0; i < 3; ++i) {
        block.m_vecCombForce.push_back(AxialMomentForce(-1200 + i, 480 + i, 0));
        block.m_vecAmplifyForce.push_back(AxialMomentForce(-1200 + i, 500 + i, 0));
        block.m_vecHullForce.push_back(AxialMomentForce(-1200 + i, 480 + i, 0));
        block.m_mapHullVertex[i] = Point3D(-1200 + i, 480 + i, 0);
    }
    block.m_vecHullFace.push_back(Polygon());
    block.m_vecHullFace.back().m_vecVertexID = {0, 1, 2};
    block.m_vecStrength = {EnumSummaryOf(1, 1.8), EnumSummaryOf(2, 1.3)};
    block.m_Surface.m_vecLatitude.resize(1);
    block.m_Surface.m_vecLatitude[0].m_vecPoint = {Point3D(1, 2, 3), Point3D(4, 5, 6)};
    return block;
}

}  // namespace

TEST(EnumRecords, AFaceJoinsItsIdsAndStoresThemAsAnIntList) {
    Polygon face;
    CString text = "old";
    face.ToString(text);
    EXPECT_EQ(text, "");
    face.m_vecVertexID = {3, 7, 12};
    face.ToString(text);
    EXPECT_EQ(text, "3;7;12");
    EXPECT_EQ(DetailFileText([&] { face.Print(); }), "<Data Vertex=\"3;7;12\"/>\n");

    CVnBlockFile file;
    EXPECT_EQ(VnData::WriteVector(&file, face.m_vecVertexID), 3u);
    // 64-bit count, then three 32-bit ints.
    EXPECT_EQ(file.GetPayload().size(), 8u + 3 * 4u);
    CVnBlockFile stored(file.GetPayload());
    std::vector<int> read = {9, 9, 9, 9, 9};
    EXPECT_EQ(VnData::ReadVector(&stored, read), 3u);
    EXPECT_EQ(read, face.m_vecVertexID);

    // A count the block cannot hold fails it and sizes nothing.
    std::vector<BYTE> corrupted = file.GetPayload();
    corrupted[7] = 0x40;
    CVnBlockFile bad(corrupted);
    EXPECT_EQ(VnData::ReadVector(&bad, read), 0u);
    EXPECT_TRUE(bad.IsFailed());
    EXPECT_TRUE(read.empty());
}

TEST(EnumRecords, TheCrackEnvelopeTakesTheWidestCrackOfEachEdge) {
    EnumCrackWidth block;
    block.GetSorted();
    for (const auto& edge : block.m_CrackEnvelope) {
        EXPECT_EQ(edge.m_nIndex, 0);
        EXPECT_EQ(edge.m_Crack, Crack());
    }
    block.m_vecCrack = {EnumCrackOf(0.10, 0.20, 0.05, 0.00), EnumCrackOf(0.15, 0.10, 0.05, 0.02),
                        EnumCrackOf(0.12, 0.30, 0.01, 0.01)};
    block.GetSorted();
    EXPECT_EQ(block.m_CrackEnvelope[0].m_nIndex, 1);
    EXPECT_EQ(block.m_CrackEnvelope[1].m_nIndex, 2);
    EXPECT_TRUE(block.m_CrackEnvelope[2].m_nIndex == 0 || block.m_CrackEnvelope[2].m_nIndex == 1);
    EXPECT_EQ(block.m_CrackEnvelope[3].m_nIndex, 1);
    EXPECT_EQ(block.m_CrackEnvelope[1].m_Crack, block.m_vecCrack[2]);
    EXPECT_DOUBLE_EQ(block.m_CrackEnvelope[2].m_Crack.m_dWidth[2], 0.05);
}

TEST(EnumRecords, TheGoverningStrengthIsTheSmallestSafetyFactor) {
    EnumNormalStrength block;
    EnumSummaryStrength out = EnumSummaryOf(99, 7.0);
    block.GetResult(out);
    EXPECT_EQ(out.m_nCombID, 99);

    block.m_vecStrength = {EnumSummaryOf(1, 2.5), EnumSummaryOf(2, 0.9), EnumSummaryOf(3, 1.4), EnumSummaryOf(4, 3.0)};
    block.Sort();
    block.GetResult(out);
    EXPECT_EQ(out.m_nCombID, 2);
    EXPECT_DOUBLE_EQ(out.m_Strength.m_dSafetyX, 0.9);
    std::vector<int> order;
    for (const EnumSummaryStrength& entry : block.m_vecStrength) order.push_back(entry.m_nCombID);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 4}));

    std::vector<EnumSummaryStrength> byPoint;
    block.SortbyCombID(byPoint);
    order.clear();
    for (const EnumSummaryStrength& entry : byPoint) order.push_back(entry.m_nCombID);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(EnumRecords, ReadingReplacesTheListsAndResetsOnlyTheStoredKeys) {
    const EnumNormalStrength written = FilledEnumStrength();
    EnumNormalStrength read;
    read.m_vecCombForce.resize(7);
    read.m_vecStrength.resize(5);
    read.m_mapCaseForce["风荷载"] = AxialMomentForce(1, 2, 3);
    read.m_mapCaseForce["结构重力"] = AxialMomentForce(9, 9, 9);
    read.m_mapHullVertex[40] = Point3D(1, 1, 1);
    ASSERT_TRUE(RereadBlock(written, read));
    EXPECT_EQ(read.m_vecCombForce, written.m_vecCombForce);
    EXPECT_EQ(read.m_vecAmplifyForce, written.m_vecAmplifyForce);
    EXPECT_EQ(read.m_vecHullForce, written.m_vecHullForce);
    EXPECT_EQ(read.m_vecHullFace, written.m_vecHullFace);
    ASSERT_EQ(read.m_vecStrength.size(), 2u);
    EXPECT_EQ(read.m_vecStrength[1].m_nCombID, 2);
    EXPECT_EQ(read.m_vecStrength[1].m_Strength, written.m_vecStrength[1].m_Strength);
    EXPECT_EQ(read.m_Surface.m_vecLatitude.size(), 1u);
    EXPECT_EQ(read.m_mapCaseForce.size(), 3u);
    EXPECT_EQ(read.m_mapCaseForce.at("结构重力"), written.m_mapCaseForce.at("结构重力"));
    EXPECT_EQ(read.m_mapCaseForce.at("风荷载"), AxialMomentForce(1, 2, 3));
    EXPECT_EQ(read.m_mapHullVertex.size(), 4u);
    EXPECT_DOUBLE_EQ(read.m_mapHullVertex.at(2).y, 482.0);

    EnumCrackWidth cracks;
    cracks.m_vecCombForce = {AxialMomentForce(-10, 20, 0), AxialMomentForce(-10, 5, 0)};
    cracks.m_vecQuasiForce = {AxialMomentForce(-10, 12, 0), AxialMomentForce(-10, 3, 0)};
    cracks.m_vecCrack = {EnumCrackOf(0.1, 0.2, 0, 0), EnumCrackOf(0.05, 0.01, 0, 0)};
    cracks.GetSorted();
    EnumCrackWidth crackRead;
    crackRead.m_vecQuasiForce.resize(9);
    ASSERT_TRUE(RereadBlock(cracks, crackRead));
    EXPECT_EQ(crackRead.m_vecCombForce, cracks.m_vecCombForce);
    EXPECT_EQ(crackRead.m_vecQuasiForce, cracks.m_vecQuasiForce);
    EXPECT_EQ(crackRead.m_vecCrack, cracks.m_vecCrack);
    EXPECT_EQ(crackRead.m_CrackEnvelope[0].m_nIndex, 0);
    EXPECT_EQ(crackRead.m_CrackEnvelope[1].m_Crack, cracks.m_vecCrack[0]);

    // A block cut short fails.
    CVnBlockFile shortBlock = Truncated(BlockOf(written));
    EnumNormalStrength partial;
    partial.Read(&shortBlock);
    EXPECT_TRUE(shortBlock.IsFailed());
}

TEST(EnumRecords, TheTextFormPairsTheForceTablesOnlyForEqualLengths) {
    EnumNormalStrength block = FilledEnumStrength();
    CString text;
    block.Print(text);
    const std::string all = text.str();
    EXPECT_EQ(all.rfind("单项内力: 2\n", 0), 0u);
    EXPECT_NE(all.find("\n组合内力: 3\n"), std::string::npos);
    EXPECT_NE(all.find(" N1 "), std::string::npos);
    CString row;
    row.Format("%15d %30G %30G %30G %30G %30G %30G\n", 2, -1199.0, 481.0, 0.0, -1199.0, 501.0, 0.0);
    EXPECT_NE(all.find(row.str()), std::string::npos);
    row.Format("%15d         %s\n", 1, "0;1;2");
    EXPECT_NE(all.find("\n凸包面域: 1\n"), std::string::npos);
    EXPECT_NE(all.find(row.str()), std::string::npos);

    block.m_vecAmplifyForce.pop_back();
    CString unpaired;
    block.Print(unpaired);
    // The combination part keeps its count line and goes straight on to the hull.
    EXPECT_NE(unpaired.str().find("\n组合内力: 3\n\n凸包内力: 3\n"), std::string::npos);

    EnumCrackWidth cracks;
    cracks.m_vecCombForce = {AxialMomentForce(-10, 20, 0)};
    cracks.m_vecQuasiForce = {AxialMomentForce(-10, 12, 0)};
    CString crackText = "前文\n";
    cracks.Print(crackText);
    CString expected = "前文\n单项内力: 0\n";
    expected.AppendFormat("%15s %30s %30s %30s %30s\n", "ID", "Case", "N", "My", "Mz");
    expected.AppendFormat("\n组合内力: %d\n", 1);
    expected.AppendFormat("%15s %30s %30s %30s %30s %30s %30s\n", "ID", "N", "My", "Mz", "N1", "My1", "Mz1");
    expected.AppendFormat("%15d %30G %30G %30G %30G %30G %30G\n", 1, -10.0, 20.0, 0.0, -10.0, 12.0, 0.0);
    EXPECT_EQ(crackText, expected);
}

TEST(EnumRecords, TheReportFormsCloseTheHullForcesAndStrengthsWithoutALineEnd) {
    EnumNormalStrength block = FilledEnumStrength();
    block.m_mapCaseForce.erase("梯度温度");
    block.m_vecHullForce.resize(1);
    block.m_mapHullVertex.erase(1);
    block.m_mapHullVertex.erase(2);
    block.m_vecStrength.resize(1);
    block.m_vecStrength[0].m_Strength.m_bOK = 0;
    const std::string report = DetailFileText([&] { block.Print(); });
    CString strength;
    strength.Format("<F CombID=\"1\" N1=\"100\" My1=\"0\" Mz1=\"0\" N2=\"0\" My2=\"0\" Mz2=\"0\" 安全系数=\"1.8\" "
                    "验算结论=\"NO\"/>\n");
    const std::string expected = std::string(CString("<单项内力>\n<F 工况名称=\"结构重力\" N=\"-1000\" My=\"400\" Mz=\"0\"/>\n"
                                                     "</单项内力>\n<凸包内力>\n<F N=\"-1200\" My=\"480\" Mz=\"0\"/>\n"
                                                     "</凸包内力><凸包面>\n<顶点>\n"
                                                     "<Point ID=\"0\" x=\"-1200\" y=\"480\" z=\"0\"/>\n</顶点>\n<面域>\n"
                                                     "<Data Vertex=\"0;1;2\"/>\n</面域>\n</凸包面>\n<承载力>\n")
                                                 .str()) +
                                 strength.str() + CString("</承载力>").str();
    EXPECT_EQ(report.substr(0, expected.size()), expected);

    EnumCrackWidth cracks;
    cracks.m_vecCombForce = {AxialMomentForce(-10, 20, 0)};
    cracks.m_vecQuasiForce = {AxialMomentForce(-10, 12, 0)};
    cracks.m_vecCrack = {EnumCrackOf(0.1, 0.2, 0, 0)};
    cracks.GetSorted();
    const std::string crackReport = DetailFileText([&] { cracks.Print(); });
    const std::string crackTags = CString("<组合内力>\n<F N=\"-10\" My=\"20\" Mz=\"0\" N1=\"-10\" My1=\"12\" Mz1=\"0\" />\n"
                                          "</组合内力><裂缝>\n<C 上侧=\"0.1\" 下侧=\"0.2\" 左侧=\"0\" 右侧=\"0\"/>\n</裂缝>"
                                          "<裂缝包络>\n<C 上侧=\"0.1\" 下侧=\"0.2\" 左侧=\"0\" 右侧=\"0\" />\n")
                                      .str();
    EXPECT_NE(crackReport.find(crackTags), std::string::npos) << crackReport;
    // Unequal lists print no force rows.
    cracks.m_vecQuasiForce.clear();
    EXPECT_NE(DetailFileText([&] { cracks.Print(); }).find(CString("<组合内力>\n</组合内力>").str()), std::string::npos);
}

// Eight faces of a cube of edge 1000 and a surface of 10 latitudes of 24
// points: 8 + 10 + 24 closed 3-D polylines on layer "0" in colour 7, the
// hull vertices at their (N, My, Mz).
TEST(EnumRecords, AStrengthBlockDrawsItsHullFacesAndItsSurface) {
    EnumNormalStrength block;
    for (int id = 0; id < 8; ++id) {
        block.m_mapHullVertex[id] = Point3D(id & 1 ? 1000 : 0, id & 2 ? 1000 : 0, id & 4 ? 1000 : 0);
    }
    const std::vector<std::vector<int>> faces = {{0, 1, 3}, {0, 3, 2}, {4, 5, 7}, {4, 7, 6},
                                                 {0, 1, 5}, {0, 5, 4}, {2, 3, 7}, {2, 7, 6}};
    for (const auto& ids : faces) block.m_vecHullFace.emplace_back().m_vecVertexID = ids;
    for (int latitude = 0; latitude < 10; ++latitude) {
        VnData::VnPLine& line = block.m_Surface.m_vecLatitude.emplace_back();
        for (int point = 0; point < 24; ++point) {
            const double angle = point * std::numbers::pi / 12;
            line.AddPoint(Point3D(100.0 * latitude, 500 * std::cos(angle), 500 * std::sin(angle)));
        }
    }
    TempFolder folder;
    const auto path = folder / "hull.dxf";
    block.OnDraw(CString(path.string()));
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(path, contents));
    ASSERT_EQ(contents.polylines.size(), 8u + 10u + 24u);
    for (const DxfPolyline& polyline : contents.polylines) {
        EXPECT_EQ(polyline.layer, "0");
        EXPECT_EQ(polyline.flags, 8 | 1);  // a closed 3-D polyline
    }
    ASSERT_EQ(contents.polylines[2].vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(contents.polylines[2].vertices[2].x, 1000.0);
    EXPECT_DOUBLE_EQ(contents.polylines[2].vertices[2].y, 1000.0);
    EXPECT_DOUBLE_EQ(contents.polylines[2].vertices[2].z, 1000.0);
    EXPECT_EQ(contents.polylines[8].vertices.size(), 24u);
    // A longitude runs through the point of its index on every latitude.
    EXPECT_EQ(contents.polylines[18].vertices.size(), 10u);
    EXPECT_DOUBLE_EQ(contents.polylines[18 + 6].vertices[3].z, 500.0);
    ASSERT_NE(contents.Layer("0"), nullptr);
    EXPECT_EQ(contents.Layer("0")->colour, 7);
    EXPECT_NE(AuditDxf(path, {"0"}), DxfAudit::Faulty);
}

TEST(EnumRecords, AnEmptyStrengthBlockDrawsAnEmptyFileAndACrackBlockNone) {
    TempFolder folder;
    EnumNormalStrength empty;
    empty.OnDraw(CString((folder / "empty.dxf").string()));
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(folder / "empty.dxf", contents));
    EXPECT_TRUE(contents.polylines.empty());

    EnumCrackWidth cracks;
    cracks.m_vecHullFace.emplace_back().m_vecVertexID = {0, 1, 2};
    cracks.OnDraw(CString((folder / "cracks.dxf").string()));
    EXPECT_FALSE(std::filesystem::exists(folder / "cracks.dxf"));
}
