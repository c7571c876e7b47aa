#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/RecordTestSupport.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/effects/VnCableShape.h"
#include "resulthub/results/forces/LiveLoadLines.h"
#include "resulthub/results/structure/LongiSteelAndTendonData.h"
#include "resulthub/results/structure/TendonBasicInfo.h"
#include "support/bytes/BlockBytes.h"

namespace {

using namespace VnData;

VnData::LiveLoadLineData LineOf(std::initializer_list<CVnPoint2D> points) {
    VnData::LiveLoadLineData line;
    line.m_vecPoint = points;
    return line;
}

LiveLoadLine LinesOf(std::initializer_list<std::pair<int, int>> typesAndLineCounts, double x) {
    LiveLoadLine lines;
    for (const auto& [type, count] : typesAndLineCounts) {
        for (int i = 0; i < count; ++i) lines.m_mapLine[type].m_vecLine.push_back(LineOf({{x, double(i)}}));
    }
    return lines;
}

TendonBasicInfo TendonsThreeAndSeven() {
    TendonBasicInfo info;
    info.m_mapName[7] = "N7";
    info.m_mapName[3] = "N3";
    info.m_mapLength[7] = 42.5;
    return info;
}

VnCableShape OneCableWithAFlag() {
    VnCableShape shape;
    CableShapeEleRes element;
    element.m_nNodeID = 12;
    element.m_ptNode = CDblPoint3(1, 2, 3);
    element.m_dLength = 4;
    element.m_dUnstressedLength = 5;
    element.m_nHangerNodeID = 6;
    element.m_nHangerElementID = 7;
    element.m_dHangerLength = 8;
    element.m_dHangerUnstressedLength = 9;
    element.m_bFlag = true;
    shape.m_mapCable["主缆B"].m_vecElement = {element};
    shape.m_mapCable["主缆A"];  // a cable without elements
    return shape;
}

LongiSteelAndTendonData OneBarAndOneTendon() {
    LongiSteelAndTendonData data;
    data.m_data.m_mapBar[2].m_strGrade = "HRB400";
    data.m_data.m_mapBar[2].m_dDiameter = 0.025;
    data.m_data.m_mapTendon[1].m_strMatName = "钢绞线";
    data.m_data.m_mapTendon[1].m_nStrands = 12;
    return data;
}

// Reads the bytes into a block made by the key's registered factory.
std::unique_ptr<CVnDataBlock> ReadByKey(const char* key, const Bytes& bytes) {
    std::unique_ptr<CVnDataBlock> block(CVnBlockObjectManager::Inst().Create(key));
    if (!block) return nullptr;
    CVnBlockFile file = BlockFileOf(bytes);
    block->Read(&file);
    if (file.IsFailed() || file.GetRemaining() != 0) return nullptr;
    return block;
}

TEST(ModelBlocks, EachReadAndWrittenAgainGivesTheSameBytes) {
    LiveLoadLines lines;
    lines.AddData("汽车", LinesOf({{2, 1}, {1, 2}}, 3));
    lines.m_mapLiveLoad["人群"].m_mapLine[1].m_vecLine.emplace_back();  // a line without points
    lines.m_mapLiveLoad["挂车"];                                          // a load without lines
    const std::pair<const char*, Bytes> cases[] = {
        {"LiveLoadLines", BlockOf(lines)},
        {"LiveLoadLines", BlockOf(LiveLoadLines())},
        {"TendonBasicInfo", BlockOf(TendonsThreeAndSeven())},
        {"TendonBasicInfo", BlockOf(TendonBasicInfo())},
        {"VnCableShape", BlockOf(OneCableWithAFlag())},
        {"VnCableShape", BlockOf(VnCableShape())},
        {"LongiSteelAndTendonData", BlockOf(OneBarAndOneTendon())},
        {"LongiSteelAndTendonData", BlockOf(LongiSteelAndTendonData())},
    };
    for (const auto& [key, bytes] : cases) {
        const std::unique_ptr<CVnDataBlock> block = ReadByKey(key, bytes);
        ASSERT_NE(block, nullptr) << key;
        CString type;
        block->GetDataType(type);
        EXPECT_EQ(type, key);
        EXPECT_EQ(BlockOf(*block), bytes) << key;
        // Cut anywhere, the block fails.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_EQ(ReadByKey(key, bytes.substr(0, size)), nullptr) << key << " cut at " << size;
        }
    }
}

TEST(ModelBlocks, CountsTheBlockCannotHoldFailIt) {
    const std::pair<const char*, Bytes> cases[] = {
        {"LiveLoadLines", ByteBuilder().U64(~0ull)},
        {"LiveLoadLines", ByteBuilder().U64(1).BlockText("a").U64(1).Int32(1).U64(1ull << 60)},
        {"TendonBasicInfo", ByteBuilder().U64(0).U64(1ull << 62)},
        {"VnCableShape", ByteBuilder().U64(1).BlockText("c").U64(~0ull)},
        {"LongiSteelAndTendonData", ByteBuilder().U64(~0ull)},
    };
    for (const auto& [key, bytes] : cases) EXPECT_EQ(ReadByKey(key, bytes), nullptr) << key;
}

TEST(TendonBasicInfo, StoresNamesThenLengthsInIdOrder) {
    EXPECT_EQ(BlockOf(TendonBasicInfo()), Bytes(ByteBuilder().U64(0).U64(0)));
    EXPECT_EQ(BlockOf(TendonsThreeAndSeven()),
              Bytes(ByteBuilder().U64(2).U32(3).BlockText("N3").U32(7).BlockText("N7").U64(1).U32(7).F64(42.5)));
    // A repeated id keeps the value read last.
    TendonBasicInfo read;
    CVnBlockFile file = BlockFileOf(ByteBuilder().U64(2).U32(5).BlockText("A").U32(5).BlockText("B").U64(0));
    read.Read(&file);
    EXPECT_FALSE(file.IsFailed());
    EXPECT_EQ(read.m_mapName.at(5), "B");
}

TEST(TendonBasicInfo, PrintsTendonsWithBothNameAndLength) {
    const TendonBasicInfo info = TendonsThreeAndSeven();
    EXPECT_EQ(ReportOf([&] { info.Print(); }), CString("<Tendon ID=\"7\" Name=\"N7\" Length=\"42.5\"/>\n"));
    CString name = "kept";
    EXPECT_FALSE(info.GetTendonName(4, name));
    EXPECT_EQ(name, "kept");
    EXPECT_TRUE(info.GetTendonName(3, name));
    EXPECT_EQ(name, "N3");
    EXPECT_EQ(info.GetTendonLength(3), 0.0);
    EXPECT_EQ(info.GetTendonLength(7), 42.5);
}

TEST(LiveLoadLines, StoredNestedByLoadTypeAndCase) {
    EXPECT_EQ(BlockOf(LiveLoadLines()), Bytes(ByteBuilder().U64(0)));
    LiveLoadLines lines;
    lines.m_mapLiveLoad["L"].m_mapLine[4].m_vecLine = {LineOf({{1, 2}}), LineOf({})};
    EXPECT_EQ(BlockOf(lines), Bytes(ByteBuilder()
                                        .U64(1).BlockText("L")
                                        .U64(1).Int32(4)
                                        .U64(2).U64(1).F64s({1, 2}).U64(0)));
    // Reading keeps entries whose keys the block does not hold.
    LiveLoadLines read;
    read.m_mapLiveLoad["M"];
    read.m_mapLiveLoad["L"].m_mapLine[9];
    CVnBlockFile file = BlockFileOf(BlockOf(lines));
    read.Read(&file);
    EXPECT_FALSE(file.IsFailed());
    EXPECT_EQ(read.m_mapLiveLoad.size(), 2u);
    EXPECT_EQ(read.m_mapLiveLoad["L"].m_mapLine.size(), 1u);
}

TEST(LiveLoadLines, MergeAppendsSharedTypesAndCopiesNewOnes) {
    LiveLoadLine empty;
    empty += LinesOf({{1, 1}, {2, 2}}, 7);
    EXPECT_EQ(BlockOf(empty), BlockOf(LinesOf({{1, 1}, {2, 2}}, 7)));

    LiveLoadLine mine = LinesOf({{1, 1}, {2, 1}}, 1);
    mine += LinesOf({{2, 2}, {3, 1}}, 2);
    ASSERT_EQ(mine.m_mapLine.size(), 3u);
    EXPECT_EQ(mine.m_mapLine[1].m_vecLine.size(), 1u);
    const auto& shared = mine.m_mapLine[2].m_vecLine;
    ASSERT_EQ(shared.size(), 3u);
    EXPECT_EQ(shared[0].m_vecPoint[0].x, 1);
    EXPECT_EQ(shared[1].m_vecPoint[0].x, 2);
    EXPECT_EQ(mine.m_mapLine[3].m_vecLine.size(), 1u);

    LiveLoadLines block;
    block.AddData("汽车", LinesOf({{1, 1}}, 1));
    block.AddData("汽车", LinesOf({{1, 1}}, 2));
    EXPECT_EQ(block.m_mapLiveLoad["汽车"].m_mapLine[1].m_vecLine.size(), 2u);
}

TEST(LiveLoadLines, PrintsCasesFromOneAndPointsFromZero) {
    EXPECT_EQ(ReportOf([] { LiveLoadLines().Print(); }), CString());
    LiveLoadLines lines;
    lines.m_mapLiveLoad["汽车"].m_mapLine[1].m_vecLine = {LineOf({{0.5, 1}, {2, 1}}), LineOf({}), LineOf({})};
    EXPECT_EQ(ReportOf([&] { lines.Print(); }),
              CString("<活载 名称=\"汽车\">\n<Line TypeID=\"1\">\n"
                      "<Line CaseID=\"1\">\n<Point ID=\"0\" X=\"0.5\" Y=\"1\"/>\n<Point ID=\"1\" X=\"2\" Y=\"1\"/>\n</Line>\n"
                      "<Line CaseID=\"2\">\n</Line>\n<Line CaseID=\"3\">\n</Line>\n"
                      "</Line>\n</活载>\n"));
}

TEST(VnCableShape, StoresElevenValuesPerElementWithTheFlag) {
    EXPECT_EQ(BlockOf(VnCableShape()), Bytes(ByteBuilder().U64(0)));
    EXPECT_EQ(VnCableShape::m_saveLoadStrindex, "主缆找形结果20170817");
    const Bytes bytes = BlockOf(OneCableWithAFlag());
    EXPECT_EQ(bytes, Bytes(ByteBuilder()
                               .U64(2)
                               .BlockText("主缆A").U64(0)
                               .BlockText("主缆B").U64(1)
                               .U32(12).F64s({1, 2, 3, 4, 5}).U32(6).U32(7).F64s({8, 9}).U8(1)));
    VnCableShape read;
    CVnBlockFile file = BlockFileOf(bytes);
    read.Read(&file);
    EXPECT_TRUE(read.m_mapCable["主缆B"].m_vecElement.at(0).m_bFlag);

    // A list read over a longer one keeps exactly the stored elements.
    CableShapeRes list;
    list.m_vecElement.resize(5);
    CableShapeRes three;
    three.m_vecElement.resize(3);
    ASSERT_TRUE(ReadBlock(BlockOf(three), list));
    EXPECT_EQ(list.m_vecElement.size(), 3u);
}

TEST(VnCableShape, ClosingTagsCarryNoLineBreak) {
    EXPECT_EQ(ReportOf([] { VnCableShape().Print(); }), CString());
    VnCableShape shape;
    shape.m_mapCable["C"].m_vecElement.resize(2);
    shape.m_mapCable["C"].m_vecElement[1].m_nNodeID = 5;
    const CString element0 =
        "<节点>0</节点>\n<坐标x>0.000000</坐标x>\n<坐标y>0.000000</坐标y>\n<坐标z>0.000000</坐标z>\n"
        "<长度>0.000000</长度>\n<无应力长>0.000000</无应力长>\n<吊杆节点>0</吊杆节点>\n<吊杆单元>0</吊杆单元>\n"
        "<吊杆长度>0.000000</吊杆长度>\n<吊杆无应力长>0.000000</吊杆无应力长>\n";
    CString element1 = element0;
    element1.Replace("<节点>0<", "<节点>5<");
    EXPECT_EQ(ReportOf([&] { shape.Print(); }),
              "<主缆名称 Name=\"C\">\n<主缆单元>\n" + element0 + "</主缆单元><主缆单元>\n" + element1 +
                  "</主缆单元></主缆名称>");
}

TEST(LongiSteelAndTendonData, StoresAndPrintsAsTheTables) {
    const LongiSteelAndTendonData data = OneBarAndOneTendon();
    CVnBlockFile direct;
    data.m_data.Write(&direct);
    EXPECT_EQ(BlockOf(data), Bytes(direct.GetPayload().begin(), direct.GetPayload().end()));
    EXPECT_EQ(ReportOf([&] { data.Print(); }), ReportOf([&] { data.m_data.Print(); }));
}

}  // namespace
