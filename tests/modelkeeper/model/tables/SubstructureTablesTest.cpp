// Drill holes, water records, geology and piers and abutments, and the
// model tables that hold them.
#include <gtest/gtest.h>

#include "modelkeeper/model/tables/CVNM_DrillHole.h"
#include "modelkeeper/model/tables/CVNM_Geology.h"
#include "modelkeeper/model/tables/CVNM_PierAbut.h"
#include "modelkeeper/model/tables/CVNM_Water.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/GoldenFiles.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/XmlText.h"

namespace {

CVND_DrillHole Hole(const char* name, std::vector<std::pair<const char*, double>> layers = {}) {
    CVND_DrillHole hole;
    hole.m_strName = name;
    for (const auto& [layerName, thickness] : layers) {
        CVND_DrillHole_SoilRock layer;
        layer.m_strName = layerName;
        layer.m_dThickness = thickness;
        hole.m_vecLayer.push_back(layer);
    }
    return hole;
}

CVND_Water Water(const char* name, unsigned id = 0) {
    CVND_Water water;
    water.m_strName = name;
    water.m_dValue12 = 3.5;
    water.m_nValue3 = 2;
    water.set_id(id);
    return water;
}

template <class Table>
void ExpectRoundTrip(Table& table) {
    const Bytes bytes = StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
    Table read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(table, read);
}

TEST(DrillHole, StoresNameElevationWaterLevelLayersAndId) {
    CVND_DrillHole hole = Hole("ZK1", {{"粘土", 3}});
    hole.m_dMouthElevation = 12.5;
    hole.m_strWaterLevel = "10";
    hole.set_id(7);
    const Bytes expected = ByteBuilder()
                               .Int32(1).Text("ZK1").Double(12.5).Text("10")
                               .Int32(1).Int32(1).Text("粘土").Double(3)
                               .U32(7);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { hole.Serialize(ar); }), expected);
    CVND_DrillHole read;
    EXPECT_EQ(LoadBytes(expected, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(hole, read);
}

TEST(DrillHole, ComparesLayersInOrderAndTheId) {
    const CVND_DrillHole hole = Hole("ZK1", {{"粘土", 3}, {"砂", 2}});
    CVND_DrillHole swapped = Hole("ZK1", {{"砂", 2}, {"粘土", 3}});
    EXPECT_FALSE(hole.IsDataSame(swapped));
    CVND_DrillHole near = hole;
    near.m_vecLayer[0].m_dThickness += 0.9e-6;
    EXPECT_TRUE(hole.IsDataSame(near));
    near.set_id(1);
    EXPECT_FALSE(hole.IsDataSame(near));
}

TEST(DrillHole, WritesItsInformationAndLayerTable) {
    CVND_DrillHole hole = Hole("ZK1", {{"粘土", 3}});
    hole.m_dMouthElevation = 12.5;
    hole.m_strWaterLevel = "10";
    EXPECT_EQ(XmlBody([&](CXmlFileWriter& writer) { hole.ExportXmlFile(&writer); }),
              "<钻孔信息>\n<名称>ZK1</名称>\n<孔口标高>12.5</孔口标高>\n<常水位标高>10</常水位标高>\n"
              "</钻孔信息>\n<钻孔土层表>\n<钻孔土层 名称=\"粘土\" 层厚=\"3\"/>\n</钻孔土层表>\n");
    EXPECT_EQ(XmlBody([](CXmlFileWriter& writer) { Hole("ZK2").ExportXmlFile(&writer); }),
              "<钻孔信息>\n<名称>ZK2</名称>\n<孔口标高>0</孔口标高>\n<常水位标高></常水位标高>\n"
              "</钻孔信息>\n<钻孔土层表>\n</钻孔土层表>\n");
}

TEST(DrillHoleTable, ListsNonEmptyNamesInOrderAndExportsItsTable) {
    CVNM_DrillHole table;
    table.m_vecDrillHole = {Hole("ZK2"), Hole(""), Hole("ZK1")};
    std::vector<CString> names{"old"};
    table.GetDrillHoleNames(names);
    EXPECT_EQ(names, (std::vector<CString>{"ZK2", "ZK1"}));
    ExpectRoundTrip(table);

    CVNM_DrillHole empty;
    EXPECT_EQ(XmlBody([&](CXmlFileWriter& writer) { empty.ExportXml(&writer); }), "<钻孔表>\n</钻孔表>\n");
    CVNM_DrillHole shorter;
    shorter.m_vecDrillHole = {Hole("ZK2")};
    EXPECT_FALSE(table.IsDataSame(&shorter));
    EXPECT_FALSE(table.IsDataSame(&empty));
}

// A count beyond any real list means a corrupted file: the read fails
// instead of taking the rest of the archive from the wrong place.
TEST(SubstructureTables, RefuseStoredCountsBeyondAMillion) {
    const Bytes holes = ByteBuilder().ObjectHeader().Int32(1).Int32(1000001);
    CVNM_DrillHole drillHole;
    EXPECT_TRUE(RaisesArchiveError(holes, [&](CArchive& ar) { drillHole.Serialize(ar); }));
    CVNM_Water water;
    EXPECT_TRUE(RaisesArchiveError(holes, [&](CArchive& ar) { water.Serialize(ar); }));
    const Bytes layers = ByteBuilder().Int32(1).Text("ZK").Double(0).Text("").Int32(1000001);
    CVND_DrillHole hole;
    EXPECT_TRUE(RaisesArchiveError(layers, [&](CArchive& ar) { hole.Serialize(ar); }));
    const Bytes soils = ByteBuilder().ObjectHeader().Int32(1).Int32(1).Int32(1000001);
    CVNM_Geology geology;
    EXPECT_TRUE(RaisesArchiveError(soils, [&](CArchive& ar) { geology.Serialize(ar); }));
}

TEST(WaterTable, StoresEveryFieldAndComparesInOrder) {
    CVND_Water water = Water("常水位", 4);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { water.Serialize(ar); });
    // Version, name, 12 doubles, 3 ints and the id.
    EXPECT_EQ(bytes.size(), 4u + 1 + 6 + 12 * 8 + 3 * 4 + 4);
    CVND_Water read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { read.Serialize(ar); }) == bytes) << "stored again";
    stored_forms::ExpectSameJsonForm(water, read);
    CVND_Water otherId = water;
    otherId.set_id(5);
    EXPECT_FALSE(otherId.IsDataSame(water));

    CVNM_Water table;
    table.m_vecWater = {Water("A"), Water(""), Water("A"), Water("B")};
    std::vector<CString> names;
    table.GetWaterNames(names);
    EXPECT_EQ(names, (std::vector<CString>{"A", "A", "B"}));
    ExpectRoundTrip(table);
    CVNM_Water reordered;
    reordered.m_vecWater = {Water("B"), Water(""), Water("A"), Water("A")};
    EXPECT_FALSE(reordered.IsDataSame(&table));
    CVNM_Water copy;
    copy.Copy(table);
    stored_forms::ExpectSameStoredForms(table, copy);
}

CVND_Soil Soil(const char* name) {
    CVND_Soil soil;
    soil.m_strName = name;
    soil.m_dNaturalWeight = 18;
    soil.m_dSaturatedWeight = 20;
    return soil;
}

TEST(Geology, FindsColoursAndHatchesSoilsFirst) {
    CVND_Geology geology;
    geology.m_vecSoil = {Soil("粘土")};
    geology.m_vecSoil[0].m_nColor = 3;
    geology.m_vecSoil[0].m_strHatch = "ANSI31";
    CVND_Rock rock;
    rock.m_strName = "粘土";
    rock.m_nColor = 5;
    geology.m_vecRock = {rock};
    geology.m_vecRock.push_back(rock);
    geology.m_vecRock[1].m_strName = "花岗岩";
    EXPECT_EQ(geology.GetColor("粘土"), 3);
    EXPECT_EQ(geology.GetColor("花岗岩"), 5);
    EXPECT_EQ(geology.GetColor("砂"), 256);
    EXPECT_EQ(geology.GetHatch("粘土"), CString("ANSI31"));
    EXPECT_EQ(geology.GetHatch("砂"), CString("error"));
}

TEST(Geology, SoilsWriteTheModulusOrTheirEpCurve) {
    CVND_Soil modulus = Soil("粘土");
    modulus.m_dCompressionModulus = 5;
    const std::string tail =
        " 侧向抗力弹性比例系数=\"0\" 竖向抗力弹性比例系数=\"0\" 土内摩擦角=\"0\" 侧摩阻=\"0\" 承载力基本容许值=\"0\""
        " 宽度修正系数=\"0\" 深度修正系数1=\"0\" 深度修正系数2=\"0\" 承载力容许值上限=\"0\" 基底摩擦系数=\"0\"";
    EXPECT_EQ(XmlBody([&](CXmlFileWriter& writer) {
                  writer.BeginElement("土层", true);
                  modulus.ExportXmlFile(&writer);
                  writer.EndElement();
              }),
              "<土层 索引名称=\"粘土\" 土的天然重度=\"18\" 土的饱和重度=\"20\" 是否透水=\"不透水\" 压缩模量=\"5\"" +
                  tail + "/>\n");

    CVND_Soil curve = Soil("砂");
    curve.m_nModulusGiven = 0;
    curve.m_nPermeability = 1;
    curve.m_vecE = {0.8, 0.7, 0.6};
    curve.m_vecP = {50, 100};
    const std::string body = XmlBody([&](CXmlFileWriter& writer) {
        writer.BeginElement("土层", true);
        curve.ExportXmlFile(&writer);
        writer.EndElement();
    });
    EXPECT_EQ(body.substr(0, body.find("<侧向")),
              "<土层 索引名称=\"砂\" 土的天然重度=\"18\" 土的饱和重度=\"20\" 是否透水=\"透水\">\n<e-p曲线>\n"
              "<EP e=\"0.8\" p=\"50\"/>\n<EP e=\"0.7\" p=\"100\"/>\n</e-p曲线>\n");
    EXPECT_NE(body.find("<基底摩擦系数>0</基底摩擦系数>\n</土层>\n"), std::string::npos);
}

TEST(Geology, RoundTripsAndComparesListsExactly) {
    CVNM_Geology table;
    CVND_Soil soil = Soil("粘土");
    soil.m_vecE = {0.8, 0.7};
    soil.m_vecP = {50, 100};
    soil.m_strHatch = "ANSI31";
    soil.set_id(9);
    CVND_Rock rock;
    rock.m_strName = "花岗岩";
    rock.m_bRelativelyIntact = 1;
    table.m_Geology.m_vecSoil = {soil, Soil("")};
    table.m_Geology.m_vecRock = {rock};
    ExpectRoundTrip(table);
    std::vector<CString> names;
    table.GetSoilRockNames(names);
    EXPECT_EQ(names, (std::vector<CString>{"粘土", "花岗岩"}));
    table.GetRockNames(names);
    EXPECT_EQ(names, (std::vector<CString>{"花岗岩"}));

    CVND_Soil nearly = soil;
    nearly.m_vecE[1] += 1e-9;
    EXPECT_FALSE(nearly.IsDataSame(soil));

    CVNM_Geology empty;
    EXPECT_EQ(XmlBody([&](CXmlFileWriter& writer) { empty.ExportXml(&writer); }),
              "<土层表>\n</土层表>\n<岩层表>\n</岩层表>\n");
    CVND_Rock loose = rock;
    loose.m_bRelativelyIntact = 0;
    EXPECT_EQ(XmlBody([&](CXmlFileWriter& writer) { loose.ExportXmlFile(&writer); }),
              "<名称>花岗岩</名称>\n<承载力基本容许值>0</承载力基本容许值>\n<饱和单轴抗压强度标准值>0</饱和单轴抗压强度标准值>\n"
              "<地基抗力系数>0</地基抗力系数>\n<端阻发挥系数>0</端阻发挥系数>\n<侧阻发挥系数>0</侧阻发挥系数>\n"
              "<基底摩擦系数>0</基底摩擦系数>\n");
}

void FillPierAbut(CVNM_PierAbut& table) {
    CVND_PierAbut& pierAbut = table.GetPierAbut();
    CVND_PierAbut_Support support;
    support.m_strName = "GPZ";
    support.m_nKind = 2;
    support.m_dHorizontalStiffness = 1.5e4;
    pierAbut.m_vecSupport = {support};
    pierAbut.m_vecLoad = {CVND_PierAbut_Load{"制动", "汽车荷载", 1}};
    CVND_PierAbut_SuperStructHorLoad load;
    load.m_nUnit = 1;
    load.m_dLoad[8] = 9;
    pierAbut.m_vecHorLoad = {load};
    pierAbut.m_Temperature.m_dLinearExpansion = 1e-5;
    pierAbut.m_bMovableShare = 0;
}

TEST(PierAbut, RoundTripsItsLoadsAndTemperatures) {
    CVNM_PierAbut table;
    FillPierAbut(table);
    ExpectRoundTrip(table);
    CVNM_PierAbut copy;
    copy.Copy(table);
    stored_forms::ExpectSameStoredForms(table, copy);
    copy.GetPierAbut().m_vecLoad[0].m_nDirection = 2;
    EXPECT_FALSE(copy.IsDataSame(&table));
    CVNM_Water water;
    EXPECT_FALSE(copy.IsDataSame(&water));
}

TEST(PierAbut, WritesPrinciplesTablesAndTemperature) {
    CVNM_PierAbut table;
    FillPierAbut(table);
    const std::string body = XmlBody([&](CXmlFileWriter& writer) { table.ExportXml(&writer); });
    EXPECT_EQ(body.substr(0, body.find("<荷载2表>")),
              "<计算原则>\n<先施加收缩徐变后施加升温温差>YES</先施加收缩徐变后施加升温温差>\n</计算原则>\n"
              "<支座信息表>\n<支座信息 名称=\"GPZ\" 支座类型=\"弹性支座\" 水平刚度=\"15000\"/>\n</支座信息表>\n"
              "<墩台布置表>\n</墩台布置表>\n"
              "<荷载1表>\n<荷载1 荷载名称=\"制动\" 荷载类型=\"汽车荷载\" 荷载方向=\"负向\"/>\n</荷载1表>\n");
    EXPECT_NE(body.find("<荷载2 联号=\"1\" 荷载1=\"0\""), std::string::npos);
    EXPECT_NE(body.find("荷载9=\"9\"/>\n</荷载2表>\n<温度 线膨胀系数=\"1E-05\" 升温温差=\"0\" 降温温差=\"0\" "
                        "收缩徐变等效降温=\"0\"/>\n"),
              std::string::npos);
}

// ---- Golden files ------------------------------------------------------------
//
// The archives of a water record and of a drill hole with every field away
// from its default, against the files written before their fields were
// tables.

TEST(SubstructureRecordsGolden, ArchivesAsWrittenBefore) {
    CVND_Water water = Water("常水位", 21);
    water.m_dValue1 = 1.5;
    water.m_nValue1 = 2;
    water.m_dValue2 = 3.5;
    water.m_dValue3 = 4.5;
    water.m_dValue4 = 5.5;
    water.m_dValue5 = 6.5;
    water.m_nValue2 = 7;
    water.m_dValue6 = 8.5;
    water.m_dValue7 = 9.5;
    water.m_dValue8 = 10.5;
    water.m_nValue3 = 11;
    water.m_dValue9 = 12.5;
    water.m_dValue10 = 13.5;
    water.m_dValue11 = 14.5;
    water.m_dValue12 = -15.5;
    golden_files::ExpectArchiveGolden("drillholewater/water.archive", water);

    CVND_DrillHole hole = Hole("ZK3", {{"粘土", 3.25}, {"中风化砂岩", 12.75}});
    hole.m_dMouthElevation = 105.5;
    hole.m_strWaterLevel = "98.2";
    hole.set_id(31);
    golden_files::ExpectArchiveGolden("drillholewater/drillhole.archive", hole);
    CVND_DrillHole bare = Hole("");
    golden_files::ExpectArchiveGolden("drillholewater/drillhole-empty.archive", bare);
}

// A record whose archive ends early keeps every value it held, not the
// fields read before the end.
TEST(SubstructureRecordsGolden, ArchiveCutShortLeavesTheRecordAsItWas) {
    if (golden_files::Writing()) GTEST_SKIP();
    const Bytes kept = golden_files::Golden("drillholewater/drillhole.archive");
    CVND_DrillHole hole = Hole("ZK9", {{"砂", 1}});
    EXPECT_TRUE(RaisesArchiveError(kept.substr(0, kept.size() - 4), [&](CArchive& ar) { hole.Serialize(ar); }));
    const CVND_DrillHole before = Hole("ZK9", {{"砂", 1}});
    stored_forms::ExpectSameStoredForms(before, hole);
}

}  // namespace
